/*
 * Drives the app-open ad manager against a local ad client whose loads, shows and paid values can
 * be scripted. The fixture hands over the remote switch before it creates the manager; each test
 * then loads an ad, moves the engine or the clock forward, and asks for a show. Results are read
 * from the client's request list, the captured log and a count of finish callbacks. A refused show
 * still runs its finish callback, and where the held ad is missing or expired it also starts a new
 * load.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "SDKTemplate/AppOpenAdManager.h"
#include "SDKTemplate/FirebaseAdsRevenueLogger.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "services/GameGlobalManager.h"

using namespace platform;

namespace {

class AppOpenTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // The same switch value goes to the remote configuration and to the analytics start, both
        // before the manager exists, so no show request can run ahead of it.
        local->remoteConfig().SetServerValues({{"EnableAppOpenAds", enable}});
        StartAnalytics({{"EnableAppOpenAds", enable}});
        MakeManager();
    }

    AppOpenAdManager& App() { return AppOpenAdManager::Instance(); }

    // Returns once an ad is held. A fatal assertion leaves only this helper, not the calling test.
    void LoadAndWait() {
        App().LoadAd();
        ASSERT_TRUE(RunUntil([&] { return App().IsAdAvailable(); }));
    }

    // The units the client was asked for app-open ads, in order.
    std::vector<std::string> AppOpenUnits() const {
        std::vector<std::string> out;
        for (const auto& r : local->ads().Requests())
            if (r.format == AdFormat::AppOpen) out.push_back(r.unitId);
        return out;
    }

    // Kept as a member so that a derived fixture can change it before calling this SetUp.
    std::string enable = "1";
    int finished = 0;
};

// The single condition that each gate case breaks. Nothing is the control case, in which the show
// has to go through.
enum class Broken {
    Nothing,
    NoAd,
    Expired,
    SwitchOff,
    AlreadyShowing,
    FullScreenShowing,
    NoAds,
    FullScreenJustEnded,
};

struct GateCase {
    const char* name;
    Broken broken;
    // GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }
};

class AppOpenGateTest : public AppOpenTest, public ::testing::WithParamInterface<GateCase> {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which passes the value on.
        if (GetParam().broken == Broken::SwitchOff) enable = "0";
        AppOpenTest::SetUp();
    }
};

TEST_P(AppOpenGateTest, EachConditionRefusesTheShowOnItsOwn) {
    const Broken broken = GetParam().broken;
    // Loading an ad first leaves the condition under test as the only reason for a refusal. It
    // works with the switch off too, since the switch blocks the show and not the load.
    if (broken != Broken::NoAd) LoadAndWait();
    switch (broken) {
        case Broken::Expired:
            // One second past the four-hour life of an ad, counted from just after the load.
            Clock::SetUtcNow(Clock::UtcNow().AddHours(4).AddSeconds(1));
            break;
        case Broken::AlreadyShowing:
            // This first show passes no callback, so the count below belongs to the second request
            // alone.
            App().ShowAdIfAvailable();
            ASSERT_TRUE(RunUntil([&] { return App().isShowingAd(); }));
            break;
        case Broken::FullScreenShowing:
            QORAdsManager::SetIsFullScreenAdsShowing(true);
            break;
        case Broken::NoAds:
            GameGlobalManager::SetIsNoAds(true);
            break;
        case Broken::FullScreenJustEnded:
            // Only marks the time at which a full-screen ad ended; nothing is put on screen.
            QORAdsManager::MarkLastFullscreenAdsShown();
            break;
        // Nothing and NoAd need no further step, and SwitchOff was already applied in SetUp.
        default:
            break;
    }
    // In the AlreadyShowing case the first ad is still up, and the refusal must leave it there. In
    // the other refused cases the screen has to stay empty.
    const size_t showsBefore = broken == Broken::AlreadyShowing ? 1 : 0;
    // Created after the setup above, so the log line of the first show in AlreadyShowing is not
    // counted.
    LogCapture log;
    App().ShowAdIfAvailable([this] { ++finished; });
    if (broken == Broken::Nothing) {
        // A show that is accepted keeps its callback until the ad ends, so none has run yet.
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(log.Count("Show AOA"), 1);
        ASSERT_TRUE(local->ads().Showing());
        EXPECT_EQ(local->ads().Showing()->format, AdFormat::AppOpen);
    } else {
        // Refused: the finish runs at once and nothing new goes on screen.
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(log.Count("Show AOA"), 0);
        EXPECT_EQ(local->ads().Showing().has_value(), showsBefore == 1);
    }
    // Both values are static and would carry over into later tests.
    QORAdsManager::SetIsFullScreenAdsShowing(false);
    GameGlobalManager::SetIsNoAds(false);
}

// The last argument turns each case name into the test's suffix, as in
// Gate/AppOpenGateTest.EachConditionRefusesTheShowOnItsOwn/Expired. GoogleTest needs these names
// to be unique.
INSTANTIATE_TEST_SUITE_P(
    Gate, AppOpenGateTest,
    ::testing::Values(GateCase{"Shown", Broken::Nothing}, GateCase{"NoAd", Broken::NoAd},
                      GateCase{"Expired", Broken::Expired},
                      GateCase{"SwitchOff", Broken::SwitchOff},
                      GateCase{"AlreadyShowing", Broken::AlreadyShowing},
                      GateCase{"FullScreenShowing", Broken::FullScreenShowing},
                      GateCase{"NoAds", Broken::NoAds},
                      GateCase{"FullScreenJustEnded", Broken::FullScreenJustEnded}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppOpenTest, ExpiryOnBothSidesOfFourHours) {
    LoadAndWait();
    // Each step is relative to the clock's own reading: 4 h - 1 s after the load, then 2 s more,
    // which makes 4 h + 1 s.
    Clock::SetUtcNow(Clock::UtcNow().AddHours(4).AddSeconds(-1));
    EXPECT_TRUE(App().IsAdAvailable());
    Clock::SetUtcNow(Clock::UtcNow().AddSeconds(2));
    EXPECT_TRUE(App().IsAdExpired());
    EXPECT_FALSE(App().IsAdAvailable());

    // A refused request reloads; the old ad stays held until the new one arrives.
    auto old = App().ad();
    App().ShowAdIfAvailable();
    // One request from the first load and one from the refusal, which issues its own without
    // waiting for a frame.
    EXPECT_EQ(AppOpenUnits().size(), 2u);
    EXPECT_EQ(App().ad(), old);
    ASSERT_TRUE(RunUntil([&] { return App().ad() != old; }));
    EXPECT_TRUE(App().IsAdAvailable());
}

TEST_F(AppOpenTest, TheDistanceFromTheLastFullScreenAdOnBothSides) {
    LoadAndWait();
    QORAdsManager::MarkLastFullscreenAdsShown();
    // At 1.5 s after the mark the show is refused; at 1.5 + 0.6 = 2.1 s it is allowed, so the
    // required distance lies between the two.
    engine.Advance(1.5);
    App().ShowAdIfAvailable([this] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(local->ads().Showing());
    engine.Advance(0.6);
    App().ShowAdIfAvailable([this] { ++finished; });
    // Still 1 from the refusal: the second callback is waiting for its ad to end.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(local->ads().Showing());
}

TEST_F(AppOpenTest, AWaterfallPassTriesEachUnitOnceAndACodeTwoStopsIt) {
    AdsAsset().AndroidAdmobAppOpenWaterFall = {"u1", "u2", "u3"};
    // One scripted no-fill for each unit, so the whole pass fails.
    for (int i = 0; i < 3; ++i)
        local->ads().ScriptLoad(AdFormat::AppOpen, LoadOutcome::Failed(AdError::kNoFill));
    App().LoadAd();
    // Leaves time for more than three attempts, so a pass that wrapped round to u1 would show up
    // as a fourth entry.
    engine.Advance(5);
    EXPECT_EQ(AppOpenUnits(), (std::vector<std::string>{"u1", "u2", "u3"}));
    EXPECT_TRUE(App().lastLoadFailed());
    EXPECT_EQ(App().continuousNoFill(), 3);

    // The next refused request makes one attempt, with the first unit again.
    local->ads().ScriptLoad(AdFormat::AppOpen, LoadOutcome::Failed(AdError::kNetworkError));
    App().ShowAdIfAvailable();
    engine.Advance(3);
    // After the failed pass the next one starts at u1. A no-fill there would have led on to u2;
    // the network error does not.
    EXPECT_EQ(AppOpenUnits(), (std::vector<std::string>{"u1", "u2", "u3", "u1"}));
    // That one failed with the network code: the pass stops at once.
    App().ShowAdIfAvailable();
    // No scripted failure is left, so this load succeeds, again with u1 because the pass before it
    // stopped there.
    engine.Advance(3);
    EXPECT_EQ(AppOpenUnits(), (std::vector<std::string>{"u1", "u2", "u3", "u1", "u1"}));
    EXPECT_TRUE(App().IsAdAvailable());
}

TEST_F(AppOpenTest, TheUnitThatFilledStartsTheNextLoad) {
    AdsAsset().AndroidAdmobAppOpenWaterFall = {"u1", "u2", "u3"};
    AdsAsset().IsTestMode = true;  // the waterfall wins over the test unit
    // Only the first attempt fails: u1 gives no fill and u2 delivers the ad.
    local->ads().ScriptLoad(AdFormat::AppOpen, LoadOutcome::Failed(AdError::kNoFill));
    LoadAndWait();
    EXPECT_EQ(AppOpenUnits(), (std::vector<std::string>{"u1", "u2"}));
    App().ShowAdIfAvailable();
    // The third request is the reload that follows the show. It begins with u2, the unit that
    // filled, and not at the head of the list.
    ASSERT_TRUE(RunUntil([&] { return AppOpenUnits().size() == 3; }));
    EXPECT_EQ(AppOpenUnits().back(), "u2");
}

TEST_F(AppOpenTest, DismissalReloadsAndRunsTheFinishThroughTheQueueAndAddsTheRevenue) {
    // The paid value is in millionths of the currency unit: 1,500,000 / 1,000,000 gives the 1.5
    // expected below.
    local->ads().SetPaidValue(AdFormat::AppOpen, 1'500'000);
    LoadAndWait();
    LogCapture log;
    std::vector<std::string> order;
    // The checks run inside the callback because they are about order: the closing has been logged
    // and the reload started before the finish runs. The capture began after the first load, so
    // the one "Load AOA" is the reload.
    App().ShowAdIfAvailable([&] {
        order.push_back("finished");
        EXPECT_EQ(log.Count("Closed app open ad"), 1);
        EXPECT_EQ(log.Count("Load AOA"), 1);
    });
    ASSERT_TRUE(RunUntil([&] { return !order.empty(); }));
    // Another second in which a finish that ran twice would be recorded twice.
    engine.Advance(1);
    EXPECT_EQ(order, std::vector<std::string>{"finished"});
    EXPECT_FALSE(App().isShowingAd());
    EXPECT_EQ(AppOpenUnits().size(), 2u);
    EXPECT_FLOAT_EQ(FirebaseAdsRevenueLogger::AppOpenRevenue(), 1.5f);
    // The app-open ad leaves the full-screen values alone.
    EXPECT_EQ(QORAdsManager::LastFullscreenAdsShown(), 0);
}

TEST_F(AppOpenTest, AFailureToPresentDropsTheAdAndRunsTheFinish) {
    // Scripted before the show is requested, since the outcome is used up by that show.
    local->ads().ScriptShow(AdFormat::AppOpen, ShowOutcome::FailToShow());
    LoadAndWait();
    LogCapture log;
    App().ShowAdIfAvailable([this] { ++finished; });
    ASSERT_TRUE(RunUntil([&] { return finished == 1; }));
    EXPECT_EQ(log.Count("Failed to present the ad (reason: "), 1);
    EXPECT_FALSE(App().isShowingAd());
    // The ad that failed to present is not kept for another try; a second request replaces it.
    EXPECT_EQ(AppOpenUnits().size(), 2u);
}

}  // namespace
