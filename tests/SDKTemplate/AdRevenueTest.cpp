/*
 * Checks where ad revenue ends up: per-format totals in PlayerPrefs, an ad_impression event in
 * analytics and an ad_revenue record in attribution. The fixture starts analytics and builds the
 * ads manager; tests that need attribution also call MakeServiceManager. Additions to the totals
 * wait in a queue that engine.Step drains, so the stores are read both before and after a step.
 * Impressions are fed straight into a LogImpression or come from a simulated rewarded ad.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "AdsFixture.h"
#include "SDKTemplate/AdmobAdsMediation.h"
#include "SDKTemplate/AttributionManager.h"
#include "SDKTemplate/FirebaseAdsRevenueLogger.h"
#include "SDKTemplate/LogImpression.h"
#include "SDKTemplate/QORManager.h"
#include "platform/storage/PlayerPrefs.h"

using namespace platform;

namespace {

class AdRevenueTest : public AdsTest {
protected:
    // Services and configuration must exist before analytics starts, and MakeManager comes last
    // because it already steps the engine.
    void SetUp() override {
        AdsTest::SetUp();
        StartAnalytics();
        MakeManager();
    }

    void MakeServiceManager() {
        GameObject* object = GameObject::Create("QORManager");
        // The component is added while the object is inactive, so hooks that wait for activation
        // run at SetActive(true), before the manager fields below are filled.
        object->SetActive(false);
        manager = object->AddComponent<QORManager>();
        object->SetActive(true);
        manager->adsManager = ads;
        manager->firebaseManager = firebase;
        manager->appFlyerManager = object->AddComponent<AttributionManager>();
        local->attribution().Start();
    }

    // Later matches overwrite earlier ones, so the newest event wins; null when there is none. The
    // pointer refers into `records`, which the next call refills, so do not keep it across calls.
    const AnalyticsRecord* LastEvent(const std::string& name) const {
        records = local->analytics().Records();
        const AnalyticsRecord* found = nullptr;
        for (const auto& r : records)
            if (r.kind == "event" && r.name == name) found = &r;
        return found;
    }

    std::vector<AttributionRecord> Revenues() const {
        std::vector<AttributionRecord> out;
        for (const auto& r : local->attribution().Records())
            if (r.kind == "ad_revenue") out.push_back(r);
        return out;
    }

    // Mutable because the const LastEvent refills it; it owns what the returned pointer refers to.
    mutable std::vector<AnalyticsRecord> records;
    QORManager* manager = nullptr;
};

// Both banner additions must count: 0.5 + 0.25 = 0.75. If each had taken the stored total when it
// was called, the second would leave 0.25.
TEST_F(AdRevenueTest, TwoAdditionsAddUpOnlyOnceTheQueueHasDrained) {
    FirebaseAdsRevenueLogger::SetRewardedRevenue(2);
    FirebaseAdsRevenueLogger::AddBannerRevenue(0.5f);
    FirebaseAdsRevenueLogger::AddBannerRevenue(0.25f);
    FirebaseAdsRevenueLogger::AddInterRevenue(1);
    EXPECT_FALSE(PlayerPrefs::HasKey(FirebaseAdsRevenueLogger::AD_BANNER_REVENUE));
    EXPECT_FALSE(PlayerPrefs::HasKey(FirebaseAdsRevenueLogger::AD_INTER_REVENUE));
    engine.Step();
    // The default of -1 tells a missing key from a stored zero.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("ad_banner_revenue", -1), 0.75f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("ad_inter_revenue", -1), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("ad_rewarded_revenue", -1), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("ad_app_open_revenue"));
    EXPECT_FALSE(PlayerPrefs::HasKey("ad_rewarded_inter_revenue"));
}

// Four threads add 0.5 in 250 rounds each, so 1000 additions make 500. A float holds 0.5 and every
// partial sum exactly, so a difference means a lost addition, not rounding.
TEST_F(AdRevenueTest, AdditionsFromOtherThreadsAreNoneOfThemLost) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 250; ++i) FirebaseAdsRevenueLogger::AddRewardedInterRevenue(0.5f);
        });
    // Joining first makes sure that every addition is queued before the step drains them.
    for (auto& t : threads) t.join();
    EXPECT_FALSE(PlayerPrefs::HasKey("ad_rewarded_inter_revenue"));
    engine.Step();
    EXPECT_FLOAT_EQ(FirebaseAdsRevenueLogger::RewardedInterRevenue(), 500);
}

TEST_F(AdRevenueTest, AnImpressionGoesToAnalyticsOnlyAsNumbersAndToAttributionAsRevenue) {
    MakeServiceManager();
    // Remembers how many records exist already, so the loop further down looks only at those the
    // impression adds.
    const size_t attributionEvents = local->attribution().Records().size();
    LogImpression sink;
    // Above 32 bits, so a narrower integer would show.
    const std::int64_t micros = 5'000'000'000LL;
    sink.OnImpression({micros, "EUR", AdValuePrecision::Estimated}, "reward_video");

    const AnalyticsRecord* event = LastEvent("ad_impression");
    ASSERT_NE(event, nullptr);
    std::vector<std::string> names;
    for (const auto& p : event->params) names.push_back(p.name);
    // The analytics manager puts its first-open day first.
    EXPECT_EQ(names, (std::vector<std::string>{"first_opened_day", "ad_platform", "ad_unit",
                                               "currency", "value"}));
    EXPECT_EQ(std::get<std::string>(event->params[1].value), "admob");
    EXPECT_EQ(std::get<std::string>(event->params[2].value), "reward_video");
    EXPECT_EQ(std::get<std::string>(event->params[3].value), "EUR");
    // Checked first because std::get throws when the variant holds another type.
    ASSERT_TRUE(std::holds_alternative<std::int64_t>(event->params[4].value));
    EXPECT_EQ(std::get<std::int64_t>(event->params[4].value), micros);

    const auto all = local->attribution().Records();
    for (size_t i = attributionEvents; i < all.size(); ++i) EXPECT_NE(all[i].name, "ad_impression");
    const auto revenues = Revenues();
    ASSERT_EQ(revenues.size(), 1u);
    EXPECT_EQ(revenues[0].revenue.monetizationNetwork, "admob");
    EXPECT_EQ(revenues[0].revenue.mediationNetwork, 3);
    EXPECT_DOUBLE_EQ(revenues[0].revenue.revenue, 5'000'000'000.0);
    EXPECT_EQ(revenues[0].revenue.currency, "EUR");
    EXPECT_EQ(revenues[0].revenue.additional, (TextParameters{{"ad_unit", "reward_video"}}));
}

// The first impression finds no service manager, the second finds one without attribution.
// Analytics needs neither, so the event is still there; either impression would satisfy that
// check.
TEST_F(AdRevenueTest, WithoutTheServiceManagerOrItsAttributionNoRevenueIsRecorded) {
    LogImpression sink;
    sink.OnImpression({1'500'000, "USD"}, "banner");
    MakeServiceManager();
    manager->appFlyerManager = nullptr;
    sink.OnImpression({1'500'000, "USD"}, "banner");
    EXPECT_NE(LastEvent("ad_impression"), nullptr);
    EXPECT_TRUE(Revenues().empty());
}

TEST_F(AdRevenueTest, AnAssignedSinkReceivesTheMediationsPaidEventsOnTheMainThread) {
    MakeServiceManager();
    // The client now reports from a worker thread, so the paid event has to cross to the main
    // thread before it is logged.
    local->ads().SetDeliverOnMainThread(false);
    local->ads().SetPaidValue(AdFormat::Rewarded, 1'500'000);
    RunInit();
    LogImpression sink;
    auto* admob = dynamic_cast<AdmobAdsMediation*>(ads->mediation());
    // The sink can only be set on the concrete mediation, and RunInit must have created it by now.
    ASSERT_NE(admob, nullptr);
    admob->SetLogImpression(&sink);
    ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedAvailable(); }));
    ads->ShowRewardedAds("ignored", [](bool) {});
    ASSERT_TRUE(RunUntil([&] { return LastEvent("ad_impression") != nullptr; }));
    EXPECT_EQ(std::get<std::string>(LastEvent("ad_impression")->params[2].value), "reward_video");
    EXPECT_EQ(std::get<std::int64_t>(LastEvent("ad_impression")->params[4].value), 1'500'000);
    ASSERT_EQ(Revenues().size(), 1u);
    // The sink is a local variable, so it is detached before it goes out of scope.
    admob->SetLogImpression(nullptr);
    // The predicate never holds, so the engine simply runs on to the limit of 12 with no sink
    // attached.
    RunUntil([&] { return false; }, 12);
}

}  // namespace
