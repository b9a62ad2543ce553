#include "minigames/MiniGameDialog.h"
#include "shell/prefabs/UiPrefabs.h"

MiniGameDialog* BuildMiniGameDialog(platform::Transform& dialogRoot) {
    return UiPrefabs::Screen<MiniGameDialog>(dialogRoot, "Mini-games");
}
