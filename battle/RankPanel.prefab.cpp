#include "battle/RankPanel.h"
#include "shell/prefabs/UiPrefabs.h"

RankPanel* BuildRankPanel(platform::Transform& dialogRoot) {
    return UiPrefabs::Screen<RankPanel>(dialogRoot, "Ranking");
}
