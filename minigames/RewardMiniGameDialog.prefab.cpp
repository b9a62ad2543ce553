#include "minigames/RewardMiniGameDialog.h"
#include "ui/UiPrefabs.h"

RewardMiniGameDialog* BuildRewardMiniGameDialog(platform::Transform& dialogRoot) {
    return UiPrefabs::Screen<RewardMiniGameDialog>(dialogRoot, "Mini-game reward");
}
