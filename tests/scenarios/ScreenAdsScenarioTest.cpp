#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/storage/PreferenceStore.h"
#include "support/ScenarioRunner.h"

using tallyfold::ScenarioRunner;

namespace {

// The value of the last `state` line of `key` ("" when none was printed).
std::string StateText(const std::string& output, const std::string& key, size_t from = 0) {
    const std::string line = "\n  " + key + " ";
    const size_t at = output.find(line, from);
    if (at == std::string::npos) return "";
    const size_t begin = at + line.size();
    return output.substr(begin, output.find('\n', begin) - begin);
}

// A returning player on the home screen, where the home screen's own ad buttons and native ad
// are: the native ad fills its labels, Arena shows a paced interstitial, Spin a rewarded ad
// that stops the game's time while it is on, and `state` shows the frame rate.
TEST(ScreenAdsScenario, TheHomeScreensAdsAndTheFrameRate) {
    ScenarioRunner run;
    {
        platform::StoreOptions options;
        options.dataDir = run.dataDir();
        platform::PreferenceStore store(options);
        store.SetInt("card_evolution", 2);
        store.SetInt("OnShowBottom", 1);
    }
    run.args = {"--ads", "fill"};
    auto r =
        run.Run({"wait 3", "screen", "state", "tap Arena", "wait 1", "screen", "wait 6", "tap Spin",
                 "wait 1", "screen", "state", "wait 3", "state", "wait 10", "screen", "state"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_GE(r.screens.size(), 4u);
    EXPECT_TRUE(r.screens[0].HasLabel("Tallyfold partner")) << r.output;
    EXPECT_TRUE(r.screens[0].HasLabel("Open"));
    EXPECT_EQ(StateText(r.output, "fps"), "60");
    EXPECT_TRUE(r.Printed("notice ad: interstitial \"home_arena\"")) << r.output;
    EXPECT_TRUE(r.Printed("notice ad: rewarded \"home_spin\"")) << r.output;

    // The game's time stands while the rewarded ad is on and runs again after it.
    const size_t spin = r.output.find("tapped Spin");
    ASSERT_NE(spin, std::string::npos);
    const size_t during = r.output.find("\nstate\n", spin);
    const size_t later = r.output.find("\nstate\n", during + 1);
    const size_t after = r.output.find("\nstate\n", later + 1);
    ASSERT_NE(after, std::string::npos);
    EXPECT_EQ(StateText(r.output, "time", during), StateText(r.output, "time", later));
    EXPECT_NE(StateText(r.output, "time", later), StateText(r.output, "time", after));
    EXPECT_EQ(r.lastScreen().Text().find("notice ad:"), std::string::npos);
}

}  // namespace
