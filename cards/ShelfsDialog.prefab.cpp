#include "cards/ShelfsDialog.h"
#include "shell/prefabs/UiPrefabs.h"

ShelfsDialog* BuildShelfsDialog(platform::Transform& dialogRoot) {
    return UiPrefabs::Screen<ShelfsDialog>(dialogRoot, "Collection");
}
