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
// network the ad is on screen for its length and pays when it ends; closed early it pays
// nothing; a network that fills nothing, or never answers, has no ad ready, so nothing is
// shown and nothing paid.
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
        std::vector<std::string> script = {"wait 302",     "tap GiftBox", "tap Box1", "wait 4",
                                           "tap ClaimAll", "wait 1",      "screen"};
        if (p.closeEarly) script.push_back("ad close");
        script.insert(script.end(), {"wait 12", "screen", "state"});
        auto r = run.Run(script);
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        ASSERT_TRUE(r.Printed("tapped ClaimAll\n")) << r.output;
        EXPECT_EQ(r.Printed("notice ad: rewarded \"default\""), p.shown) << r.output;
        // The ad is gone from the screen once it has ended.
        EXPECT_EQ(r.lastScreen().Text().find("notice ad:"), std::string::npos);
        const int total = StateValue(r.output, "gold") + StateValue(r.output, "gems");
        if (p.paid)
            EXPECT_GT(total, 10);
        else
            EXPECT_EQ(total, 10);
    }
}

}  // namespace
