/*
 * Exercises the ads facade: when an interstitial may be shown, how a rewarded request ends, and
 * which counters, time stamps, analytics properties and notifications each leaves behind. The
 * fixture's Start builds analytics, the facade with its loading events and a fake ads manager,
 * then steps one frame. A test then makes a request and plays the ad's ending by calling a
 * callback the fake stored. Tests that loop over cases open a new Engine for each and reset the
 * state the fixture carries between them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakeAds.h"
#include "SdkFixture.h"
#include "platform/core/Clock.h"
#include "services/EventBus.h"
#include "services/GameGlobalManager.h"
#include "services/OnHideInterOrRewardVideo.h"
#include "services/SDKHelper.h"
#include "services/ServiceStartup.h"

using namespace platform;

namespace {

// Copies each notification, so its fields can be checked after publishing has returned.
struct HideListener : IEventBusListener<OnHideInterOrRewardVideo> {
    std::vector<OnHideInterOrRewardVideo> heard;
    void OnEventRaised(const OnHideInterOrRewardVideo& n) override { heard.push_back(n); }
};

// Outcomes of rewarded requests, in order.
struct Outcomes {
    std::vector<std::string> ran;
    // The returned functions capture this, so the Outcomes object has to outlive any request that
    // still holds them; as a fixture member it does.
    GameGlobalManager::Action watched() {
        return [this] { ran.push_back("watched"); };
    }
    GameGlobalManager::Action notReady() {
        return [this] { ran.push_back("not ready"); };
    }
    GameGlobalManager::Action failed() {
        return [this] { ran.push_back("failed"); };
    }
};

class FacadeTest : public SdkTest {
protected:
    // Analytics with these remote values, the facade (enabled and past its first frame) and,
    // unless told otherwise, a ready ads manager.
    void Start(const std::map<std::string, std::string>& remote, bool withAds = true) {
        StartAnalytics(remote);
        auto* go = GameObject::Create("GameGlobalManager");
        // The object stays inactive until the event pointers are set, so the facade already has
        // them when SetActive(true) enables it.
        go->SetActive(false);
        facade = go->AddComponent<GameGlobalManager>();
        // The fixture owns both events and the facade gets raw pointers, so they must live as long
        // as the facade may raise them.
        showLoading = std::make_unique<GameEvent<>>();
        hideLoading = std::make_unique<GameEvent<>>();
        facade->eventCommandShowLoading = showLoading.get();
        facade->eventCommandHideLoading = hideLoading.get();
        // Both events write to one list, which lets a test check the order of showing and hiding
        // as well as the number of times.
        showLoading->AddListener([this] { overlay.push_back("show"); });
        hideLoading->AddListener([this] { overlay.push_back("hide"); });
        go->SetActive(true);
        if (withAds) {
            ads = GameObject::Create("ads")->AddComponent<FakeAds>();
            IAdsManager::Register(ads);
        }
        // The facade reads its saved counters on its first frame, so values a test wants loaded
        // must be in save before Start is called.
        Engine::Current().Step();
    }

    static void StampSecondsAgo(const char* key, double seconds) {
        // Written relative to the engine's clock: 20 stores the moment 20 seconds before now.
        SDKHelper::SetDateTime(key, Clock::Now().AddSeconds(-seconds));
    }

    std::unique_ptr<GameEvent<>> showLoading, hideLoading;
    std::vector<std::string> overlay;
    GameGlobalManager* facade = nullptr;
    FakeAds* ads = nullptr;
    Outcomes outcomes;
};

const std::map<std::string, std::string> kPaced = {{"enable_interstitial", "1"},
                                                   {"interstitial_interval_seconds", "60"},
                                                   {"interstitial_reward_delay", "30"}};

}  // namespace

TEST_F(FacadeTest, InterstitialPacing) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> remote;
        // An empty optional leaves the stamp unwritten, which is a case of its own: a missing
        // stamp counts as a day ago.
        std::optional<double> sinceInterstitial, sinceReward;
        bool noAds;
        bool shown;
    };
    // The reward delay is 0 here, so the interval alone decides these rows.
    const std::map<std::string, std::string> every60 = {{"enable_interstitial", "1"},
                                                        {"interstitial_interval_seconds", "60"},
                                                        {"interstitial_reward_delay", "0"}};
    // A day is 86400 s, so a missing stamp is exactly as old as this interval. Equal is not
    // enough, just as 60 s fails and 61 s passes against an interval of 60.
    const std::map<std::string, std::string> dayLong = {{"enable_interstitial", "1"},
                                                        {"interstitial_interval_seconds", "86400"}};
    // The last row has interval 0 so that pacing cannot be what refuses it: the switch takes "1"
    // as on, but not the text "true".
    const Case cases[] = {
        {"fresh install, nothing fetched", {}, {}, {}, false, false},
        {"30 s after the last interstitial", every60, 30.0, {}, false, false},
        {"exactly 60 s after", every60, 60.0, {}, false, false},
        {"61 s after", every60, 61.0, {}, false, true},
        {"no stamp counts as a day ago", every60, {}, {}, false, true},
        {"a day-long interval and no stamp", dayLong, {}, {}, false, false},
        {"rewarded ad closed 20 s ago, delay 30", kPaced, 120.0, 20.0, false, false},
        {"rewarded ad closed 31 s ago, delay 30", kPaced, 120.0, 31.0, false, true},
        {"no-ads owned", every60, 120.0, {}, true, false},
        {"switch given as the text true",
         {{"enable_interstitial", "true"}, {"interstitial_interval_seconds", "0"}},
         {},
         {},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The scoped engine becomes the current one for this row, so objects and registrations
        // made by Start do not carry over to the next.
        Engine scoped(Config());
        // These stores belong to the fixture and outlast the scoped engine, so each row empties
        // them before Start reads them. Removing a file that does not exist is not an error.
        prefs.DeleteAll();
        save.DeleteAll();
        std::filesystem::remove(dir / LocalRemoteConfig::kActiveFileName);
        local = nullptr;
        overlay.clear();
        Start(c.remote);
        if (c.sinceInterstitial) StampSecondsAgo("inter_last_shown", *c.sinceInterstitial);
        if (c.sinceReward) StampSecondsAgo("reward_last_shown", *c.sinceReward);
        GameGlobalManager::SetIsNoAds(c.noAds);

        EXPECT_EQ(facade->ShouldShowInterstitial(), c.shown);
        facade->ShowInterstitialProxy("scene_victory_pvp", true);
        EXPECT_EQ(ads->interstitials.size(), c.shown ? 1u : 0u);
        // A refused request must leave no trace: the count stays at 0 and no property is sent.
        EXPECT_EQ(save.GetInt("count_watch_interstitial"), c.shown ? 1 : 0);
        EXPECT_EQ(PropertyValues("ad_inter_watched"),
                  c.shown ? std::vector<std::string>{"1"} : std::vector<std::string>{});
        local = nullptr;
    }
}

TEST_F(FacadeTest, AnInterstitialRequestStopsAtTheFirstFailingTest) {
    struct Case {
        const char* what;
        bool registerAds, noAds, loaded, inited;
    };
    // Each case breaks one condition while the rest hold, apart from the ads manager's. No stamp
    // is written, so the 60 s and 30 s waits of kPaced are met and pacing is not the reason for a
    // refusal.
    for (Case c : {Case{"no ads manager", false, false, true, true},
                   Case{"no-ads owned", true, true, true, true},
                   Case{"nothing loaded", true, false, false, true},
                   Case{"ads manager not started", true, false, true, false}}) {
        SCOPED_TRACE(c.what);
        Engine scoped(Config());
        save.DeleteAll();
        local = nullptr;
        Start(kPaced, c.registerAds);
        // Without a registered manager, a fake is still created but not registered, so the same
        // checks can show that nothing reached it.
        FakeAds* fake = ads ? ads : GameObject::Create("ads")->AddComponent<FakeAds>();
        fake->interstitialLoaded = c.loaded;
        fake->inited = c.inited;
        GameGlobalManager::SetIsNoAds(c.noAds);
        facade->ShowInterstitialProxy("scene_victory_minigame", true);
        EXPECT_TRUE(fake->interstitials.empty());
        // Empty means the request was refused before the ad unit was chosen, not merely before the
        // ad was shown.
        EXPECT_TRUE(fake->configAdUnit.empty());
        EXPECT_EQ(facade->countWatchInterstitial, 0);
        EXPECT_FALSE(save.HasKey("count_watch_interstitial"));
        // The position is recorded even for a refused request.
        EXPECT_EQ(GameGlobalManager::InterAdsPos(), "scene_victory_minigame");
        // Start leaves ads alone when told to add none, so a stale pointer to an object of the
        // ended engine would be picked up by the test for null above.
        ads = nullptr;
        local = nullptr;
    }
}

TEST_F(FacadeTest, AnAcceptedInterstitialIsCountedShownAndStampedWhenItEnds) {
    // Saved before Start so that the first frame loads 4 and the accepted request makes it 5.
    save.SetInt("count_watch_interstitial", 4);
    Start(kPaced);
    HideListener hidden;
    EventBus<OnHideInterOrRewardVideo>::Subscribe(hidden);
    int closedActions = 0;
    facade->ActionOnInterstitialClosed = [&] { ++closedActions; };

    facade->ShowInterstitialProxy("scene_claim_defeat_pvp", true);
    EXPECT_EQ(ads->configAdUnit, std::vector<bool>{false});
    EXPECT_EQ(ads->interstitials, std::vector<std::string>{"scene_claim_defeat_pvp"});
    // The count rises when the ad is requested: it is already 5 in memory and in the save although
    // no ending has been reported.
    EXPECT_EQ(facade->countWatchInterstitial, 5);
    EXPECT_EQ(save.GetInt("count_watch_interstitial"), 5);
    EXPECT_EQ(PropertyValues("ad_inter_watched"), std::vector<std::string>{"5"});
    EXPECT_EQ(facade->GetInterAdsRequestPos(), "scene_claim_defeat_pvp");

    // Moves the clock on, so a stamp taken at the request would differ from one taken at the end.
    engine.Advance(3);
    ads->interstitialFinished(false);  // a failed display restarts the interval too
    EXPECT_EQ(SDKHelper::GetDateTime("inter_last_shown", {}), Clock::Now());
    EXPECT_EQ(closedActions, 1);
    ASSERT_EQ(hidden.heard.size(), 1u);
    EXPECT_TRUE(hidden.heard[0].isInGame);
    EXPECT_TRUE(hidden.heard[0].isHideOtherAds);
    EXPECT_FALSE(hidden.heard[0].isShowMrec);

    // No time has passed since the end was stamped, so the 60 s interval refuses this request and
    // the list keeps its single entry.
    facade->ShowInterstitialProxy("scene_victory_pvp", true);
    EXPECT_EQ(ads->interstitials.size(), 1u) << "the interval runs from the end";
    // hidden is destroyed with this function while the fixture's engine lives on, so it has to
    // leave the bus first.
    EventBus<OnHideInterOrRewardVideo>::Unsubscribe(hidden);
}

TEST_F(FacadeTest, ARewardedRequestWithoutAnAdsManagerGrantsAtOnce) {
    // Called before Start, so neither the facade nor an ads manager exists, and the reward is
    // still granted.
    GameGlobalManager::ShowRewardAdsProxy("gift_box_claim_all", outcomes.watched(),
                                          outcomes.notReady(), outcomes.failed());
    EXPECT_EQ(outcomes.ran, std::vector<std::string>{"watched"}) << "no facade either";

    Start(kPaced, /*withAds=*/false);
    GameGlobalManager::ShowRewardAdsProxy("watch_ads_unlock_card", outcomes.watched(),
                                          outcomes.notReady(), outcomes.failed());
    EXPECT_EQ(outcomes.ran, (std::vector<std::string>{"watched", "watched"}));
    // The immediate grant bypasses the loading overlay, since no ad has to be waited for.
    EXPECT_TRUE(overlay.empty());
    GameGlobalManager::ShowRewardAdsProxy("scene_store_unlock_pack_ads", nullptr, nullptr,
                                          nullptr);  // missing callbacks are skipped
}

TEST_F(FacadeTest, ARewardedRequestFiveSecondsAfterAnInterstitialProceeds) {
    Start(kPaced);
    // The wait is counted from a day before this stamp, so 5 s after an interstitial counts as
    // 86405 s and passes the delay of 30.
    StampSecondsAgo("inter_last_shown", 5);
    GameGlobalManager::ShowRewardAdsProxy("scene_victory_pvp_reward_asd", outcomes.watched(),
                                          outcomes.notReady(), outcomes.failed());
    // The manager receives the placement "default"; the caller's own name goes to RewardAdsPos
    // and, joined to "rewardShow" without a separator, to the last action.
    EXPECT_EQ(ads->rewardeds, std::vector<std::string>{"default"});
    // The overlay stays up while the ad is pending; hiding it is left to the ending callbacks.
    EXPECT_EQ(overlay, std::vector<std::string>{"show"});
    EXPECT_EQ(GameGlobalManager::RewardAdsPos(), "scene_victory_pvp_reward_asd");
    EXPECT_EQ(GameGlobalManager::LAST_ACTION(), "rewardShowscene_victory_pvp_reward_asd");
    EXPECT_TRUE(outcomes.ran.empty());
}

TEST_F(FacadeTest, ARewardedRequestThatCannotShowRunsNotReady) {
    struct Case {
        const char* what;
        bool loaded;
        const char* delay;
        bool stamped;
    };
    // In the second case an ad is loaded, but a stamp of this very moment counts as 86400 s
    // waited, one short of the 86401 asked for.
    for (Case c : {Case{"nothing loaded", false, "0", false},
                   Case{"delay beyond the day before the stamp", true, "86401", true}}) {
        SCOPED_TRACE(c.what);
        Engine scoped(Config());
        prefs.DeleteAll();
        local = nullptr;
        overlay.clear();
        outcomes.ran.clear();
        Start({{"interstitial_reward_delay", c.delay}});
        // Set after Start because Start creates the fake, with every ad loaded by default.
        ads->rewardedLoaded = c.loaded;
        if (c.stamped) StampSecondsAgo("inter_last_shown", 0);
        GameGlobalManager::ShowRewardAdsProxy("gift_box_claim_all", outcomes.watched(),
                                              outcomes.notReady(), outcomes.failed());
        EXPECT_EQ(outcomes.ran, std::vector<std::string>{"not ready"});
        EXPECT_TRUE(ads->rewardeds.empty());
        EXPECT_TRUE(overlay.empty());
        ads = nullptr;
        local = nullptr;
    }
}

TEST_F(FacadeTest, AWatchedRewardedAdPaysOnceCountsAndStamps) {
    save.SetInt("count_watch_video", 2);
    Start(kPaced);
    GameGlobalManager::ShowRewardAdsProxy("gift_box_claim_all", outcomes.watched(),
                                          outcomes.notReady(), outcomes.failed());
    engine.Advance(4);
    ads->rewardedFinished(true);
    EXPECT_EQ(outcomes.ran, std::vector<std::string>{"watched"});
    // The request adds the first "show"; finishing adds "hide", "show" and "hide". A display
    // failure adds a single "hide" instead.
    EXPECT_EQ(overlay, (std::vector<std::string>{"show", "hide", "show", "hide"}));
    EXPECT_EQ(facade->countWatchRewardVideoAds, 3);
    EXPECT_EQ(save.GetInt("count_watch_video"), 3);
    EXPECT_EQ(PropertyValues("ad_video_watched"), std::vector<std::string>{"3"});
    // Two values in order: one sent when the ad was requested, one when it finished.
    EXPECT_EQ(PropertyValues("latestAction"),
              (std::vector<std::string>{"rewardShowgift_box_claim_all",
                                        "rewardSuccessgift_box_claim_all"}));
    EXPECT_EQ(SDKHelper::GetDateTime("reward_last_shown", {}), Clock::Now());
}

TEST_F(FacadeTest, ARewardedAdClosedEarlyRunsNoOutcome) {
    Start(kPaced);
    GameGlobalManager::ShowRewardAdsProxy("scene_minigame_skip_level", outcomes.watched(),
                                          outcomes.notReady(), outcomes.failed());
    // Closing early differs from watching in the callback and the count, which do not run or rise.
    // The overlay sequence, the last action and the time stamp are the same as for a watched ad.
    ads->rewardedFinished(false);
    EXPECT_TRUE(outcomes.ran.empty());
    EXPECT_EQ(overlay, (std::vector<std::string>{"show", "hide", "show", "hide"}));
    EXPECT_EQ(GameGlobalManager::LAST_ACTION(), "rewardSuccessscene_minigame_skip_level");
    EXPECT_EQ(facade->countWatchRewardVideoAds, 0);
    EXPECT_FALSE(save.HasKey("count_watch_video"));
    EXPECT_TRUE(SDKHelper::GetDateTime("reward_last_shown", {}) == Clock::Now());
}

TEST_F(FacadeTest, ARewardedAdThatFailsToDisplayRunsFailedAndClosesTheOverlay) {
    Start(kPaced);
    GameGlobalManager::ShowRewardAdsProxy("watch_ads_unlock_card", outcomes.watched(),
                                          outcomes.notReady(), outcomes.failed());
    ads->rewardedFailed();
    // A display failure has its own callback, apart from "not ready", which reports a request
    // refused before any ad was asked for.
    EXPECT_EQ(outcomes.ran, std::vector<std::string>{"failed"});
    EXPECT_EQ(overlay, (std::vector<std::string>{"show", "hide"}));
    EXPECT_FALSE(save.HasKey("count_watch_video"));
}

TEST_F(FacadeTest, NoAdsRefusesInterstitialsButNotRewardedAds) {
    Start(kPaced);
    // The flag is checked for interstitials alone: the rewarded request made right after it still
    // reaches the ads manager.
    GameGlobalManager::SetIsNoAds(true);
    facade->ShowInterstitialProxy("scene_victory_minigame", true);
    GameGlobalManager::ShowRewardAdsProxy("scene_victory_minigame_reward_asd", outcomes.watched(),
                                          outcomes.notReady(), outcomes.failed());
    EXPECT_TRUE(ads->interstitials.empty());
    EXPECT_EQ(ads->rewardeds.size(), 1u);
}

TEST_F(FacadeTest, EnablingLoadsNoAdsAndTheFirstFrameLoadsTheCounters) {
    ServiceStartup::RegisterAssets();
    save.SetBool("boughtNoAds", true);
    save.SetInt("count_watch_video", 7);
    save.SetInt("count_watch_interstitial", 3);
    auto* shared = Resources::Load<GlobalVariables>(ServiceStartup::kGlobalVariablesPath);
    ASSERT_NE(shared, nullptr);
    // The loaded asset and the global instance are one object, so a listener added through shared
    // hears what the facade sets.
    EXPECT_EQ(GlobalVariables::Instance(), shared);
    std::vector<bool> heard;
    // Added before the facade is enabled, because enabling is what sets the value.
    shared->boughtNoAds->AddListener([&](bool v) { heard.push_back(v); });

    // A tablet's 3:4 screen, set before the facade exists so that it is in place for isIpad below.
    engine.SetScreenSize(1536, 2048);
    auto* go = GameObject::Create("GameGlobalManager");
    go->SetActive(false);
    facade = go->AddComponent<GameGlobalManager>();
    facade->GlobalVariables = shared;
    go->SetActive(true);
    EXPECT_TRUE(GameGlobalManager::isNoAds());
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(facade->countWatchRewardVideoAds, 0) << "counters wait for the first frame";

    engine.Step();
    EXPECT_EQ(facade->countWatchRewardVideoAds, 7);
    EXPECT_EQ(facade->countWatchInterstitial, 3);
    EXPECT_TRUE(GameGlobalManager::isIpad());
    EXPECT_EQ(QORFirebaseManager::GameInfoSupply(), facade);

    // Changing the save alone is not what updates the flag here: the object is switched off and on
    // so that enabling reads the save again.
    save.SetBool("boughtNoAds", false);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(GameGlobalManager::isNoAds());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(FacadeTest, APhoneIsNoTablet) {
    // No screen size is set, so the engine's default shape must not pass for a tablet.
    Start({});
    EXPECT_FALSE(GameGlobalManager::isIpad());
}

TEST_F(FacadeTest, TheLastActionIsKeptOnlyWhenTheAnalyticsManagerExists) {
    GameGlobalManager::SetFirebaseProperty("latestAction", "a");
    EXPECT_EQ(GameGlobalManager::LAST_ACTION(), "");
    SetupServices();
    // No frame is stepped after this, so the manager exists without having started: the action is
    // remembered, but no analytics record is made.
    GameObject::Create("m")->AddComponent<QORFirebaseManager>();  // not started
    GameGlobalManager::SetFirebaseProperty("latestAction", "b");
    EXPECT_EQ(GameGlobalManager::LAST_ACTION(), "b");
    EXPECT_TRUE(local->analytics().Records().empty());
}

TEST_F(FacadeTest, WithoutTheAnalyticsManagerNoInterstitialIsPaced) {
    auto* go = GameObject::Create("GameGlobalManager");
    facade = go->AddComponent<GameGlobalManager>();
    // With no analytics manager there are no remote values to pace by, and the answer is no.
    EXPECT_FALSE(facade->ShouldShowInterstitial());
}
