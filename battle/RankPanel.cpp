#include "battle/RankPanel.h"

#include <string>

#include "battle/CustomDataRank.h"
#include "data/MyRankData.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace {

struct TopRank {
    std::array<DataUser, 3> rows;
};

}  // namespace

std::array<DataUser, 3>& RankPanel::listTopRank() {
    return platform::Engine::Current().Extension<TopRank>().rows;
}

void RankPanel::InitListTopRank() {
    using platform::Random;
    _Game::Rank::CustomDataRank customDataRank;
    std::array<DataUser, 3> rows;
    const int a = Random::Range(9000, 10000);
    for (int i = 0; i < 3; ++i) {
        DataUser& row = rows[static_cast<size_t>(i)];
        row.name = customDataRank.GetRandomName();
        row.stt = i + 1;
        row.flag = customDataRank.GetRandomFlag();
        row.avartar = std::to_string(Random::Range(1, 32));
        row.rankPoint = a - i * Random::Range(125 * i, 500);
    }
    listTopRank() = std::move(rows);
    MyRankData::SetSttRank(Random::Range(3000, 5000));
}
