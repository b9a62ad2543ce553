#include "cards/CardStoreDialog.h"
#include "shell/prefabs/UiPrefabs.h"

CardStoreDialog* BuildCardStoreDialog(platform::Transform& dialogRoot) {
    return UiPrefabs::Screen<CardStoreDialog>(dialogRoot, "Card Store");
}
