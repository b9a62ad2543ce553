#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/storage/PreferenceStore.h"
#include "support/ScenarioRunner.h"

using tallyfold::ScenarioRunner;

namespace {

void StoreBefore(const ScenarioRunner& run, const std::vector<std::pair<const char*, int>>& ints) {
    platform::StoreOptions options;
    options.dataDir = run.dataDir();
    platform::PreferenceStore store(options);
    for (auto [key, value] : ints) store.SetInt(key, value);
}

int StateValue(const std::string& output, const std::string& key) {
    const std::string line = "  " + key + " ";
    const size_t at = output.rfind(line);
    return at == std::string::npos ? -1 : std::stoi(output.substr(at + line.size()));
}

struct AdPath {
    const char* name;
    const char* ads;  // the --ads option
    bool closeEarly;  // the viewer closes the ad before it ends
    bool shown;       // the ad is on screen
    bool paid;        // the gift box's "claim all" pays
};

// The gift box's "claim all" asks for a rewarded ad through the ads manager: with a filling
// network the ad is on screen for its length and pays the other two gifts when it ends (the
// picked one is paid at the pick); closed early it pays nothing; a network that fills nothing, or
// never answers, has no ad ready, so nothing is shown and nothing paid.
TEST(AdsScenario, TheRewardedAdOfTheGiftBoxOnEachNetworkAnswer) {
    const std::vector<AdPath> paths = {
        {"fill", "fill", false, true, true},
        {"fill, closed early", "fill", true, true, false},
        {"no fill", "nofill", false, false, false},
        {"no answer", "none", false, false, false},
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(p.name);
        ScenarioRunner run;
        StoreBefore(run, {{"card_evolution", 2}, {"OnShowBottom", 1}});
        run.args = {"--ads", p.ads};
        std::vector<std::string> script = {"wait 302", "tap GiftBox",  "tap Box1", "wait 4",
                                           "state",    "tap ClaimAll", "wait 1",   "screen"};
        if (p.closeEarly) script.push_back("ad close");
        script.insert(script.end(), {"wait 12", "screen", "state"});
        auto r = run.Run(script);
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        // Where the ad comes after the tap's settle, the tap is told to have changed nothing yet.
        ASSERT_TRUE(r.Printed("tapped ClaimAll")) << r.output;
        EXPECT_EQ(r.Printed("notice ad: rewarded \"default\""), p.shown) << r.output;
        // The ad is gone from the screen once it has ended.
        EXPECT_EQ(r.lastScreen().Text().find("notice ad:"), std::string::npos);
        // The pick paid the picked gift; the ad pays the other two.
        const std::string afterPick = r.output.substr(0, r.output.find("tapped ClaimAll"));
        const int picked = StateValue(afterPick, "gold") + StateValue(afterPick, "gems");
        EXPECT_GT(picked, 10);
        const int total = StateValue(r.output, "gold") + StateValue(r.output, "gems");
        if (p.paid)
            EXPECT_GT(total, picked);
        else
            EXPECT_EQ(total, picked);
    }
}

// A full-screen ad covers the game: while the gift box's rewarded ad shows, taps, presses,
// drags and keys are refused with a message naming the ad, so the panel under it stays open
// and the watched ad pays; once the ad has closed, input reaches the game again.
TEST(AdsScenario, InputIsRefusedWhileAFullScreenAdShows) {
    ScenarioRunner run;
    StoreBefore(run, {{"card_evolution", 2}, {"OnShowBottom", 1}});
    auto r = run.Run({"wait 302", "tap GiftBox", "tap Box1", "wait 4", "tap ClaimAll", "wait 1",
                      "tap Close", "press 0.5 0.5", "release 0.5 0.5", "drag 0.1 0.1 0.9 0.9",
                      "key 0", "wait 12", "screen", "state"});
    ASSERT_EQ(r.exitCode, 3) << r.errors;
    EXPECT_EQ(r.Count("not done: the rewarded ad \"default\" covers the game ("), 5) << r.output;
    EXPECT_NE(r.errors.find("the first, at line 7: not done: the rewarded ad"), std::string::npos)
        << r.errors;
    EXPECT_EQ(r.lastScreen().Text().find("notice ad:"), std::string::npos);
    EXPECT_GT(StateValue(r.output, "gold") + StateValue(r.output, "gems"), 10) << "the ad paid";
}

}  // namespace
