#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/Services.h"
#include "services/GameGlobalManager.h"
#include "services/QORFirebaseManager.h"
#include "support/ScenarioRunner.h"

using tallyfold::Program;
using tallyfold::ScenarioRunner;

// The program starts the game's services: analytics is ready two seconds in, and the first
// event of the run opens the analytics log of a fresh data directory.
TEST(ServiceStartupScenario, TheProgramStartsAnalyticsAndTheAttributionClient) {
    ScenarioRunner run;
    bool ready = false, attributionStarted = false;
    run.inspect = [&](Program&) {
        ready = QORFirebaseManager::Instance() && QORFirebaseManager::Instance()->inited();
        attributionStarted = platform::Services::Attribution().started();
        GameGlobalManager::LogEventProxy("home_screen_click", {"ui_name", "buy_pack"});
    };
    auto r = run.Run("wait 2\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(attributionStarted);
    EXPECT_NE(r.log.find("QOR Manager FirebaseInit 3"), std::string::npos);

    std::ifstream in(run.dataDir() / "analytics.jsonl");
    // The first record that is not one of the ads manager's own events.
    nlohmann::json record;
    for (std::string line; std::getline(in, line);) {
        record = nlohmann::json::parse(line);
        if (record["kind"] == "run") continue;  // the mark where the run begins
        if (record["name"].get<std::string>().rfind("ad_", 0) != 0) break;
    }
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["name"], "home_screen_click");
    EXPECT_EQ(
        record["params"],
        nlohmann::json::parse(R"([["first_opened_day","26/12/2026"],["ui_name","buy_pack"]])"));
}
