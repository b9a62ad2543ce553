#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/ScenarioRunner.h"

using tallyfold::ScenarioRunner;

namespace {

// From the second launch on an app-open ad is loaded at start; coming back from the
// background after more seconds than the remote "duration_sleep_game" shows it.
TEST(PauseScenario, ALongPauseShowsTheAppOpenAd) {
    ScenarioRunner run;
    auto first = run.Run("wait 2\n");
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    std::ofstream(run.dataDir() / "remote_config.json")
        << R"({"EnableAppOpenAds":"1","duration_sleep_game":"30"})";
    auto r = run.Run({"wait 3", "pause 20", "screen", "pause 40", "screen", "wait 6", "screen"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(r.screens.size(), 3u);
    EXPECT_EQ(r.screens[0].Text().find("notice ad:"), std::string::npos) << r.screens[0].Text();
    EXPECT_NE(r.screens[1].Text().find("notice ad: app_open"), std::string::npos)
        << r.screens[1].Text();
    EXPECT_EQ(r.screens[2].Text().find("notice ad:"), std::string::npos) << r.screens[2].Text();
}

}  // namespace
