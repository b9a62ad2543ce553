/*
 * Checks the random start values of the ranking: the top three rows and the stored rank, which
 * InitListTopRank draws together. One test repeats the draw many times and holds it to its ranges,
 * the other pins the exact outcome of one seed. An Engine is created before the draw, since it
 * carries the seed, and the fixture keeps a preference store in scope around it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "battle/CustomDataRank.h"
#include "battle/RankPanel.h"
#include "data/MyRankData.h"
#include "platform/core/Engine.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"

using namespace platform;

namespace {

struct TopRun {
    std::array<DataUser, 3> rows;
    int sttRank;
};

// The engine lives only inside this function, so the rows and the rank are copied out before it
// goes.
TopRun InitWithSeed(uint64_t seed) {
    EngineConfig config;
    config.seed = seed;
    Engine engine(config);
    RankPanel::InitListTopRank();
    return {RankPanel::listTopRank(), MyRankData::sttRank()};
}

class RankPanelTest : public ::testing::Test {
protected:
    PreferenceStore prefs;
    // Built from prefs, so it must be declared after it: the scope then closes before the store is
    // destroyed.
    PlayerPrefs::Scope scope{prefs};
};

}  // namespace

TEST_F(RankPanelTest, TheTopThreeAndTheRankNumberStayInTheirRanges) {
    Engine engine;
    _Game::Rank::CustomDataRank tables;
    auto known = [](const std::vector<std::string>& list, const std::string& s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    };
    for (int run = 0; run < 500; ++run) {
        RankPanel::InitListTopRank();
        const auto& rows = RankPanel::listTopRank();
        const int a = rows[0].rankPoint;
        ASSERT_GE(a, 9000);
        ASSERT_LE(a, 9999);
        // The second row trails a by 125 to 499 points and the third by 500 to 998, so the two
        // ranges never meet and the points always descend. The lowest value is 9000 - 998 = 8002.
        ASSERT_GE(rows[1].rankPoint, a - 499);
        ASSERT_LE(rows[1].rankPoint, a - 125);
        ASSERT_GE(rows[2].rankPoint, a - 998);
        ASSERT_LE(rows[2].rankPoint, a - 500);
        ASSERT_GE(rows[2].rankPoint, 8002);
        for (int i = 0; i < 3; ++i) {
            const DataUser& row = rows[static_cast<size_t>(i)];
            ASSERT_EQ(row.stt, i + 1);
            const int avatar = std::stoi(row.avartar);
            ASSERT_GE(avatar, 1);
            ASSERT_LE(avatar, 31);
            ASSERT_TRUE(known(tables.listName, row.name)) << row.name;
            ASSERT_TRUE(known(tables.listFlag, row.flag)) << row.flag;
        }
        ASSERT_GE(MyRankData::sttRank(), 3000);
        ASSERT_LE(MyRankData::sttRank(), 4999);
    }
}

TEST_F(RankPanelTest, AFixedSeedGivesAFixedResult) {
    TopRun first = InitWithSeed(42), again = InitWithSeed(42), other = InitWithSeed(43);
    EXPECT_EQ(first.rows, again.rows);
    EXPECT_EQ(first.sttRank, again.sttRank);
    EXPECT_NE(first.rows, other.rows);

    // The draws, in their order: a, then per row name, flag, avatar and points, then the rank.
    const std::array<std::pair<std::string, std::string>, 3> flagAndAvatar = {
        std::pair{first.rows[0].flag, first.rows[0].avartar},
        {first.rows[1].flag, first.rows[1].avartar},
        {first.rows[2].flag, first.rows[2].avartar}};
    // A draw added, removed or moved shifts the ones after it and so changes these values. The
    // points fit the ranges above: 9336 is 381 below 9717 and 9197 is 520 below.
    EXPECT_EQ(flagAndAvatar[0], (std::pair<std::string, std::string>{"th", "24"}));
    EXPECT_EQ(flagAndAvatar[1], (std::pair<std::string, std::string>{"tv", "23"}));
    EXPECT_EQ(flagAndAvatar[2], (std::pair<std::string, std::string>{"li", "21"}));
    EXPECT_EQ(first.rows[0].rankPoint, 9717);
    EXPECT_EQ(first.rows[1].rankPoint, 9336);
    EXPECT_EQ(first.rows[2].rankPoint, 9197);
    EXPECT_EQ(first.sttRank, 3682);
}
