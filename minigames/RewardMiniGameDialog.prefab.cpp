#include "minigames/RewardMiniGameDialog.h"
#include "shell/prefabs/UiPrefabs.h"

RewardMiniGameDialog* BuildRewardMiniGameDialog(platform::Transform& dialogRoot) {
    return UiPrefabs::Screen<RewardMiniGameDialog>(dialogRoot, "Mini-game reward");
}
