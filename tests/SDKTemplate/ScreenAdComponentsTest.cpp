/*
 * Tests the screen components that ask for ads: the banner keeper, the rectangle holder, the
 * interstitial and rewarded triggers, the native widget and its timer holder. Start brings up
 * analytics, the ads manager and the service manager, in that order, and waits for loaded ads; a
 * test then makes a component on an inactive object, fills its fields and enables it. Components
 * meet through the event bus, which announces when full-screen ads begin and end, and through the
 * no-ads state, kept both as a static flag and as a shared variable. Simulated time moves only
 * when a test advances the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"
#include "SDKTemplate/NativeAdItem.h"
#include "SDKTemplate/NativeAdsCtrl.h"
#include "SDKTemplate/QORManager.h"
#include "SDKTemplate/ShowHideBannerController.h"
#include "SDKTemplate/ShowHideMrecController.h"
#include "SDKTemplate/ShowInterstitialController.h"
#include "SDKTemplate/ShowRewardedController.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "services/EventBus.h"
#include "services/GameGlobalManager.h"
#include "services/GlobalVariables.h"
#include "services/OnHideInterOrRewardVideo.h"
#include "services/SDKConstants.h"
#include "services/SDKHelper.h"
#include "services/ServiceStartup.h"

using namespace platform;

namespace {

// Subscribed for exactly its own lifetime, so a listener local to a test leaves nothing behind on
// the bus.
struct HideListener : IEventBusListener<OnHideInterOrRewardVideo> {
    std::vector<std::string> heard;
    HideListener() { EventBus<OnHideInterOrRewardVideo>::Subscribe(*this); }
    ~HideListener() override { EventBus<OnHideInterOrRewardVideo>::Unsubscribe(*this); }
    void OnEventRaised(const OnHideInterOrRewardVideo& n) override {
        // One digit per flag, in the order in game, hide other ads, show rectangle: "111" has all
        // three set, "110" leaves the rectangle out.
        heard.push_back(std::string(n.isInGame ? "1" : "0") + (n.isHideOtherAds ? "1" : "0") +
                        (n.isShowMrec ? "1" : "0"));
    }
};

// A started ads manager with loaded ads, the service manager, the shared no-ads value and
// analytics serving `remote`.
class ScreenAdsTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // The assets must be registered before the load below can find the shared variables by
        // their path.
        ServiceStartup::RegisterAssets();
        variables = Resources::Load<GlobalVariables>(ServiceStartup::kGlobalVariablesPath);
        ASSERT_TRUE(variables && variables->boughtNoAds);
        // The default for these tests; two native tests turn it off after Start to have results
        // delivered on the client's own thread.
        local->ads().SetDeliverOnMainThread(true);
    }
    void TearDown() override {
        // The no-ads flag and the time scale are static, and tests here change both.
        GameGlobalManager::SetIsNoAds(false);
        Time::SetTimeScale(1);
    }

    // As the splash scene does: the service manager's start chain initialises the ads
    // manager (the analytics manager is started here and handed to it afterwards).
    void Start(const std::map<std::string, std::string>& remote = {}) {
        local->remoteConfig().SetServerValues(remote);
        StartAnalytics(remote);
        MakeManager();
        GameObject* object = GameObject::Create("QORManager");
        // Kept inactive until the ads manager is assigned, because activation begins the start
        // chain that initialises it.
        object->SetActive(false);
        manager = object->AddComponent<QORManager>();
        manager->adsManager = ads;
        object->SetActive(true);
        manager->firebaseManager = firebase;
        // Both formats must be loaded before a test goes on, so that a later refusal cannot come
        // merely from a missing ad.
        ASSERT_TRUE(
            RunUntil([&] { return ads->IsRewardedAvailable() && ads->IsInterstitialAvailable(); }));
    }

    // Sets both places that hold the purchase. The flag goes first, so whatever reacts to the
    // variable's change already finds the flag in its new state.
    void SetNoAds(bool owned) {
        GameGlobalManager::SetIsNoAds(owned);
        variables->boughtNoAds->SetValue(owned);
    }

    // Each visible banner as format and position, such as "banner Bottom" or "mrec Bottom".
    // Comparing the whole list also catches one that should have been hidden.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& b : local->ads().VisibleBanners())
            out.push_back(std::string(b.format == AdFormat::Banner ? "banner " : "mrec ") +
                          ToString(b.position));
        return out;
    }

    int EventCount(const std::string& name) const {
        int n = 0;
        for (const auto& r : local->analytics().Records())
            if (r.kind == "event" && r.name == name) ++n;
        return n;
    }

    // A component on a new inactive object, enabled by `Enable`.
    template <class T>
    T* Make(const char* name) {
        GameObject* object = GameObject::Create(name);
        // Inactive from the start, so a test can fill in the component's fields before it is first
        // enabled.
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    GlobalVariables* variables = nullptr;
    QORManager* manager = nullptr;
};

// The banner keeper's area and the banner through enabling, full-screen ends and disabling.
TEST_F(ScreenAdsTest, BannerKeeperAreasFollowNoAdsAndTheEndsOfFullScreenAds) {
    Start();
    auto* keeper = Make<ShowHideBannerController>("keeper");
    RectTransform* area = CreateUIObject("BannerArea", &keeper->transform());
    // 40 is neither the closed height 0 nor the open height 100, so any change by the keeper is
    // visible.
    area->SetSizeDelta({0, 40});
    keeper->bannerArea = area;
    keeper->gameObject().SetActive(true);
    // Not owned: nothing changes on enabling.
    EXPECT_EQ(area->sizeDelta(), Vector2(0, 40));
    EXPECT_TRUE(Shown().empty());

    // An end that has a rectangle to show leaves the banner hidden.
    EventBus<OnHideInterOrRewardVideo>::Publish({true, true, true});
    EXPECT_EQ(area->sizeDelta(), Vector2(0, 40));
    EXPECT_TRUE(Shown().empty());

    // Only the third flag differs from the event before: with no rectangle to show, the keeper
    // opens its area to 100 and asks for the banner.
    EventBus<OnHideInterOrRewardVideo>::Publish({true, true, false});
    EXPECT_EQ(area->sizeDelta(), Vector2(0, 100));
    // The area changes at once, but the banner needs some frames to appear.
    ASSERT_TRUE(RunUntil([&] { return !Shown().empty(); }));
    EXPECT_EQ(Shown(), std::vector<std::string>{"banner Bottom"});

    // A full-screen request hides the banner; the area stays.
    EventBus<OnShowInterOrRewardVideo>::Publish({true});
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(area->sizeDelta(), Vector2(0, 100));

    // Bought: the area closes and the banner stays hidden, even after an end.
    EventBus<OnHideInterOrRewardVideo>::Publish({true, true, false});
    ASSERT_TRUE(RunUntil([&] { return !Shown().empty(); }));
    LogCapture log;
    SetNoAds(true);
    EXPECT_EQ(log.Count("OnBoughtAds: True"), 1);
    EXPECT_EQ(log.Count("Show Banner: Hide baner 44"), 1);
    EXPECT_EQ(area->sizeDelta(), Vector2(0, 0));
    EXPECT_TRUE(Shown().empty());
    EventBus<OnHideInterOrRewardVideo>::Publish({true, true, false});
    // Gives a banner requested by mistake the time to appear before the screen is checked.
    engine.Advance(2);
    EXPECT_EQ(area->sizeDelta(), Vector2(0, 0));
    EXPECT_TRUE(Shown().empty());

    // Disabled: listens to nothing any more.
    keeper->gameObject().SetActive(false);
    EXPECT_EQ(log.Count("Show Banner: Hide baner 33"), 1);
    // Taken after the keeper was disabled, so the 0 expected below shows that its subscription is
    // gone.
    const int before = EventBus<OnHideInterOrRewardVideo>::ListenerCount();
    SetNoAds(false);
    // The text matches both True and False, so the count would be 2 if the disabled keeper had
    // still heard the second change.
    EXPECT_EQ(log.Count("OnBoughtAds"), 1);
    EXPECT_EQ(before, 0);
}

TEST_F(ScreenAdsTest, BannerKeeperEnabledWithNoAdsOwnedClosesItsAreaAtOnce) {
    Start();
    // Owned before the keeper exists, so no change event will tell it; it has to read the state
    // when it is enabled.
    SetNoAds(true);
    auto* keeper = Make<ShowHideBannerController>("keeper");
    RectTransform* area = CreateUIObject("BannerArea", &keeper->transform());
    // Starts open, so that closing can be seen.
    area->SetSizeDelta({0, 100});
    keeper->bannerArea = area;
    keeper->gameObject().SetActive(true);
    EXPECT_EQ(area->sizeDelta(), Vector2(0, 0));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ScreenAdsTest, MrecHolderShowsWhileEnabledAndGivesTheBannerBack) {
    Start();
    auto* holder = Make<ShowHideMrecController>("mrec");
    // With this set, disabling the holder asks for the banner in place of the rectangle.
    holder->isShowBanner = true;
    holder->gameObject().SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return !Shown().empty(); }));
    EXPECT_EQ(Shown(), std::vector<std::string>{"mrec Bottom"});
    holder->gameObject().SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return Shown() == std::vector<std::string>{"banner Bottom"}; }));

    // Buying no-ads hides the rectangle and, with no-ads owned, brings no banner back.
    manager->HideBanner();
    holder->gameObject().SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return !Shown().empty(); }));
    SetNoAds(true);
    engine.Advance(2);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ScreenAdsTest, InterstitialTriggerRefusedByItsPacingFinishesAtOnce) {
    Start({{"interstitial_interval_seconds", "60"}});
    // Shown 30 s ago with an interval of 60 s: 30 s are still missing, so the request is refused.
    SDKHelper::SetDateTime(SDKConstants::PREF_INTERSTITIAL_LAST_SHOWN,
                           Clock::Now().AddSeconds(-30));
    auto* trigger = Make<ShowInterstitialController>("inter");
    int finished = 0;
    trigger->onFinished.AddListener([&] { ++finished; });
    HideListener hides;
    trigger->Show();
    EXPECT_EQ(finished, 1);
    // The end event is published even though no ad was shown, so components that hid something for
    // the ad still get their signal.
    EXPECT_EQ(hides.heard, std::vector<std::string>{"111"});
    EXPECT_EQ(EventCount("ad_interstitial_show"), 0);
    EXPECT_FALSE(local->ads().Showing());

    // No-ads refuses too; so does a missing interstitial.
    SDKHelper::SetDateTime(SDKConstants::PREF_INTERSTITIAL_LAST_SHOWN, Clock::Now().AddDays(-1));
    // The last show was just moved a day back, so pacing allows the request and the no-ads flag is
    // the reason for the refusal.
    GameGlobalManager::SetIsNoAds(true);
    trigger->Show();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(EventCount("ad_interstitial_show"), 0);
}

TEST_F(ScreenAdsTest, InterstitialTriggerShowsLogsStampsAndKeepsTheBannerHidden) {
    Start({{"interstitial_interval_seconds", "60"}});
    // 61 s ago is one second past the 60 s interval, so this request passes.
    SDKHelper::SetDateTime(SDKConstants::PREF_INTERSTITIAL_LAST_SHOWN,
                           Clock::Now().AddSeconds(-61));
    // The keeper is here because it reacts to the end of the ad. The event's third flag is set, so
    // it must not bring the banner back.
    auto* keeper = Make<ShowHideBannerController>("keeper");
    keeper->gameObject().SetActive(true);
    auto* trigger = Make<ShowInterstitialController>("inter");
    // Two separate labels: gameState is logged as the event's position, while the placement
    // travels with the ad itself.
    trigger->gameState = "hub";
    trigger->SetPlacement("hub_arena");
    int finished = 0;
    trigger->onFinished.AddListener([&] { ++finished; });
    HideListener hides;
    trigger->Show();
    EXPECT_EQ(EventCount("ad_interstitial_show"), 1);
    EXPECT_EQ(Param("ad_interstitial_show", "position"), "hub");
    ASSERT_TRUE(RunUntil([&] { return local->ads().Showing().has_value(); }));
    EXPECT_EQ(local->ads().Showing()->placement, "hub_arena");
    // The finish belongs to the end of the ad and must not run while it is on screen.
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(RunUntil([&] { return finished == 1; }));
    EXPECT_EQ(hides.heard, std::vector<std::string>{"111"});
    // If no stamp were stored, the default date would come back and the difference would be
    // enormous.
    const double sinceStamp =
        (Clock::Now() -
         SDKHelper::GetDateTime(SDKConstants::PREF_INTERSTITIAL_LAST_SHOWN, DateTime{}))
            .TotalSeconds();
    // The 61-second-old stamp has been replaced, so the interval counts anew from this ad.
    EXPECT_LT(sinceStamp, 1);
    engine.Advance(2);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ScreenAdsTest, RewardedTriggerOfflineRaisesOnlyNotAvailable) {
    Start();
    // Cut off only after Start has loaded a rewarded ad, so the refusal comes from the connection
    // and not from a missing ad.
    local->device().SetReachability(Reachability::None);
    auto* trigger = Make<ShowRewardedController>("rewarded");
    std::vector<std::string> raised;
    trigger->onRewardedAdsNotAvailable.AddListener([&] { raised.push_back("not available"); });
    trigger->onRewardedAdsStart.AddListener([&] { raised.push_back("start"); });
    trigger->Show();
    EXPECT_EQ(raised, std::vector<std::string>{"not available"});
    // The refusal comes before any side effect: time keeps running, no show event is logged and no
    // stamp is written.
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(EventCount("ad_reward_show"), 0);
    EXPECT_FALSE(SDKHelper::GetDateTime(SDKConstants::PREF_INTERSTITIAL_LAST_SHOWN, DateTime{}) !=
                 DateTime{});
}

TEST_F(ScreenAdsTest, RewardedTriggerStopsTimeDuringTheAdAndRestoresIt) {
    Start();
    // Neither 0 nor 1, so restoring the saved scale can be told apart from simply resetting it to
    // 1.
    Time::SetTimeScale(0.5f);
    auto* trigger = Make<ShowRewardedController>("rewarded");
    trigger->placement = "hub_spin";
    std::vector<std::string> raised;
    trigger->onRewardedAdsStart.AddListener([&] { raised.push_back("start"); });
    trigger->onRewardedAdsClose.AddListener(
        [&](bool earned) { raised.push_back(earned ? "earned" : "not earned"); });
    trigger->Show();
    EXPECT_EQ(raised, std::vector<std::string>{"start"});
    // Time stops within Show itself, without waiting for the ad to appear.
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FLOAT_EQ(trigger->lastTimescale, 0.5f);
    EXPECT_EQ(EventCount("ad_reward_show"), 1);
    // A rewarded ad writes the interstitial stamp too, so it also holds back the next
    // interstitial.
    EXPECT_LT((Clock::Now() -
               SDKHelper::GetDateTime(SDKConstants::PREF_INTERSTITIAL_LAST_SHOWN, DateTime{}))
                  .TotalSeconds(),
              1);
    const float gameTime = Time::time();
    // Five seconds of engine time pass while the game clock stands still. The ad must run on
    // unscaled time, or it could never end and restore the scale.
    engine.Advance(5);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Time::time(), gameTime);
    ASSERT_TRUE(RunUntil([&] { return raised.size() == 2; }));
    EXPECT_EQ(raised.back(), "earned");
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(ScreenAdsTest, RewardedTriggerRestoresTimeWhenTheAdFailsOrTheTriggerIsGone) {
    Start();
    local->ads().ScriptShow(AdFormat::Rewarded, ShowOutcome::FailToShow());
    auto* trigger = Make<ShowRewardedController>("rewarded");
    int failed = 0;
    trigger->onRewardedAdsFailedToShow.AddListener([&] { ++failed; });
    trigger->Show();
    // Time is already stopped here because the failure is reported only later, so that path has to
    // restore it as well.
    EXPECT_EQ(Time::timeScale(), 0);
    ASSERT_TRUE(RunUntil([&] { return failed == 1; }));
    EXPECT_EQ(Time::timeScale(), 1);

    // The failed show used up its ad; the second part needs a new one.
    ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedAvailable(); }));
    trigger->Show();
    EXPECT_EQ(Time::timeScale(), 0);
    // The trigger that saved the old scale is destroyed while its ad is still running. The scale
    // must come back all the same, or the game would stay frozen.
    Destroy(&trigger->gameObject());
    ASSERT_TRUE(RunUntil([&] { return Time::timeScale() == 1; }, 30));
}

// The native widget with its labels, pictures and ad-choices logo.
class NativeAdTest : public ScreenAdsTest {
protected:
    // Returns an inactive widget with every part attached as its child, so that deactivating the
    // widget hides them together.
    NativeAdItem* MakeWidget() {
        auto* item = Make<NativeAdItem>("native");
        item->id = "native-unit";
        Transform& t = item->transform();
        item->AdHeadline = CreateUIObject<Text>("Headline", &t);
        item->AdDescription = CreateUIObject<Text>("Body", &t);
        item->adButtonText = CreateUIObject<Text>("Action", &t);
        item->AdIconTexture = CreateUIObject<RawImage>("Icon", &t);
        item->AdChoices = CreateUIObject<RawImage>("AdChoices", &t);
        // Marks the state before any ad, so a test can tell a label left alone from one that was
        // filled or cleared.
        item->AdHeadline->SetText("scene text");
        return item;
    }
    // Requests for one unit only, which shows whether the widget used its own id or the test unit.
    int NativeRequests(const std::string& unit) const {
        int n = 0;
        for (const auto& r : local->ads().Requests())
            if (r.format == AdFormat::Native && r.unitId == unit) ++n;
        return n;
    }
};

TEST_F(NativeAdTest, ALoadedAdFillsTheWidgetAndCutsALongHeadlineInCharacters) {
    Start();
    NativeAdContent content;
    // 45 characters, the first 30 of them two bytes each.
    content.headline = "";
    // 30 of these take 60 bytes, and the 15 letters below bring the text to 75 bytes but 45
    // characters. Cutting at 30 bytes would keep only 15 of them.
    for (int i = 0; i < 30; ++i) content.headline += "\xC3\xA9";  // é
    content.headline += "fifteen letters";
    local->ads().SetNativeContent(content);
    NativeAdItem* item = MakeWidget();
    item->gameObject().SetActive(true);
    // The request goes out on enabling, before any frame has run.
    EXPECT_EQ(NativeRequests("native-unit"), 1);
    ASSERT_TRUE(RunUntil([&] { return item->nativeAd != nullptr; }));
    std::string cut;
    for (int i = 0; i < 30; ++i) cut += "\xC3\xA9";
    EXPECT_EQ(item->AdHeadline->text(), cut + "...");
    EXPECT_EQ(item->AdDescription->text(), content.body);
    EXPECT_EQ(item->adButtonText->text(), content.callToAction);
    ASSERT_NE(item->AdIconTexture->texture(), nullptr);
    EXPECT_TRUE(item->AdChoices->gameObject().activeSelf());

    // Both sides of the limit: 30 characters stay as they are, while 31 are cut to 30 plus three
    // dots, so the shown text can be 33 long.
    EXPECT_EQ(NativeAdItem::ShownHeadline(std::string(30, 'a')), std::string(30, 'a'));
    EXPECT_EQ(NativeAdItem::ShownHeadline(std::string(31, 'a')), std::string(30, 'a') + "...");
}

TEST_F(NativeAdTest, TestModeUsesTheTestUnitAndHidesTheAdChoicesLogo) {
    Start();
    // Set before the widget is enabled, since it picks its unit at that moment.
    AdsAsset().IsTestMode = true;
    NativeAdItem* item = MakeWidget();
    item->gameObject().SetActive(true);
    EXPECT_EQ(NativeRequests("test-native"), 1);
    ASSERT_TRUE(RunUntil([&] { return item->nativeAd != nullptr; }));
    EXPECT_FALSE(item->AdChoices->gameObject().activeSelf());
    AdsAsset().IsTestMode = false;
}

TEST_F(NativeAdTest, NoAdsDeactivatesTheWidgetAndAFailedLoadKeepsTheSceneText) {
    Start();
    SetNoAds(true);
    NativeAdItem* item = MakeWidget();
    item->gameObject().SetActive(true);
    // The widget switches itself off while being enabled and sends no request, so no impression is
    // spent on a player who owns no-ads.
    EXPECT_FALSE(item->gameObject().activeSelf());
    EXPECT_EQ(NativeRequests("native-unit"), 0);

    SetNoAds(false);
    local->ads().ScriptLoad(AdFormat::Native, LoadOutcome::Failed(AdError::kNoFill));
    LogCapture log;
    // The same widget can be enabled again once no-ads is gone, and it then makes its first
    // request.
    item->gameObject().SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return log.Count("Native ad failed to load: ") == 1; }));
    // A failed load leaves the labels untouched and the widget active.
    EXPECT_EQ(item->AdHeadline->text(), "scene text");

    // Bought while shown: the widget goes.
    SetNoAds(true);
    EXPECT_FALSE(item->gameObject().activeSelf());
}

TEST_F(NativeAdTest, ALoadDeliveredOnTheClientsThreadFillsTheWidgetOnTheMainThread) {
    Start();
    // From here the result arrives on another thread, so the widget has to pass it to the main
    // thread before touching its labels.
    local->ads().SetDeliverOnMainThread(false);
    NativeAdItem* item = MakeWidget();
    item->gameObject().SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return item->nativeAd != nullptr; }));
    // No content was scripted, so the client delivers its default.
    EXPECT_EQ(item->AdHeadline->text(), NativeAdContent{}.headline);
}

TEST_F(NativeAdTest, ALateLoadOfADestroyedWidgetReachesNothing) {
    Start();
    local->ads().SetDeliverOnMainThread(false);
    NativeAdItem* item = MakeWidget();
    item->gameObject().SetActive(true);
    // Destroyed while the load is still under way; the result comes in during the three seconds
    // below.
    Destroy(&item->gameObject());
    engine.Advance(3);
    // There is no value to compare: the test passes if the late result arrives without reaching
    // the destroyed widget.
    SUCCEED();
}

TEST_F(ScreenAdsTest, NativeTimerHolderCopiesTheInterstitialSpan) {
    // Made before Start, with no ads manager or analytics running, so the holder keeps 90.
    auto* before = Make<NativeAdsCtrl>("native-ctrl");
    before->gameObject().SetActive(true);
    engine.Step();
    EXPECT_EQ(before->timeShowInter, 90);
    Start();
    auto* holder = Make<NativeAdsCtrl>("native-ctrl");
    holder->gameObject().SetActive(true);
    // The span is read by the time the first frame has run, so the step has to come before the
    // checks.
    engine.Step();
    EXPECT_EQ(holder->timeShowInter, static_cast<float>(firebase->GetTimeSpanInterAds()));
    // The running time begins at the full span.
    EXPECT_EQ(holder->currTimeShow, holder->timeShowInter);
}

}  // namespace
