/*
 * Checks which preference key and default value stand behind each counter of the data root, and
 * that creating the root records the current day. The accessors are compared with direct reads and
 * writes of the store that the fixture puts in scope, so a value kept in memory would show up as a
 * mismatch.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"

using namespace platform;

namespace {

class DataManagerTest : public ::testing::Test {
protected:
    // The fixture holds no engine, because the day test has to configure the clock before its
    // engine is built.
    PreferenceStore prefs;
    PlayerPrefs::Scope scope{prefs};
};

}  // namespace

TEST_F(DataManagerTest, AFreshStoreReadsTheDefaultsAndWritesGoUnderTheirKeys) {
    Engine engine;
    DataManager* data = DataManager::Instance();
    // Pointers to members let one loop run the same steps over every get and set pair.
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
    // Clearing after Instance() has run leaves no keys behind, so the first get of each row falls
    // back to its default.
    prefs.DeleteAll();  // the creation counted a login day
    for (const Counter& c : counters) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ((data->*c.get)(), c.fresh);
        (data->*c.set)(41);
        // The fallback of -1 differs from 41, so a setter that writes under another key fails
        // here.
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

TEST_F(DataManagerTest, TheDayIsTheLocalOne) {
    EngineConfig config;
    // 23:30 UTC on the 5th plus 60 minutes is 00:30 on the 6th, so the expected 6 can come only
    // from the local date.
    config.clockStartUtc = DateTime::FromParts(2026, 1, 5, 23, 30, 0, 0, DateTimeKind::Utc);
    config.localOffsetMinutes = 60;
    Engine engine(config);
    // Adding the component is enough to write current_day; no setter is called.
    GameObject::Create("DataManager")->AddComponent<DataManager>();
    EXPECT_EQ(prefs.GetInt("current_day"), 6);
}
