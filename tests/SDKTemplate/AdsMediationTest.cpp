/*
 * Tests AdmobAdsMediation below the ads manager, along with the parsing of its configuration. Two
 * clients are used: the scripted one lets a test decide when the client starts and how a load
 * ends, while the local one answers in simulated time as the engine advances. Loads asked for
 * before the client has started are held back and sent in order afterwards. Unit ids come from the
 * configuration asset, which tests change in place through AdsAsset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "SDKTemplate/AdmobAdsMediation.h"
#include "SDKTemplate/SDKAdsConfigLoader.h"
#include "data/AssetFiles.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

// An ad client whose start and load completions the test runs.
struct ScriptedClient : AdClient {
    struct Load {
        AdFormat format;
        std::string unit;
        // Kept so that the test can finish the load itself, with whatever ad and error it likes.
        LoadCallback done;
    };
    std::function<void()> started;
    std::vector<Load> loads;

    // Stores the callback instead of running it, so the client counts as not started until the
    // test calls started().
    void Initialize(std::function<void()> onStarted) override { started = std::move(onStarted); }
    void SetDeliverOnMainThread(bool) override {}
    void Load(AdFormat format, std::string unitId, AdRequest, LoadCallback done) override {
        loads.push_back({format, std::move(unitId), std::move(done)});
    }
    std::shared_ptr<BannerView> CreateBanner(std::string, AdSize, AdPosition) override {
        // The tests on this client show no banners or native ads, so null is enough.
        return nullptr;
    }
    std::shared_ptr<NativeAdLoader> CreateNativeLoader(std::string) override { return nullptr; }
    AdSize FullWidthAdaptiveBannerSize() const override { return {360, 54}; }
};

class MediationTest : public AdsTest {
protected:
    // Uses the default client and includes Init, but the client starts only some time later, so a
    // load made right after this call waits.
    std::shared_ptr<AdmobAdsMediation> Make() {
        auto m = std::make_shared<AdmobAdsMediation>();
        m->Init();
        return m;
    }
};

TEST_F(MediationTest, LoadsWaitForTheClientStartThenRunInRequestOrder) {
    ScriptedClient client;
    auto m = std::make_shared<AdmobAdsMediation>(client);
    m->Init();
    m->LoadRewardedAds();
    m->LoadInterstitial();
    EXPECT_TRUE(client.loads.empty());
    EXPECT_EQ(m->pendingCount(), 2);

    // Init must have run by now: it is what hands over the callback, and calling an empty
    // std::function throws.
    client.started();
    ASSERT_EQ(client.loads.size(), 2u);
    EXPECT_EQ(client.loads[0].format, AdFormat::Rewarded);
    EXPECT_EQ(client.loads[1].format, AdFormat::Interstitial);
    EXPECT_EQ(m->pendingCount(), 0);
    EXPECT_TRUE(m->isInitialized());

    // Once started, a load goes out at once.
    m->LoadInterstitial();
    EXPECT_EQ(client.loads.size(), 3u);
}

TEST_F(MediationTest, LocalClientSeesNoLoadBeforeItHasStarted) {
    auto m = Make();
    m->LoadRewardedAds();
    m->LoadInterstitial();
    // One frame is not enough for the local client to start, so both loads must still be held
    // back.
    engine.Step();
    EXPECT_TRUE(Requests().empty());
    ASSERT_TRUE(RunUntil([&] { return m->isInitialized(); }));
    EXPECT_EQ(Requests(), (std::vector<std::string>{"rewarded rewarded", "interstitial inter"}));
}

// The first fields are the settings of a case and the last four strings the unit ids expected from
// them.
struct UnitCase {
    const char* name;
    bool testMode;
    bool interstitialOpen;
    std::vector<std::string> rewardedWaterfall;
    std::string interstitial, rewarded, rewardedInterstitial, mrec;
};

// Test mode wins over both the open-app flag and the waterfall: with "w1" listed the rewarded unit
// is still "test-rewarded". Without it, the first waterfall entry replaces the plain rewarded id.
// The rewarded interstitial unit is the same in all four cases.
TEST_F(MediationTest, UnitTable) {
    const std::vector<UnitCase> cases = {
        {"normal", false, false, {}, "inter", "rewarded", "rewarded-inter", "mrec"},
        {"open-app interstitial",
         false,
         true,
         {},
         "inter-open-app",
         "rewarded",
         "rewarded-inter",
         "mrec"},
        {"rewarded waterfall",
         false,
         false,
         {"w1", "w2", "w3"},
         "inter",
         "w1",
         "rewarded-inter",
         "mrec"},
        {"test mode",
         true,
         true,
         {"w1"},
         "test-inter",
         "test-rewarded",
         "rewarded-inter",
         "test-mrec"},
    };
    // One mediation serves every case and Init is not called, so the ids must be worked out from
    // the asset and the flag at each call.
    auto m = std::make_shared<AdmobAdsMediation>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdsAsset().IsTestMode = c.testMode;
        AdsAsset().AndroidAdmobRewardedIdWaterFall = c.rewardedWaterfall;
        m->IsInterstitialOpen = c.interstitialOpen;
        EXPECT_EQ(m->InterstitialAdUnitId(), c.interstitial);
        EXPECT_EQ(m->RewardedAdUnitId(), c.rewarded);
        EXPECT_EQ(m->RewardedInterstitialAdUnitId(), c.rewardedInterstitial);
        EXPECT_EQ(m->MrecAdUnitId(), c.mrec);
    }
}

TEST_F(MediationTest, TheInterstitialUnitIsReadAtEachLoad) {
    auto m = Make();
    // The client has to be running, so that each load goes out while the flag has the value set
    // just before it.
    ASSERT_TRUE(RunUntil([&] { return m->isInitialized(); }));
    m->IsInterstitialOpen = true;
    m->LoadInterstitial();
    m->IsInterstitialOpen = false;
    m->LoadInterstitial();
    EXPECT_EQ(Requests(),
              (std::vector<std::string>{"interstitial inter-open-app", "interstitial inter"}));
}

// The ad becomes available only after the loaded notification has returned, so a listener that
// wants to show it must wait. The single entry also shows that the notification came once.
TEST_F(MediationTest, RewardedIsNotAvailableInsideItsOwnLoadedNotification) {
    auto m = Make();
    std::vector<bool> insideLoaded;
    m->OnRewardedLoaded.Add([&](const std::string& network) {
        EXPECT_EQ(network, "none");
        insideLoaded.push_back(m->IsRewardedAdsAvailable());
    });
    m->LoadRewardedAds();
    ASSERT_TRUE(RunUntil([&] { return m->IsRewardedAdsAvailable(); }));
    EXPECT_EQ(insideLoaded, std::vector<bool>{false});
}

TEST_F(MediationTest, LoadCompletionsWithNeitherAdNorError) {
    ScriptedClient client;
    auto m = std::make_shared<AdmobAdsMediation>(client);
    m->Init();
    client.started();
    int rewardedFailed = 0, interstitialFailed = 0;
    m->OnRewardedLoadFailed.Add([&] { ++rewardedFailed; });
    m->OnInterstitialLoadFailed.Add([&] { ++interstitialFailed; });
    m->LoadRewardedAds();
    m->LoadInterstitial();
    LogCapture log;
    // Finishes both loads by hand with no ad and no error, in the order they were requested:
    // rewarded first, then interstitial.
    client.loads[0].done(nullptr, std::nullopt);
    client.loads[1].done(nullptr, std::nullopt);
    // The rewarded one counts as a failed load; the interstitial one is only logged.
    EXPECT_EQ(rewardedFailed, 1);
    EXPECT_EQ(interstitialFailed, 0);
    EXPECT_TRUE((
        0 < log.Count("Unexpected error: Rewarded load event fired with null ad and null error.")));
    EXPECT_TRUE((
        0 <
        log.Count("Unexpected error: Interstitial load event fired with null ad and null error.")));
}

TEST_F(MediationTest, ShowingARewardedAdThatIsNotHeldReportsADisplayFailure) {
    auto m = Make();
    int failed = 0;
    m->OnRewardedDisplayFailed.Add([&] { ++failed; });
    m->ShowRewardedAds("shop");
    EXPECT_EQ(failed, 1);
    // An interstitial that is not held shows nothing and reports nothing.
    int closed = 0;
    // Despite its name this counts display failures of the interstitial, not closes.
    m->OnInterstitialDisplayFailed.Add([&] { ++closed; });
    m->ShowInterstitial("result");
    EXPECT_EQ(closed, 0);
}

TEST_F(MediationTest, EveryBannerShowRebuildsTheBanner) {
    auto m = Make();
    m->ShowBanner(BannerPosition::Bottom);
    // This copy keeps the old view alive after the mediation replaces it, so the test can still
    // ask whether it was destroyed.
    std::shared_ptr<BannerView> first = m->bannerView();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->unitId(), "banner");
    engine.Advance(2);
    ASSERT_EQ(local->ads().VisibleBanners().size(), 1u);

    m->ShowBanner(BannerPosition::Bottom);
    EXPECT_TRUE(first->IsDestroyed());
    ASSERT_NE(m->bannerView(), first);
    EXPECT_EQ(m->bannerView()->position(), AdPosition::Bottom);
    engine.Advance(2);
    auto shown = local->ads().VisibleBanners();
    // Just one banner is visible after two shows, so the rebuilt view has replaced the first and
    // not joined it.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].position, AdPosition::Bottom);

    // A configured banner unit wins outside test mode; hiding keeps the view built.
    m->BannerId = "banner-config";
    m->ShowBanner(BannerPosition::Top);
    EXPECT_EQ(m->bannerView()->unitId(), "banner-config");
    m->HideBanner();
    EXPECT_FALSE(m->bannerView()->IsDestroyed());
}

// The first show only builds the view; from the second on the old one is destroyed and a message
// logged. The message therefore has to be absent after the first show and present after the
// second.
TEST_F(MediationTest, EveryMrecShowAfterTheFirstRebuildsTheView) {
    auto m = Make();
    LogCapture log;
    m->ShowMrec(BannerPosition::Top);
    std::shared_ptr<BannerView> first = m->mrecView();
    // Already true straight after the call, before any frame has run.
    EXPECT_TRUE(m->isMrecLoaded());
    EXPECT_FALSE((0 < log.Count("Show Mrec: Show Other Ads4444: Top")));
    m->ShowMrec(BannerPosition::Top);
    EXPECT_TRUE((0 < log.Count("Show Mrec: Show Other Ads4444: Top")));
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_NE(m->mrecView(), first);
    EXPECT_EQ(m->mrecView()->size(), AdSize::MediumRectangle());
}

// Each case spoils one field of a valid document and expects a message made of file, field and
// reason. For a list the position is added: in {"a", 1} the second entry is no text, so the
// message names [1].
TEST(AdsConfigTest, BadFieldsNameTheFileAndTheField) {
    struct Case {
        const char* field;
        nlohmann::json value;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"IsTestMode", "yes", "SDKAdsConfigs.json: IsTestMode: not a boolean"},
        {"AndroidAdmobInterstitialId", 7,
         "SDKAdsConfigs.json: AndroidAdmobInterstitialId: not a text"},
        {"AndroidAdmobAppOpenWaterFall", nlohmann::json::array({"a", 1}),
         "SDKAdsConfigs.json: AndroidAdmobAppOpenWaterFall[1]: not a text"},
        {"AndroidAdmobRewardedIdWaterFall", "one",
         "SDKAdsConfigs.json: AndroidAdmobRewardedIdWaterFall: not a list"},
    };
    for (const auto& c : cases) {
        nlohmann::json doc = TestAdsConfig();
        doc[c.field] = c.value;
        try {
            AdsConfig::FromJson(doc, "SDKAdsConfigs.json");
            // Reached only when parsing did not throw; without it an accepted bad value would pass
            // unnoticed.
            ADD_FAILURE() << c.field << " accepted";
        } catch (const AdsConfigError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    nlohmann::json doc = TestAdsConfig();
    // A missing field is an error as well; it is not filled with a default.
    doc.erase("AdmobAppOpenIdTest");
    EXPECT_THROW(AdsConfig::FromJson(doc, "SDKAdsConfigs.json"), AdsConfigError);
}

// Reads the real asset, so it fails if that file no longer parses, has test mode on or has no
// interstitial id. With test mode on, the interstitial, rewarded and MREC units would be the test
// ones.
TEST(AdsConfigTest, TheShippedAssetLoads) {
    nlohmann::json doc = AssetFiles::ReadJson("SDKAdsConfigs.json");
    auto config = AdsConfig::FromJson(doc, "SDKAdsConfigs.json");
    EXPECT_FALSE(config->IsTestMode);
    EXPECT_FALSE(config->AndroidAdmobInterstitialId.empty());
}

}  // namespace
