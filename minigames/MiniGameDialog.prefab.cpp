#include "minigames/MiniGameDialog.h"
#include "ui/UiPrefabs.h"

MiniGameDialog* BuildMiniGameDialog(platform::Transform& dialogRoot) {
    return UiPrefabs::Screen<MiniGameDialog>(dialogRoot, "Mini-games");
}
