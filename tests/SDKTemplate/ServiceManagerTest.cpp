/*
 * Tests the service manager's start chain and what hangs on it: network-loss events, banners,
 * app-open ads after a pause, and the consent step. A test first sets the local services (remote
 * values, reachability, consent answers) and the firebase manager, then calls MakeServiceManager,
 * whose last activation starts the chain. From there the chain moves on as the engine is stepped
 * or advanced, so the test decides how many frames it gets. Results are read back from console
 * lines, logged ad events, saved keys and the state of the local services.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "SDKTemplate/AppOpenAdManager.h"
#include "SDKTemplate/AttributionManager.h"
#include "SDKTemplate/CheckAppPause.h"
#include "SDKTemplate/GoogleMobileAdsConsentController.h"
#include "SDKTemplate/IAPConfig.h"
#include "SDKTemplate/QORIAPManager.h"
#include "SDKTemplate/QORManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/GameGlobalManager.h"

using namespace platform;

namespace {

class ServiceManagerTest : public AdsTest {
protected:
    // The service manager with the managers asked for; it starts the chain as it wakes.
    QORManager* MakeServiceManager(bool withIap) {
        ads = GameObject::Create("QORAdsManager")->AddComponent<QORAdsManager>();
        auto* object = GameObject::Create("QORManager");
        // Kept inactive while its fields are assigned: the component wakes at SetActive(true), and
        // the chain it starts then finds the managers already in place. The store manager below is
        // built the same way.
        object->SetActive(false);
        manager = object->AddComponent<QORManager>();
        // Copied as it stands at this moment, so a test has to create or start firebase before
        // calling this method.
        manager->firebaseManager = firebase;
        manager->adsManager = ads;
        if (withIap) {
            catalogue = std::make_unique<IAPConfig>();
            auto* iapObject = GameObject::Create("QORIAPManager");
            iapObject->SetActive(false);
            iap = iapObject->AddComponent<QORIAPManager>();
            iap->iapConfig = catalogue.get();
            iapObject->SetActive(true);
            manager->iapManager = iap;
        }
        manager->appFlyerManager =
            GameObject::Create("AttributionManager")->AddComponent<AttributionManager>();
        object->SetActive(true);
        return manager;
    }

    // The frame of the first console line containing the text, or -1.
    std::map<std::string, std::int64_t> frames;
    // Notes the current frame for each text seen for the first time. The messages are plain
    // strings without a frame, so this has to run after every Step; polled less often, it would
    // record the polling frame. A text that never appears gets no entry.
    void Track(LogCapture& log, const std::vector<std::string>& texts) {
        for (const auto& m : log.Messages())
            for (const auto& t : texts)
                if (m.find(t) != std::string::npos && !frames.count(t))
                    frames[t] = engine.time().frameCount;
    }

    // Analytics started with these remote values served and active.
    void StartWithRemote(const std::map<std::string, std::string>& values) {
        local->remoteConfig().SetServerValues(values);
        StartAnalytics(values);
    }

    QORManager* manager = nullptr;
    QORIAPManager* iap = nullptr;
    std::unique_ptr<IAPConfig> catalogue;
};

TEST_F(ServiceManagerTest, TheStartChainRunsItsStepsInOrderFrameByFrame) {
    firebase = GameObject::Create("QORFirebaseManager")->AddComponent<QORFirebaseManager>();
    const std::vector<std::string> steps = {"QOR Manager Analytics Init",
                                            "QOR Manager FirebaseInit 1",
                                            "QOR Manager Adversitise Init",
                                            "GameManager: QOR ADS Manager Init",
                                            "IAP TESTING: Started Initializing Purchase",
                                            "QOR Manager IAP 3",
                                            "QOR Manager Attribution Init",
                                            "QOR Manager LoadBanner"};
    LogCapture log;
    MakeServiceManager(true);
    EXPECT_TRUE(local->ads().deliverOnMainThread());
    // Polled once before the first Step, to catch lines written while the manager wakes under the
    // frame they belong to.
    Track(log, steps);
    while (engine.time().realtime < 3) {
        engine.Step();
        Track(log, steps);
    }
    // Has to stop the test on a missing step: the lookups below use operator[], which would insert
    // frame 0 for it and compare that.
    ASSERT_EQ(frames.size(), steps.size());
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_LE(frames[steps[i - 1]], frames[steps[i]]) << steps[i];
    // The analytics step ends a frame later; the ads and store steps at the end of a frame.
    EXPECT_EQ(frames["QOR Manager Adversitise Init"], frames["QOR Manager Analytics Init"] + 1);
    EXPECT_EQ(frames["QOR Manager IAP 3"], frames["GameManager: QOR ADS Manager Init"] + 1);
    // One second of waiting before the attribution step.
    EXPECT_NEAR(
        static_cast<double>(frames["QOR Manager Attribution Init"] - frames["QOR Manager IAP 3"]),
        60, 2);
    EXPECT_TRUE(local->attribution().started());
    EXPECT_TRUE(engine.neverSleep());
}

// With no store the IAP step has nothing to wait for and is logged in the frame of the ads step,
// instead of one frame later. The one-second wait stays, about 60 frames (58 to 62 pass).
TEST_F(ServiceManagerTest, WithoutAStoreManagerTheChainStillWaitsOneSecond) {
    StartAnalytics();
    const std::vector<std::string> steps = {"GameManager: QOR ADS Manager Init",
                                            "QOR Manager IAP 3", "QOR Manager Attribution Init"};
    LogCapture log;
    MakeServiceManager(false);
    while (engine.time().realtime < 14) {
        engine.Step();
        Track(log, steps);
    }
    ASSERT_EQ(frames.size(), steps.size());
    EXPECT_EQ(frames["QOR Manager IAP 3"], frames["GameManager: QOR ADS Manager Init"]);
    EXPECT_NEAR(
        static_cast<double>(frames["QOR Manager Attribution Init"] - frames["QOR Manager IAP 3"]),
        60, 2);
    EXPECT_EQ(log.Count("IAP TESTING"), 0);
}

TEST_F(ServiceManagerTest, TheNetworkLossAndReturnAreLoggedOnceBeforeTheNextAdEvent) {
    StartAnalytics();
    local->device().SetReachability(Reachability::None);
    MakeServiceManager(false);
    engine.Advance(1);
    std::vector<std::string> events = AdEvents();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "internet_off");
    EXPECT_EQ(events[1], "ad_reward_load");
    local->device().SetReachability(Reachability::Wifi);
    // Two loads after one return: a return logged on each ad event instead of on the change would
    // count 2.
    ads->LoadInterstitial();
    ads->LoadInterstitial();
    events = AdEvents();
    int off = 0, on = 0;
    for (const auto& e : events) off += e == "internet_off", on += e == "internet_on";
    EXPECT_EQ(off, 1);
    EXPECT_EQ(on, 1);
    ASSERT_GE(events.size(), 3u);
    // Third from the end: internet_on at n - 3, followed by the last two events at n - 2 and n -
    // 1, so the return is logged ahead of what the loads log.
    EXPECT_EQ(events[events.size() - 3], "internet_on");
}

// Offline from the launch: the ads start asks to log the loss before the analytics are ready;
// the loss is logged once they are, and its return once, paired.
TEST_F(ServiceManagerTest, ALossAtLaunchIsLoggedOnceTheAnalyticsAreReady) {
    firebase = GameObject::Create("QORFirebaseManager")->AddComponent<QORFirebaseManager>();
    local->device().SetReachability(Reachability::None);
    MakeServiceManager(false);
    // Leaves time for the ads start to ask first and the analytics to become ready after it. The
    // count of 1 shows that the kept loss isn't written twice.
    engine.Advance(25);
    std::vector<std::string> events = AdEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0], "internet_off");
    EXPECT_EQ(std::count(events.begin(), events.end(), "internet_off"), 1);
    local->device().SetReachability(Reachability::Wifi);
    ads->LoadInterstitial();
    ads->LoadInterstitial();
    events = AdEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "internet_off"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "internet_on"), 1);
}

TEST_F(ServiceManagerTest, TheBannerIsRefusedWithNoAds) {
    StartWithRemote({{"enable_banner", "1"}});
    MakeServiceManager(false);
    engine.Advance(1);
    LogCapture log;
    GameGlobalManager::SetIsNoAds(true);
    manager->ShowBanner(BannerPosition::Bottom);
    manager->ShowMrec(BannerPosition::Bottom);
    // The 1111111 line is logged even for a refused banner, the 2222222 line only once the no-ads
    // check has let the call through; together they show where it stopped.
    EXPECT_EQ(log.Count("Show Banner: 1111111: True - True"), 1);
    EXPECT_EQ(log.Count("Show Banner: 2222222"), 0);
    EXPECT_EQ(log.Count("Show Mrec"), 0);
    GameGlobalManager::SetIsNoAds(false);
    manager->ShowBanner(BannerPosition::Bottom);
    EXPECT_EQ(log.Count("Show Banner: 2222222"), 1);
    engine.Advance(2);
    EXPECT_EQ(local->ads().VisibleBanners().size(), 1u);
}

// One pause and whether it ends in an app-open ad. With duration_sleep_game at 30, 20 seconds is
// too short and 31 is enough.
struct PauseCase {
    double seconds;
    bool offered;
};

TEST_F(ServiceManagerTest, APauseLongerThanTheRemoteDurationOffersTheAppOpenAd) {
    StartWithRemote({{"duration_sleep_game", "30"}, {"EnableAppOpenAds", "1"}});
    MakeServiceManager(false);
    GameObject::Create("CheckAppPause")->AddComponent<CheckAppPause>();
    engine.Advance(1);
    for (PauseCase c : {PauseCase{20, false}, PauseCase{31, true}}) {
        SCOPED_TRACE(c.seconds);
        AppOpenAdManager::Instance().LoadAd();
        // An ad has to be ready before each pause, or the missing offer after 20 seconds could
        // come from an empty slot instead of the duration.
        ASSERT_TRUE(RunUntil([] { return AppOpenAdManager::Instance().IsAdAvailable(); }));
        LogCapture log;
        engine.SetApplicationPaused(true);
        engine.PassTime(c.seconds);
        engine.SetApplicationPaused(false);
        EXPECT_EQ(log.Count("Show AOA"), c.offered ? 1 : 0);
        engine.Advance(6);
    }
}

TEST_F(ServiceManagerTest, WithoutInitialisedAnalyticsAResumeOffersNothing) {
    local->remoteConfig().SetServerValues({{"EnableAppOpenAds", "1"}});
    StartAnalytics({{"EnableAppOpenAds", "1"}}, DependencyStatus::Missing);
    MakeServiceManager(false);
    GameObject::Create("CheckAppPause")->AddComponent<CheckAppPause>();
    engine.Advance(1);
    AppOpenAdManager::Instance().LoadAd();
    ASSERT_TRUE(RunUntil([] { return AppOpenAdManager::Instance().IsAdAvailable(); }));
    LogCapture log;
    engine.SetApplicationPaused(true);
    // Twenty times the 30 seconds used above, with an ad loaded and the remote switch on, so
    // neither a short pause nor a missing ad explains the refusal.
    engine.PassTime(600);
    engine.SetApplicationPaused(false);
    EXPECT_EQ(log.Count("Show AOA"), 0);
}

// The consent step on each of the service's answers: how many ads initialisations it starts
// (beside the start chain's own), and what it stores.
struct ConsentCase {
    const char* name;
    bool confirmedBefore;           // "ConfirmCMP" from an earlier launch
    std::optional<bool> regulated;  // the device needs a consent form
    bool failUpdate;
    int initsByTheStep;
};

class ConsentTest : public ServiceManagerTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentTest, AdsInitialisationsAndTheConfirmation) {
    const ConsentCase& c = GetParam();
    StartAnalytics();
    if (c.confirmedBefore) {
        TypedSave::Set("ConfirmCMP", 1);
        local->consent().SetRegulated(false);
    }
    // An empty optional leaves the service as it is: SecondLaunch keeps the false set just above,
    // UpdateError whatever the service starts with.
    if (c.regulated) local->consent().SetRegulated(*c.regulated);
    if (c.failUpdate) local->consent().FailNextUpdate("no connection");
    MakeServiceManager(false);
    engine.Advance(1);
    // The chain's own initialisation has to be done by now; if it came later, it would be counted
    // as the consent step's.
    const int byChain = ads->mediationCount();
    ASSERT_EQ(byChain, 1);
    LogCapture log;
    auto* consent = GameObject::Create("consent")->AddComponent<GoogleMobileAdsConsentController>();
    auto* button = CreateUIObject<Button>("Privacy", nullptr);
    consent->privacyButton = button;
    engine.Advance(6);
    // FirstLaunchNoFormNeeded ends with a count of 3, and 3 - 1 gives its 2; the other cases end
    // at 2, leaving 1.
    EXPECT_EQ(ads->mediationCount() - byChain, c.initsByTheStep);
    EXPECT_TRUE(GameGlobalManager::CmpCanRequestAds());
    // Written on the first allowed completion only; an update error writes nothing.
    EXPECT_EQ(TypedSave::HasKey("ConfirmCMP"), c.confirmedBefore || !c.failUpdate);
    if (c.failUpdate) {
        const auto lines = log.Messages();
        // The line count stands for not found, since no index reaches it; the two ASSERT_LT checks
        // use that before the order is compared.
        size_t failed = lines.size(), message = lines.size();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] == "CanRequestAds: Failed to gather consent with error: no connection")
                failed = i;
            if (lines[i] == "Message: no connection") message = i;
        }
        ASSERT_LT(failed, lines.size());
        ASSERT_LT(message, lines.size());
        EXPECT_LT(failed, message);
    }
    // The form path brings the privacy button up to date; otherwise it is not touched.
    if (c.regulated && *c.regulated)
        EXPECT_EQ(button->interactable(), local->consent().privacyOptionsRequirementStatus() ==
                                              PrivacyOptionsRequirementStatus::Required);
    else
        EXPECT_TRUE(button->interactable());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ConsentTest,
    ::testing::Values(ConsentCase{"SecondLaunch", true, std::nullopt, false, 1},
                      ConsentCase{"FirstLaunchNoFormNeeded", false, false, false, 2},
                      ConsentCase{"FirstLaunchFormConsented", false, true, false, 1},
                      ConsentCase{"UpdateError", false, std::nullopt, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceManagerTest, AFormDismissedWithoutConsentStartsNothing) {
    StartAnalytics();
    local->consent().SetRegulated(true);
    local->consent().SetFormOutcome(ConsentFormOutcome::Dismiss);
    MakeServiceManager(false);
    engine.Advance(1);
    GameObject::Create("consent")->AddComponent<GoogleMobileAdsConsentController>();
    engine.Advance(6);
    // The 1 is the chain's own initialisation. FirstLaunchFormConsented has the same regulated
    // device but doesn't set Dismiss, and there the step adds one more, allows requests and stores
    // ConfirmCMP.
    EXPECT_EQ(ads->mediationCount(), 1);
    EXPECT_FALSE(GameGlobalManager::CmpCanRequestAds());
    EXPECT_FALSE(TypedSave::HasKey("ConfirmCMP"));
}

}  // namespace
