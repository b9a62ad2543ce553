/*
 * Launches DataManager several times on one preference store and checks what a launch writes
 * there: the login day count, the current day and the rank number. A launch is a fresh Engine with
 * the game hooks and a new DataManager, so state carried from one to the next comes through the
 * preferences.
 */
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
    // Declared before scope so that the store outlives the scope that refers to it.
    PreferenceStore prefs;
    PlayerPrefs::Scope scope{prefs};

    // One launch of the game scene at a local date: a new engine and a new DataManager.
    void Launch(int year, int month, int day, int hour = 12) {
        // The engine is local and dies at the end of the call, as when the app is closed, while
        // prefs stays for the next launch.
        EngineConfig config;
        config.clockStartUtc =
            DateTime::FromParts(year, month, day, hour, 0, 0, 0, DateTimeKind::Utc);
        Engine engine(config);
        InstallGameHooks();
        GameObject::Create("DataManager")->AddComponent<DataManager>();
    }
};

}  // namespace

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
        // Each case starts as a new install.
        prefs.DeleteAll();
        for (const Launch& l : c.launches) {
            // The local struct Launch hides the fixture's method of that name, hence this->.
            this->Launch(2026, l.month, l.day);
            EXPECT_EQ(prefs.GetInt("login_day"), l.loginDays);
            EXPECT_EQ(prefs.GetInt("current_day"), l.day);
        }
    }
}

TEST_F(DataManagerTest, EveryLaunchMakesANewTopThreeAndRankNumber) {
    Launch(2026, 1, 5);
    const int first = MyRankData::sttRank();
    EXPECT_GE(first, 3000);
    EXPECT_LT(first, 5000);
    // A value outside 3000 to 4999, so a launch that kept the stored number would show.
    prefs.SetInt("stt_rank", 1);
    // Written out instead of calling Launch, because the engine must still live while data is
    // read.
    Engine engine;
    InstallGameHooks();
    auto* data = GameObject::Create("DataManager")->AddComponent<DataManager>();
    EXPECT_NE(MyRankData::sttRank(), 1);
    EXPECT_EQ(RankPanel::listTopRank()[2].stt, 3);
    EXPECT_EQ(data->resData.get(), data->GetComponent<ResData>()) << "a currency holder is added";
}
