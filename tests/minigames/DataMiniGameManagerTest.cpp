/*
 * Exercises the mini-game data service against a preference store that the test controls. The
 * fixture routes PlayerPrefs to its own store, fetches the manager and hands it three small time
 * tables. The tests then change levels or the unlocked row through setters or raw keys and read
 * the result back as a play time or a star reward. The last groups check the manager built for the
 * scene, the validation of its progress JSON and stored values of the wrong type.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "data/AssetJson.h"
#include "data/CardDataManager.h"
#include "data/DataMiniGameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TempDir.h"

using platform::Engine;
using platform::GameObject;
using platform::LogCapture;
using platform::PlayerPrefs;
using platform::PreferenceStore;

namespace {

class DataMiniGameManagerTest : public ::testing::Test {
protected:
    // Declaration order matters here: scope refers to store, and members are destroyed in reverse
    // order, so the store outlives both the scope and the engine. SetUp asks for the manager only
    // once all three exist.
    PreferenceStore store;
    PlayerPrefs::Scope scope{store};
    Engine engine;
    DataMiniGameManager* data = nullptr;
    SO_LvData_MemCard mem;
    SO_LvData_CombineCard combine;
    SO_LvData_SortCard sort;

    void SetUp() override {
        data = DataMiniGameManager::Instance();
        // Each time is unique, so a wrong lookup shows which cell was read: the tens digit stands
        // for the game (4 mem, 5 combine, 6 sort) and the units digit for the difficulty (1 easy,
        // 2 normal, 3 hard).
        mem.so_Easy.timePlay = 41;
        mem.so_Normal.timePlay = 42;
        mem.so_Hard.timePlay = 43;
        combine.so_Easy.timePlay = 51;
        combine.so_Normal.timePlay = 52;
        combine.so_Hard.timePlay = 53;
        sort.so_Easy.timePlay = 61;
        sort.so_Normal.timePlay = 62;
        sort.so_Hard.timePlay = 63;
        data->LvData_MemCard = &mem;
        data->LvData_CombineCard = &combine;
        data->LvData_SortCard = &sort;
    }
};

}  // namespace

TEST_F(DataMiniGameManagerTest, FreshInstallStartsEveryGameAtLevelOneWithoutHints) {
    EXPECT_EQ(DataMiniGameManager::CardEvolutionLevel(), 1);
    EXPECT_EQ(DataMiniGameManager::MemCardLevel(), 1);
    EXPECT_EQ(DataMiniGameManager::SortCardLevel(), 1);
    EXPECT_EQ(DataMiniGameManager::CombineCardLevel(), 1);
    EXPECT_EQ(DataMiniGameManager::TutMem(), 0);
    EXPECT_EQ(DataMiniGameManager::TutSort(), 0);
    EXPECT_EQ(DataMiniGameManager::TutCombine(), 0);
    // CardEvolution has no table among the three set above, so its time is the fixed 60.
    EXPECT_EQ(data->GetTimeLevel(EMiniGame::CardEvolution), 60);
    EXPECT_EQ(data->MiniGameUnlock, (std::vector<int>{3, 7, 9, 11}));
    EXPECT_EQ(data->GetCurrentRarityUnlock(), 0);
}

TEST_F(DataMiniGameManagerTest, LevelsAndHintCountersLiveInThePreferenceStoreUnderTheirKeys) {
    struct Value {
        void (*set)(int);
        int (*get)();
        const char* key;
    };
    const Value values[] = {
        {&DataMiniGameManager::SetCardEvolutionLevel, &DataMiniGameManager::CardEvolutionLevel,
         "card_evolution"},
        {&DataMiniGameManager::SetMemCardLevel, &DataMiniGameManager::MemCardLevel,
         "mem_card_level"},
        {&DataMiniGameManager::SetSortCardLevel, &DataMiniGameManager::SortCardLevel,
         "sort_card_level"},
        {&DataMiniGameManager::SetCombineCardLevel, &DataMiniGameManager::CombineCardLevel,
         "combine_card_level"},
        {&DataMiniGameManager::SetTutMem, &DataMiniGameManager::TutMem, "tut_mem"},
        {&DataMiniGameManager::SetTutSort, &DataMiniGameManager::TutSort, "tut_sort"},
        {&DataMiniGameManager::SetTutCombine, &DataMiniGameManager::TutCombine, "tut_combine"},
    };
    // Every key gets its own number, so a value from another key cannot pass. The first entry is
    // set to 7 and looked up in the store, then overwritten there with 107, which the getter must
    // return; a getter that cached its value would still say 7.
    int n = 7;
    for (const Value& v : values) {
        v.set(n);
        EXPECT_EQ(store.GetInt(v.key, -1), n) << v.key;
        store.SetInt(v.key, n + 100);
        EXPECT_EQ(v.get(), n + 100) << v.key << " is read from the store at every access";
        ++n;
    }
}

TEST_F(DataMiniGameManagerTest, LevelsSurviveARestartOnTheSameDataDirectory) {
    TempDir folder{"minigame-levels"};
    const std::filesystem::path& dir = folder.path();
    {
        // The inner scope redirects PlayerPrefs from the fixture's store to the one on disk. Both
        // end with the block, so the first store is closed before the same directory is opened
        // again.
        PreferenceStore onDisk(platform::StoreOptions{dir});
        PlayerPrefs::Scope s{onDisk};
        // Nothing is stored yet, so the level reads as 1 and 2 is written.
        DataMiniGameManager::SetMemCardLevel(DataMiniGameManager::MemCardLevel() + 1);
        DataMiniGameManager::SetCardEvolutionLevel(2);
    }
    PreferenceStore reopened(platform::StoreOptions{dir});
    PlayerPrefs::Scope s{reopened};
    EXPECT_EQ(DataMiniGameManager::MemCardLevel(), 2);
    EXPECT_EQ(DataMiniGameManager::CardEvolutionLevel(), 2);
    // This level was never written, so after reopening it still falls back to its default.
    EXPECT_EQ(DataMiniGameManager::SortCardLevel(), 1);
}

TEST_F(DataMiniGameManagerTest, TimeOfALevelComesFromTheGamesTableAtItsCurrentLevel) {
    // Built-in rows: 1 easy, 3 normal, 5 hard; 51 wraps to the row of level 2 (easy).
    struct Case {
        int level;
        int mem, combine, sort;
    };
    // All three games are set to the same level, so each case reads one row across the three
    // tables. Level 100, far past the built-in rows, also comes out as easy.
    for (const Case c : {Case{1, 41, 51, 61}, Case{3, 42, 52, 62}, Case{5, 43, 53, 63},
                         Case{51, 41, 51, 61}, Case{100, 41, 51, 61}}) {
        DataMiniGameManager::SetMemCardLevel(c.level);
        DataMiniGameManager::SetCombineCardLevel(c.level);
        DataMiniGameManager::SetSortCardLevel(c.level);
        EXPECT_EQ(data->GetTimeLevel(EMiniGame::MatchPair), c.mem) << c.level;
        EXPECT_EQ(data->GetTimeLevel(EMiniGame::JigsawPuzzles), c.combine) << c.level;
        EXPECT_EQ(data->GetTimeLevel(EMiniGame::SortPuzzle), c.sort) << c.level;
    }
    DataMiniGameManager::SetMemCardLevel(5);
    DataMiniGameManager::SetSortCardLevel(3);
    EXPECT_EQ(data->GetTimeLevel(EMiniGame::MatchPair), 43) << "each game its own level";
    EXPECT_EQ(data->GetTimeLevel(EMiniGame::SortPuzzle), 62);
    EXPECT_EQ(data->GetTimeLevel(EMiniGame::CardEvolution), 60);
    // A value outside the enum gets the same 60 as the game without a table instead of an error.
    EXPECT_EQ(data->GetTimeLevel(static_cast<EMiniGame>(9)), 60);
}

TEST_F(DataMiniGameManagerTest, MissingTableOrLevelBelowOneIsBrokenData) {
    // The two failures have different types, but std::out_of_range derives from std::logic_error,
    // so a caller that catches the latter handles both the absent table and level 0.
    data->LvData_SortCard = nullptr;
    EXPECT_THROW(data->GetTimeLevel(EMiniGame::SortPuzzle), std::logic_error);
    DataMiniGameManager::SetMemCardLevel(0);
    EXPECT_THROW(data->GetTimeLevel(EMiniGame::MatchPair), std::out_of_range);
}

TEST_F(DataMiniGameManagerTest, RewardIsTheTableCellOfTheStoreRowAndStars) {
    const int table[6][3] = {{10, 11, 12}, {15, 17, 20}, {20, 22, 25},
                             {25, 27, 30}, {30, 32, 35}, {35, 37, 40}};
    // Stars count from 1 and columns from 0, hence star - 1: row 2 with 3 stars is table[2][2],
    // which is 25.
    for (int row = 0; row < 6; ++row) {
        store.SetInt("SaveCurrentPackCardUnlock", row);
        EXPECT_EQ(data->GetCurrentRarityUnlock(), row);
        for (int star = 1; star <= 3; ++star)
            EXPECT_EQ(data->GetReward(star), table[row][star - 1]) << row << "/" << star;
    }
    store.SetInt("SaveCurrentPackCardUnlock", 2);
    // The capture starts after the loop, so the list must hold exactly the one message of the next
    // call, with the row and star it was asked for.
    LogCapture log;
    EXPECT_EQ(data->GetReward(3), 25);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"check_rarity_2_star_3"});
    store.SetInt("SaveCurrentPackCardUnlock", 0);
    EXPECT_EQ(data->GetReward(1), 10);
}

TEST_F(DataMiniGameManagerTest, RewardOutsideTheTablePaysItsNearestCell) {
    // Row and star are clamped separately. In row 1, 0 stars uses the first column (15) and 4
    // stars the last (20). With 2 stars, row 9 becomes row 5 (37) and row -1 becomes row 0 (11).
    // The log keeps the star count as passed, not the clamped one.
    store.SetInt("SaveCurrentPackCardUnlock", 1);
    LogCapture log;
    EXPECT_EQ(data->GetReward(0), 15) << "a round with no star pays the 1-star column";
    EXPECT_EQ(log.Count("check_rarity_1_star_0"), 1);
    EXPECT_EQ(data->GetReward(4), 20);
    store.SetInt("SaveCurrentPackCardUnlock", 9);
    EXPECT_EQ(data->GetReward(2), 37);
    store.SetInt("SaveCurrentPackCardUnlock", -1);
    EXPECT_EQ(data->GetReward(2), 11);
}

TEST_F(DataMiniGameManagerTest, StoreRowIsTheCardServicesHighestOpenRow) {
    auto* cards = GameObject::Create("CardDataManager")->AddComponent<CardDataManager>();
    cards->SetSaveCurrentPackCardUnlock(4);
    EXPECT_EQ(data->GetCurrentRarityUnlock(), 4);
    EXPECT_EQ(data->GetReward(2), 32);
    // Changes the manager's own table, not the kRewardStar constant, to show which of the two
    // GetReward reads.
    data->RewardStar[4][1] = 99;
    EXPECT_EQ(data->GetReward(2), 99) << "the scene's table is the one paid";
}

// Does without the fixture, whose SetUp would fetch an instance first and replace its tables; here
// the built manager itself must become the instance.
TEST(DataMiniGameScene, AuthoredManagerHasFiveThresholdsTheBuiltInRewardsAndTheShippedTables) {
    PreferenceStore store;
    PlayerPrefs::Scope scope{store};
    Engine engine;
    DataMiniGameManager* data = BuildDataMiniGameManager();
    EXPECT_EQ(DataMiniGameManager::Instance(), data);
    EXPECT_EQ(data->MiniGameUnlock, (std::vector<int>{3, 7, 9, 11, 4}));
    EXPECT_EQ(data->RewardStar, DataMiniGameManager::kRewardStar);
    EXPECT_EQ(data->iconMiniGame.size(), 4u);
    // These are assertions because the lines below dereference the tables.
    ASSERT_TRUE(data->LvData_MemCard);
    ASSERT_TRUE(data->LvData_CombineCard);
    ASSERT_TRUE(data->LvData_SortCard);
    EXPECT_EQ(data->LvData_MemCard->levelDatasMem.size(), 50u);
    EXPECT_EQ(data->GetTimeLevel(EMiniGame::MatchPair), data->LvData_MemCard->so_Easy.timePlay);
    EXPECT_EQ(platform::Resources::Load<SO_LvData_SortCard>(SO_LvData_SortCard::kResourcePath),
              data->LvData_SortCard.get());
}

TEST(MiniGameProgressAsset, ShapesOutsideTheTableFailNamingTheFileAndTheEntry) {
    // Turns a parse into a comparable string: the AssetError text, or "loaded" on success. An
    // exception of another type is not caught here and fails the test.
    auto message = [](const char* text) {
        try {
            MiniGameProgressData::Parse(nlohmann::json::parse(text), "progress.json");
        } catch (const AssetError& e) {
            return std::string(e.what());
        }
        return std::string("loaded");
    };
    // Valid fragments shared by the cases below, so that each document has a single defect.
    const std::string rewards = R"("RewardStar":[[1,2,3],[1,2,3],[1,2,3],[1,2,3],[1,2,3],[1,2,3]])";
    const std::string icons = R"("iconMiniGame":["a","b","c","d"])";
    EXPECT_EQ(message(("{\"MiniGameUnlock\":[3,7,9,11]," + rewards + "," + icons + "}").c_str()),
              "progress.json: MiniGameUnlock: needs five entries (four mini-games and the battle "
              "tile)");
    // Indexes in the messages count from zero: -9 is the third entry, reported as [2].
    EXPECT_EQ(message(("{\"MiniGameUnlock\":[3,7,-9,11,4]," + rewards + "," + icons + "}").c_str()),
              "progress.json: MiniGameUnlock[2]: not a play count");
    EXPECT_EQ(message((R"({"MiniGameUnlock":[3,7,9,11,4],)"
                       R"("RewardStar":[[1,2,3],[1,2,3],[1,2],[1,2,3],[1,2,3],[1,2,3]],)" +
                       icons + "}")
                          .c_str()),
              "progress.json: RewardStar[2]: needs three columns, one per star count");
    EXPECT_EQ(message(("{\"MiniGameUnlock\":[3,7,9,11,4]," + rewards + "}").c_str()),
              "progress.json: iconMiniGame: missing");
    // The control case: the same fragments with nothing spoiled must load, which ties each earlier
    // message to its one defect.
    EXPECT_EQ(message(("{\"MiniGameUnlock\":[3,7,9,11,4]," + rewards + "," + icons + "}").c_str()),
              "loaded");
}

TEST_F(DataMiniGameManagerTest, AStoredValueOfTheWrongTypeReadsAsItsDefault) {
    // No conversion takes place: the string "7" does not become level 7, nor the float 1.0 a
    // counter of 1.
    store.SetString("mem_card_level", "7");
    store.SetFloat("tut_sort", 1.0f);
    store.SetString("SaveCurrentPackCardUnlock", "5");
    LogCapture log;
    EXPECT_EQ(DataMiniGameManager::MemCardLevel(), 1);
    EXPECT_EQ(DataMiniGameManager::TutSort(), 0);
    EXPECT_EQ(data->GetCurrentRarityUnlock(), 0);
    EXPECT_EQ(data->GetTimeLevel(EMiniGame::MatchPair), 41);
    // A lower bound, because GetTimeLevel needs the memory level again and may report the same bad
    // value a second time.
    EXPECT_GE(log.Entries().size(), 3u) << "each unreadable value is reported";
}
