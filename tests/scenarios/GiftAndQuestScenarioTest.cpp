#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/storage/PreferenceStore.h"
#include "support/ScenarioRunner.h"

using tallyfold::ScenarioRunner;
using tallyfold::ScreenReport;

namespace {

// Stores values in the data directory as an earlier run would have.
void StoreBefore(const ScenarioRunner& run, const std::vector<std::pair<const char*, int>>& ints) {
    platform::StoreOptions options;
    options.dataDir = run.dataDir();
    platform::PreferenceStore store(options);
    for (auto [key, value] : ints) store.SetInt(key, value);
}

bool DialogHasLabel(const ScreenReport& screen, const char* dialog, const std::string& label) {
    const auto* d = screen.FindDialog(dialog);
    if (!d) return false;
    for (const auto& l : d->labels)
        if (l == label) return true;
    return false;
}

int StateValue(const std::string& output, const std::string& key) {
    const std::string line = "  " + key + " ";
    const size_t at = output.rfind(line);
    return at == std::string::npos ? -1 : std::stoi(output.substr(at + line.size()));
}

// A returning player whose runner has just reached level 2 plays on a fixed clock: the gift box
// activates on the home screen, its first gift becomes ready five minutes later, is opened and
// pays when the popup closes. The next day's start counts a second login day, which finishes a
// quest: the home quest button shows its badge until the quest is claimed.
TEST(GiftAndQuestScenario, AGiftBecomesReadyAndPaysThenAQuestBadgeAppears) {
    ScenarioRunner run;
    StoreBefore(run, {{"card_evolution", 2}, {"OnShowBottom", 1}});
    auto r = run.Run({"wait 2", "screen", "wait 300", "screen", "tap GiftBox", "screen", "tap Box1",
                      "wait 4", "tap Close", "wait 2", "screen", "state"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(r.screens.size(), 4u) << r.output;
    EXPECT_TRUE(DialogHasLabel(r.screens[0], "GiftBoxBtnCtrl", "00:04:59")) << r.screens[0].Text();
    const auto* waiting = r.screens[0].FindButton("GiftBox");
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->interactable);

    EXPECT_TRUE(DialogHasLabel(r.screens[1], "GiftBoxBtnCtrl", "Receive")) << r.screens[1].Text();
    EXPECT_TRUE(r.screens[1].FindButton("GiftBox")->interactable);
    EXPECT_TRUE(r.Printed("tapped GiftBox\n"));
    EXPECT_TRUE(DialogHasLabel(r.screens[2], "GiftBoxPanel", "Pick a gift")) << r.screens[2].Text();
    EXPECT_TRUE(DialogHasLabel(r.screens[2], "GiftBoxPanel", "00:10:00"));

    const ScreenReport& after = r.screens[3];
    EXPECT_EQ(after.FindDialog("GiftBoxPanel"), nullptr) << after.Text();
    // The next wait (600 s from the pick) counts down on the button.
    const auto* button = after.FindDialog("GiftBoxBtnCtrl");
    ASSERT_NE(button, nullptr) << after.Text();
    ASSERT_FALSE(button->labels.empty());
    EXPECT_EQ(button->labels[0].rfind("00:09:5", 0), 0u) << after.Text();
    EXPECT_FALSE(after.FindButton("GiftBox")->interactable);
    const int gold = StateValue(r.output, "gold"), gems = StateValue(r.output, "gems");
    EXPECT_GE(gold + gems, 10 + 2);
    EXPECT_LE(gold + gems, 10 + 15);
    EXPECT_TRUE(DialogHasLabel(after, "GoldUI", std::to_string(gold) + " gold"));
    EXPECT_FALSE(DialogHasLabel(after, "HomeUI", "!"));  // no quest finished yet

    // The next day: login day 2 finishes "Log in on day 2".
    run.args = {"--clock", "2026-12-27T09:00:00"};
    r = run.Run({"wait 2", "screen", "tap Quest", "wait 1", "screen", "tap Quest_index_0/Claim",
                 "wait 2", "tap Close", "wait 1", "screen", "state"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(r.screens.size(), 3u) << r.output;
    EXPECT_TRUE(DialogHasLabel(r.screens[0], "HomeUI", "!")) << r.screens[0].Text();
    EXPECT_TRUE(DialogHasLabel(r.screens[1], "QuestDialog", "Log in on day 2"))
        << r.screens[1].Text();
    EXPECT_TRUE(r.Printed("tapped Quest_index_0/Claim\n")) << r.output;
    EXPECT_FALSE(DialogHasLabel(r.screens[2], "HomeUI", "!")) << r.screens[2].Text();
    EXPECT_EQ(StateValue(r.output, "gold"), gold + 10);
    EXPECT_EQ(StateValue(r.output, "login_days"), 2);
}

}  // namespace
