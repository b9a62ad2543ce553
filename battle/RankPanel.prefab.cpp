#include "battle/RankPanel.h"
#include "ui/UiPrefabs.h"

RankPanel* BuildRankPanel(platform::Transform& dialogRoot) {
    return UiPrefabs::Screen<RankPanel>(dialogRoot, "Ranking");
}
