/*
 * Drives QORAdsManager against the local ad client in simulated time and checks loading, retry
 * delays, the action queue, showing and banners. A test usually sets how the client will answer,
 * makes the manager, runs Init and then advances the engine. Client notifications become queued
 * actions that Update runs on the main thread, so many checks compare the state before and after a
 * step. Results are read from analytics events, client requests and callbacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "AdsFixture.h"
#include "SDKTemplate/AppOpenAdManager.h"
#include "SDKTemplate/OnShowInterOrRewardVideo.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "services/EventBus.h"
#include "services/QORFirebaseManager.h"

using namespace platform;

namespace {

// Supplies the positions that the close and failure events must carry. Tests pass "ignored" to the
// show calls and expect these names instead.
struct Placements : Behaviour, GameInfoSupply {
    std::string GetInterAdsRequestPos() override { return "result_screen"; }
    std::string GetRewardAdsRequestPos() override { return "store_video"; }
};

// An empty component that can host a coroutine.
struct Runner : Behaviour {};

// Counts announcements of full-screen ads; the bus is given the object itself, so a test
// unsubscribes it before it goes out of scope.
struct ShowListener : IEventBusListener<OnShowInterOrRewardVideo> {
    int heard = 0;
    void OnEventRaised(const OnShowInterOrRewardVideo& n) override {
        EXPECT_TRUE(n.isShowOtherAds);
        ++heard;
    }
};

class AdsManagerTest : public AdsTest {
protected:
    // Only the placements are set up here. The manager is left to the tests, since several script
    // the client's answers before it exists.
    void SetUp() override {
        AdsTest::SetUp();
        StartAnalytics();
        placements = GameObject::Create("placements")->AddComponent<Placements>();
        QORFirebaseManager::SetGameInfoSupply(placements);
    }

    // A started manager whose rewarded ad and interstitial have loaded.
    void Ready(bool deliverOnMain) {
        // The delivery mode is chosen before the manager exists, so it already applies to the
        // first loads.
        local->ads().SetDeliverOnMainThread(deliverOnMain);
        MakeManager();
        RunInit();
        // A fatal assertion leaves only this helper; the calling test would go on.
        ASSERT_TRUE(
            RunUntil([&] { return ads->IsRewardedAvailable() && ads->IsInterstitialAvailable(); }));
    }

    // The simulated times at which the client was asked for an ad of the format.
    std::vector<double> LoadTimes(AdFormat format) const {
        // Lists what reached the client. A load still waiting for the client to start has its
        // analytics event already but no entry here.
        std::vector<double> out;
        for (const auto& r : local->ads().Requests())
            if (r.format == format) out.push_back(r.t);
        return out;
    }

    Placements* placements = nullptr;
};

TEST_F(AdsManagerTest, InitLoadsTheRewardedAdBeforeTheInterstitial) {
    MakeManager();
    RunInit();
    EXPECT_TRUE(ads->IsInited());
    // Init logs both load events at once, although the requests themselves go out later.
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ad_reward_load", "ad_interstitial_load"}));
    EXPECT_TRUE(Requests().empty());  // the client has not started yet
    ASSERT_TRUE(RunUntil([&] { return Requests().size() == 2; }));
    // Each entry is the format followed by the unit id, so "rewarded rewarded" is the rewarded
    // format with the unit "rewarded" from TestAdsConfig.
    EXPECT_EQ(Requests(), (std::vector<std::string>{"rewarded rewarded", "interstitial inter"}));
}

// Counts load events rather than client requests, because the events are logged during Init
// whether or not the client has started.
TEST_F(AdsManagerTest, EveryInitMakesANewMediationAndLoadsAgain) {
    MakeManager();
    for (int i = 0; i < 3; ++i) RunInit();
    EXPECT_EQ(ads->mediationCount(), 3);
    int rewardLoads = 0, interstitialLoads = 0;
    for (const auto& e : AdEvents()) {
        // A comparison adds 1 when it holds and 0 otherwise.
        rewardLoads += e == "ad_reward_load";
        interstitialLoads += e == "ad_interstitial_load";
    }
    EXPECT_EQ(rewardLoads, 3);
    EXPECT_EQ(interstitialLoads, 3);
}

// Online the delay doubles from 2 s and stops growing at 32 s: 2, 4, 8, 16, 32, 32. Offline it is
// a flat 10 s, however many attempts have failed.
TEST_F(AdsManagerTest, RetryDelaysGrowOnlineAndStayAtTenSecondsOffline) {
    struct Case {
        const char* name;
        Reachability reach;
        std::vector<double> delays;
    };
    const std::vector<Case> cases = {
        {"online", Reachability::Wifi, {2, 4, 8, 16, 32, 32}},
        {"offline", Reachability::None, {10, 10, 10, 10, 10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own engine, services and manager, so retry counts and request times do
        // not carry over from one case to the next.
        Engine e(Config());
        auto& services = Services::Setup({});
        services.ads().SetFillMode(AdFillMode::NoFill);
        services.device().SetReachability(c.reach);
        UseConfig(TestAdsConfig());
        auto* manager = GameObject::Create("ads")->AddComponent<QORAdsManager>();
        e.Step();
        manager->StartCoroutine(manager->Init());
        double limit = 0;
        // Each retry takes its delay plus 1 s for the load, with 0.5 s to spare. Online that is 94
        // + 6 * 1.5 = 103 s, and the extra 2 s below make 105 s.
        for (double d : c.delays) limit += d + 1.5;
        e.Advance(limit + 2);
        std::vector<double> times;
        for (const auto& r : services.ads().Requests())
            if (r.format == AdFormat::Interstitial) times.push_back(r.t);
        // Six delays are the gaps between seven requests, so one more time than delays is needed.
        ASSERT_GE(times.size(), c.delays.size() + 1);
        // Online the first gap is 1 + 2 = 3 s and the fifth is 1 + 32 = 33 s. The tolerance of 2.5
        // / 60 s, about 0.04 s, leaves room for work that waits for a frame.
        for (size_t i = 0; i < c.delays.size(); ++i)
            // Each load answers after 1 s; the reload waits the delay after the failure.
            EXPECT_NEAR(times[i + 1] - times[i], 1 + c.delays[i], 2.5 / 60) << "retry " << i + 1;
        EXPECT_GE(manager->interstitialRetry(), static_cast<int>(c.delays.size()));
    }
}

TEST_F(AdsManagerTest, FailureAndReloadEventsAlternateAndASuccessResetsTheDelay) {
    // The scripted answers are used in order: fail, load, fail. The fourth load has no script and
    // is expected to succeed.
    local->ads().ScriptLoad(AdFormat::Interstitial, LoadOutcome::Failed(AdError::kNoFill));
    local->ads().ScriptLoad(AdFormat::Interstitial, LoadOutcome::Loaded());
    local->ads().ScriptLoad(AdFormat::Interstitial, LoadOutcome::Failed(AdError::kNoFill));
    MakeManager();
    RunInit();
    ASSERT_TRUE(RunUntil([&] { return ads->IsInterstitialAvailable(); }));
    EXPECT_EQ(ads->interstitialRetry(), 0);
    // A new load after the success fails: the retry waits 2 s again.
    ads->LoadInterstitial();
    // Six seconds cover the failing load (1 s), the retry delay (2 s) and the load that succeeds
    // (1 s).
    engine.Advance(6);
    std::vector<double> times = LoadTimes(AdFormat::Interstitial);
    ASSERT_GE(times.size(), 4u);
    // The index 2 is the load asked for by hand and 3 its retry. Had the earlier failure still
    // counted, the delay would be 4 s instead of 2 s.
    EXPECT_NEAR(times[3] - times[2], 1 + 2, 2.5 / 60);

    std::vector<std::string> inter;
    // The prefix drops the rewarded events, which are mixed in with these.
    for (const auto& e : AdEvents())
        if (e.rfind("ad_interstitial", 0) == 0) inter.push_back(e);
    EXPECT_EQ(inter,
              (std::vector<std::string>{"ad_interstitial_load", "ad_interstitial_load_failed",
                                        "ad_interstitial_load", "ad_interstitial_load_success",
                                        "ad_interstitial_load", "ad_interstitial_load_failed",
                                        "ad_interstitial_load", "ad_interstitial_load_success"}));
}

TEST_F(AdsManagerTest, ANotificationFromAWorkerThreadRunsInTheNextDrain) {
    MakeManager();
    RunInit();
    int ready = 0;
    ads->OnRewarededReady().Add([&](bool value) {
        EXPECT_TRUE(value);
        EXPECT_TRUE(Engine::Current().IsMainThread());
        ++ready;
    });
    // The mediation raises its notification on the worker, which may only queue it; the handler
    // must run later on the main thread.
    std::thread worker([&] { ads->mediation()->OnRewardedLoaded.Invoke("none"); });
    // Once joined, the worker has finished, so a count of zero shows that the handler waits for
    // the drain, not for the thread.
    worker.join();
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(ads->queuedActions(), 1);
    engine.Step();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(ads->queuedActions(), 0);
}

TEST_F(AdsManagerTest, ANotificationBeforeTheFirstFrameRunsInTheFirstDrain) {
    // The manager's object stays inactive, so its first frame has not come; a routine of
    // another component runs its Init.
    auto* object = GameObject::Create("QORAdsManager");
    object->SetActive(false);
    ads = object->AddComponent<QORAdsManager>();
    auto* runner = GameObject::Create("runner")->AddComponent<Runner>();
    runner->StartCoroutine(ads->Init());
    engine.Step();
    ASSERT_TRUE(ads->IsInited());
    int ready = 0;
    ads->OnRewarededReady().Add([&](bool) { ++ready; });
    ads->mediation()->OnRewardedLoaded.Invoke("none");  // on the main thread, yet queued
    EXPECT_EQ(ready, 0);
    // Activation makes the next step the manager's first frame, and the waiting notification runs
    // in it.
    object->SetActive(true);
    engine.Step();
    EXPECT_EQ(ready, 1);
}

// The queue starts as a, throws, c. Running a appends a fourth action behind c, and the exception
// then ends the drain, leaving c and the new action for the next Update.
TEST_F(AdsManagerTest, TheDrainRunsInOrderReentrantlyAndStopsAtAThrowingAction) {
    MakeManager();
    std::vector<std::string> ran;
    ads->Enqueue([&] {
        ran.push_back("a");
        ads->Enqueue([&] { ran.push_back("queued by a"); });
    });
    ads->Enqueue([&] {
        ran.push_back("throws");
        throw std::runtime_error("action failed");
    });
    ads->Enqueue([&] { ran.push_back("c"); });
    // Update is called directly so that the exception reaches the test.
    EXPECT_THROW(ads->Update(), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "throws"}));
    // The action that threw is already off the queue; otherwise three would be left and the next
    // Update would throw again.
    EXPECT_EQ(ads->queuedActions(), 2);
    ads->Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "throws", "c", "queued by a"}));

    // From the main thread before the drain: runs in the same frame.
    ads->Enqueue([&] { ran.push_back("this frame"); });
    engine.Step();
    EXPECT_EQ(ran.back(), "this frame");
}

// Two calls a day apart stand for two launches. The first only saves the day; the second saves the
// new day over it and requests an ad at once, without a step in between.
TEST_F(AdsManagerTest, TheStartupHookLoadsAnAppOpenAdFromTheSecondLaunchOn) {
    QORAdsManager::LoadAppOpenAd();
    EXPECT_EQ(TypedSave::Get<std::string>("FirstOpenDay", ""), "05/03/2024");
    engine.Advance(2);
    EXPECT_TRUE(LoadTimes(AdFormat::AppOpen).empty());

    Clock::SetUtcNow(Clock::UtcNow().AddDays(1));
    QORAdsManager::LoadAppOpenAd();
    EXPECT_EQ(TypedSave::Get<std::string>("FirstOpenDay", ""), "06/03/2024");
    EXPECT_EQ(LoadTimes(AdFormat::AppOpen).size(), 1u);
    ASSERT_TRUE(RunUntil([] { return AppOpenAdManager::Instance().IsAdAvailable(); }));
}

// The parameter is the delivery mode handed to Ready, so each show test runs with the client
// reporting on the main thread and from a worker.
class ShowTest : public AdsManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ShowTest, InterstitialCloseOrderAndFlag) {
    Ready(GetParam());
    // Events logged so far; the callback copies only those after this point, which leaves out the
    // loads of Ready.
    const size_t before = AdEvents().size();
    std::vector<std::string> atFinish;
    int finished = 0;
    ads->ShowInterstitial("ignored", [&](bool closed) {
        EXPECT_TRUE(closed);
        ++finished;
        std::vector<std::string> events = AdEvents();
        atFinish.assign(events.begin() + static_cast<long>(before), events.end());
    });
    // The flag is set by the show call itself, before any frame has run.
    EXPECT_TRUE(QORAdsManager::IsFullscreenAdsShowing());
    const std::int64_t shownAt = Clock::UtcNow().ToUnixMilliseconds();
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }));
    // The reload is requested before the close is logged, both before the finish.
    EXPECT_EQ(atFinish,
              (std::vector<std::string>{"ad_interstitial_load", "ad_interstitial_close"}));
    // Another second would reveal a finish that is delivered twice.
    engine.Advance(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Param("ad_interstitial_close", "position"), "result_screen");
    EXPECT_FALSE(QORAdsManager::IsFullscreenAdsShowing());
    // The stored time lies at least 5 s after the show began, so it marks the end of the ad and
    // not its start.
    EXPECT_GE(QORAdsManager::LastFullscreenAdsShown(), shownAt + 5000);
    EXPECT_EQ(ads->LoadedInterstitialNetwork(), "none");
}

// The finish comes one frame after the close is logged. A reward that arrives in the same frame as
// the close therefore still counts, and the caller gets a single true.
TEST_P(ShowTest, RewardAndCloseInOneFrameGiveOneFinishAFrameLater) {
    Ready(GetParam());
    std::vector<bool> results;
    std::int64_t finishedFrame = -1;
    ads->ShowRewardedAds(
        "ignored", [] { ADD_FAILURE() << "display failure"; },
        [&](bool rewarded) {
            results.push_back(rewarded);
            finishedFrame = engine.time().frameCount;
            // The flag is still set inside the finish callback and is cleared only afterwards.
            EXPECT_TRUE(QORAdsManager::IsFullscreenAdsShowing());
        });
    std::int64_t closedFrame = -1;
    // Steps one frame at a time to find the exact frame in which the close is logged; the 30 s
    // limit ends the loop if it never comes.
    while (closedFrame < 0 && engine.time().realtime < 30) {
        engine.Step();
        for (const auto& e : AdEvents())
            if (e == "ad_reward_close" && closedFrame < 0) closedFrame = engine.time().frameCount;
    }
    ASSERT_GE(closedFrame, 0);
    EXPECT_TRUE(results.empty());
    engine.Advance(0.5);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(finishedFrame, closedFrame + 1);
    EXPECT_FALSE(ads->gotReward());
    EXPECT_FALSE(QORAdsManager::IsFullscreenAdsShowing());
    EXPECT_EQ(Param("ad_reward_close", "position"), "store_video");
}

// Closing early still calls the finish once, with false, so a caller can tell it from a display
// failure, where the finish is not called.
TEST_P(ShowTest, ARewardedAdClosedEarlyFinishesWithoutReward) {
    Ready(GetParam());
    local->ads().ScriptShow(AdFormat::Rewarded, ShowOutcome::CloseEarly());
    std::vector<bool> results;
    ads->ShowRewardedAds("ignored", [&](bool rewarded) { results.push_back(rewarded); });
    engine.Advance(3);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(ads->gotReward());
}

// Names the two runs after the delivery mode, in place of the default index.
INSTANTIATE_TEST_SUITE_P(Delivery, ShowTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "MainThread" : "Worker"; });

TEST_F(AdsManagerTest, ADisplayFailureOfATwoArgumentRequestMarksTheTimeAndReloads) {
    local->ads().SetFillMode(AdFillMode::NoFill);
    MakeManager();
    RunInit();
    engine.Advance(2);
    // Taken after the first load has gone out, so the check at the end sees just the reload that
    // the failed show causes.
    const size_t rewardLoads = LoadTimes(AdFormat::Rewarded).size();
    int finished = 0;
    const std::int64_t now = Clock::UtcNow().ToUnixMilliseconds();
    ads->ShowRewardedAds("ignored", [&](bool) { ++finished; });
    engine.Advance(0.5);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Param("ad_reward_show_failed", "position"), "store_video");
    // Equal to the time read just before the call, so the mark is made during the request and not
    // in the half second that follows.
    EXPECT_EQ(QORAdsManager::LastFullscreenAdsShown(), now);
    EXPECT_FALSE(QORAdsManager::IsFullscreenAdsShowing());
    EXPECT_EQ(LoadTimes(AdFormat::Rewarded).size(), rewardLoads + 1);
}

// The stored action of the first caller must run once, for its own request, and not again for the
// facade's. No step is needed, since both failures are reported inside the calls.
TEST_F(AdsManagerTest, TheFacadeRequestRunsItsOwnFailureAction) {
    local->ads().SetFillMode(AdFillMode::NoFill);
    MakeManager();
    RunInit();
    int componentFailures = 0, facadeFailures = 0;
    // An earlier request of another caller stored its failure action.
    ads->ShowRewardedAds(
        "ignored", [&] { ++componentFailures; }, [](bool) {});
    ads->ShowRewardedForFacade(
        "default", [](bool) { ADD_FAILURE(); }, [&] { ++facadeFailures; });
    EXPECT_EQ(componentFailures, 1);
    EXPECT_EQ(facadeFailures, 1);
}

TEST_F(AdsManagerTest, RequestsAnnounceAFullScreenAdEvenWhenNoneIsHeld) {
    local->ads().SetFillMode(AdFillMode::NoFill);
    MakeManager();
    RunInit();
    ShowListener listener;
    EventBus<OnShowInterOrRewardVideo>::Subscribe(listener);
    int finished = 0;
    ads->ShowInterstitial("result", [&](bool) { ++finished; });
    EXPECT_EQ(listener.heard, 1);
    EXPECT_FALSE(QORAdsManager::IsFullscreenAdsShowing());
    ads->ShowRewardedAds(
        "ignored", [] {}, [](bool) {});
    EXPECT_EQ(listener.heard, 2);
    // The two-argument form announces nothing.
    ads->ShowRewardedAds("ignored", [](bool) {});
    EXPECT_EQ(listener.heard, 2);
    engine.Advance(1);
    // With no interstitial held the finish is not called, even a second later, so callers cannot
    // count on it.
    EXPECT_EQ(finished, 0);
    EventBus<OnShowInterOrRewardVideo>::Unsubscribe(listener);
}

TEST_F(AdsManagerTest, BannerCallsPassThroughOnlyWithAMediation) {
    MakeManager();
    // Before Init there is no mediation, so no banner may appear, although the call is still
    // logged.
    LogCapture log;
    ads->ShowBanner(BannerPosition::Bottom);
    ads->HideBanner();
    EXPECT_TRUE(local->ads().VisibleBanners().empty());
    EXPECT_EQ(log.Count("Show Banner: HideBanner event"), 1);
    RunInit();
    ads->ShowBanner(BannerPosition::Bottom);
    engine.Advance(2);
    ASSERT_EQ(local->ads().VisibleBanners().size(), 1u);
    ads->HideBanner();
    EXPECT_TRUE(local->ads().VisibleBanners().empty());
}

// Exponents of zero and below give 1 instead of a fraction. Power(2, 5) = 32 is also the longest
// online delay in the retry test.
TEST(AdsRetryDelayTest, PowerAndDelays) {
    EXPECT_EQ(QORAdsManager::Power(2, 0), 1);
    EXPECT_EQ(QORAdsManager::Power(2, -1), 1);
    EXPECT_EQ(QORAdsManager::Power(2, 5), 32);
    EXPECT_EQ(QORAdsManager::Power(3, 3), 27);
}

}  // namespace
