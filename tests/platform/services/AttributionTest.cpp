/*
 * Checks that an attribution event sent before the start is held with the time of sending and
 * reaches the record file once the service starts, ahead of the ad revenue logged after it.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"

using namespace platform;

TEST_F(ServicesTest, AttributionHoldsRecordsUntilItStartsAndWritesOneLineEach) {
    auto& attribution = Services::Attribution();
    RunFor(0.5);
    attribution.SendEvent("level_start", {{"first_opened_day", "05/03/2024"}, {"level_id", "3"}});
    EXPECT_EQ(local->attribution().heldCount(), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / LocalAttribution::kFileName));

    RunFor(0.5);
    attribution.Start();
    EXPECT_TRUE(attribution.started());
    attribution.LogAdRevenue({"localnet", 3, 0.0015, "USD", {{"ad_unit", "banner"}}});

    auto lines = ReadLines(dir / LocalAttribution::kFileName);
    ASSERT_EQ(lines.size(), 2u);
    // The held event keeps t 0.5, the moment of SendEvent, although Start comes only at 1.0.
    EXPECT_EQ(lines[0],
              R"({"t":0.5,"kind":"event","name":"level_start","params":[["first_opened_day",)"
              R"("05/03/2024"],["level_id","3"]]})");
    EXPECT_EQ(lines[1],
              R"({"t":1.0,"kind":"ad_revenue","name":"localnet","params":[["mediation_network",3],)"
              R"(["revenue",0.0015],["currency","USD"],["ad_unit","banner"]]})");
    ASSERT_EQ(local->attribution().Records().size(), 2u);
    EXPECT_EQ(local->attribution().Records()[1].revenue.revenue, 0.0015);
}
