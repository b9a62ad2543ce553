#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/RankPanel.h"
#include "data/DataManager.h"
#include "data/MyRankData.h"
#include "home/GameHooks.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"

using namespace platform;

namespace {

class DataManagerTest : public ::testing::Test {
protected:
    PreferenceStore prefs;
    PlayerPrefs::Scope scope{prefs};

    // One launch of the game scene at a local date: a new engine and a new DataManager.
    void Launch(int year, int month, int day, int hour = 12) {
        EngineConfig config;
        config.clockStartUtc =
            DateTime::FromParts(year, month, day, hour, 0, 0, 0, DateTimeKind::Utc);
        Engine engine(config);
        InstallGameHooks();
        GameObject::Create("DataManager")->AddComponent<DataManager>();
    }
};

}  // namespace

TEST_F(DataManagerTest, AFreshStoreReadsTheDefaultsAndWritesGoUnderTheirKeys) {
    Engine engine;
    DataManager* data = DataManager::Instance();
    struct Counter {
        int (DataManager::*get)() const;
        void (DataManager::*set)(int);
        const char* key;
        int fresh;
    };
    const Counter counters[] = {
        {&DataManager::ThemeSelected, &DataManager::SetThemeSelected, "ThemeSelected", 0},
        {&DataManager::CountCardBought, &DataManager::SetCountCardBought, "CountCardBought", 0},
        {&DataManager::Day, &DataManager::SetDay, "current_day", 0},
        {&DataManager::LoginDay, &DataManager::SetLoginDay, "login_day", 0},
        {&DataManager::CountPlayMiniGame, &DataManager::SetCountPlayMiniGame, "CountPlayMiniGame",
         0},
        {&DataManager::CountPlayMiniGameEnd, &DataManager::SetCountPlayMiniGameEnd,
         "CountPlayMiniGameEnd", 0},
        {&DataManager::IsShowDialogPVP, &DataManager::SetIsShowDialogPVP, "IsShowDialogPVP", 0},
        {&DataManager::CountTimePlayBattlePVP, &DataManager::SetCountTimePlayBattlePVP,
         "CountTimePlayBattle", 1},
        {&DataManager::CurrLevelBattlePVP, &DataManager::SetCurrLevelBattlePVP,
         "CurrLevelBattlePVP", 15},
        {&DataManager::ScorePVP, &DataManager::SetScorePVP, "ScorePVP", 0},
        {&DataManager::TutorialOpenUnpackCard, &DataManager::SetTutorialOpenUnpackCard,
         "TutorialOpenUnpackCard", 0},
        {&DataManager::CountWinPVP, &DataManager::SetCountWinPVP, "win_pvp", 0},
        {&DataManager::CountPlayPVP, &DataManager::SetCountPlayPVP, "play_pvp", 0},
    };
    prefs.DeleteAll();  // the creation counted a login day
    for (const Counter& c : counters) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ((data->*c.get)(), c.fresh);
        (data->*c.set)(41);
        EXPECT_EQ(prefs.GetInt(c.key, -1), 41);
        prefs.SetInt(c.key, 42);
        EXPECT_EQ((data->*c.get)(), 42) << "read at every access";
    }
    EXPECT_EQ(data->QuestComplete(), "");
    data->SetQuestComplete("1,4");
    EXPECT_EQ(prefs.GetString("quest_complete"), "1,4");

    ResData& res = *data->resData;
    EXPECT_EQ(res.Gold(), 10);
    EXPECT_EQ(res.Gem(), 0);
    EXPECT_EQ(res.GoldConsumed(), 0);
    EXPECT_EQ(res.GemConsumed(), 0);
}

TEST_F(DataManagerTest, LoginDaysCountOnlyAChangeOfTheDayOfTheMonth) {
    struct Launch {
        int month, day;
        int loginDays;  // after it
    };
    struct Case {
        const char* what;
        std::vector<Launch> launches;
    };
    const Case cases[] = {
        {"first launch", {{1, 5, 1}}},
        {"same day again", {{1, 5, 1}, {1, 5, 1}}},
        {"same day of the next month", {{1, 5, 1}, {2, 5, 1}}},
        {"a new day", {{1, 5, 1}, {1, 6, 2}}},
        {"the 31st then the 1st", {{1, 31, 1}, {2, 1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs.DeleteAll();
        for (const Launch& l : c.launches) {
            this->Launch(2026, l.month, l.day);
            EXPECT_EQ(prefs.GetInt("login_day"), l.loginDays);
            EXPECT_EQ(prefs.GetInt("current_day"), l.day);
        }
    }
}

TEST_F(DataManagerTest, TheDayIsTheLocalOne) {
    EngineConfig config;
    config.clockStartUtc = DateTime::FromParts(2026, 1, 5, 23, 30, 0, 0, DateTimeKind::Utc);
    config.localOffsetMinutes = 60;
    Engine engine(config);
    GameObject::Create("DataManager")->AddComponent<DataManager>();
    EXPECT_EQ(prefs.GetInt("current_day"), 6);
}

TEST_F(DataManagerTest, EveryLaunchMakesANewTopThreeAndRankNumber) {
    Launch(2026, 1, 5);
    const int first = MyRankData::sttRank();
    EXPECT_GE(first, 3000);
    EXPECT_LT(first, 5000);
    prefs.SetInt("stt_rank", 1);
    Engine engine;
    InstallGameHooks();
    auto* data = GameObject::Create("DataManager")->AddComponent<DataManager>();
    EXPECT_NE(MyRankData::sttRank(), 1);
    EXPECT_EQ(RankPanel::listTopRank()[2].stt, 3);
    EXPECT_EQ(data->resData.get(), data->GetComponent<ResData>()) << "a currency holder is added";
}
