#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ScenarioRunner.h"
#include "support/TestStores.h"

using tallyfold::ScenarioRunner;

namespace {

struct Logged {
    double t = 0;
    std::string name;
};

std::vector<Logged> Events(const ScenarioRunner& run) {
    std::vector<Logged> out;
    std::ifstream in(run.dataDir() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_object() && record["kind"] == "event")
            out.push_back({record["t"].get<double>(), record["name"].get<std::string>()});
    }
    return out;
}

std::vector<double> Times(const std::vector<Logged>& events, const std::string& name) {
    std::vector<double> out;
    for (const Logged& e : events)
        if (e.name == name) out.push_back(e.t);
    return out;
}

}  // namespace

// A launch without network: the loss is logged once (before any ad event, though the
// analytics are not ready when the ads first ask), every failed ad load is tried again 10 s
// later, the Spin button's rewarded ad is refused with its toast; the network's return is
// logged once, at the next ad event.
TEST(OfflineScenario, AnOfflineLaunchLogsTheLossRetriesEveryTenSecondsAndRefusesRewardedAds) {
    ScenarioRunner run;
    SeedReturningPlayer(run.dataDir());
    run.args = {"--offline"};
    auto r =
        run.Run({"wait 3", "tap Spin", "screen", "wait 40", "network on", "wait 15", "screen"});
    ASSERT_EQ(r.exitCode, 0) << r.errors << r.output;
    EXPECT_TRUE(r.Printed("network on\n"));
    ASSERT_EQ(r.screens.size(), 2u);
    EXPECT_TRUE(r.screens[0].HasLabel("No video available right now!")) << r.screens[0].Text();
    EXPECT_FALSE(r.Printed("notice ad:")) << "no ad shown offline";

    const std::vector<Logged> events = Events(run);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(Times(events, "internet_off").size(), 1u);
    EXPECT_EQ(events.front().name, "internet_off") << "logged before the first ad event";
    const std::vector<double> on = Times(events, "internet_on");
    ASSERT_EQ(on.size(), 1u);
    EXPECT_GT(on[0], 43);  // at the first ad event after the network came back

    // Offline, each failed load is tried again 10 s after its failure.
    const std::vector<double> loads = Times(events, "ad_reward_load");
    const std::vector<double> failures = Times(events, "ad_reward_load_failed");
    int retried = 0;
    for (double failed : failures) {
        if (failed > 40) break;
        const bool again = std::any_of(loads.begin(), loads.end(), [failed](double load) {
            return std::abs(load - (failed + 10)) < 0.02;
        });
        EXPECT_TRUE(again) << "no retry 10 s after the failure at " << failed;
        retried += again;
    }
    EXPECT_GE(retried, 3);
}

// The option and the command are in the program's help.
TEST(OfflineScenario, TheHelpNamesTheOptionAndTheCommand) {
    ScenarioRunner run;
    run.args = {"--help"};
    auto help = run.Run("");
    EXPECT_NE(help.output.find("--offline"), std::string::npos) << help.output;
    run.args = {};
    auto commands = run.Run("help\n");
    EXPECT_NE(commands.output.find("network on|off"), std::string::npos) << commands.output;
    auto bad = run.Run("network maybe\n");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.errors.find("network takes one word: network on|off"), std::string::npos);
}
