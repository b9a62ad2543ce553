// A new player's first round: the first pack opened and filed, the pack-opening screen's
// mini-game button straight into the runner, the card steered through a scripted set of gates
// to the finish duel, the victory screen, the claim and the gold counted. The first two tracks
// (the ones a new player can draw) share their layout up to the finish, so the script holds for
// either.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RoundScenario.h"
#include "support/ScenarioRunner.h"

using tallyfold::AnalyticsEvent;
using tallyfold::RecordRoundSteps;
using tallyfold::RoundStep;
using tallyfold::ScenarioRunner;

namespace {

const std::vector<std::string> kScript = {
    // The first pack, bought with the starting gold, opened and filed.
    "wait 3", "tap BuyPack", "tap Common 1", "wait 3", "drag 0.5 0.4 0.5 0.7", "wait 3",
    "tap Card 1", "tap Card 2", "tap Card 3", "tap Card 4", "wait 1", "tap FillAll", "wait 3",
    // The first-round button.
    "tap MiniGame",
    "screen",  // 0 the runner waits for the press
    "tap Start",
    "wait 3.5",  // four size pickups in the centre
    "drag 0.5 0.5 0.9 0.5 0.2",
    "wait 2.5",  // right: the +2 gate
    "screen",    // 1
    "drag 0.5 0.5 0.5 0.5 0.2",
    "wait 2.5",  // centre: the +5 gate
    "drag 0.5 0.5 0.1 0.5 0.2",
    "wait 3.5",  // left: the +3 gate, then two pickups
    "screen",    // 2
    "wait 3.5",
    "screen",  // 3 at the finish: the duel
    "wait 12.5",
    "screen",  // 4 the victory screen
    "wait 5",
    "screen",  // 5 the claim offered
    "tap Claim", "wait 3",
    "screen",  // 6 paid
};

}  // namespace

class RunnerRoundScenario : public ::testing::TestWithParam<int> {};

// Seeds 1 and 2 draw the first and the second track.
INSTANTIATE_TEST_SUITE_P(Tracks, RunnerRoundScenario, ::testing::Values(1, 2));

TEST_P(RunnerRoundScenario, TheFirstRoundIsSteeredThroughItsGatesToTheDuelAndPaysItsGold) {
    ScenarioRunner run;
    run.args = {"--seed", std::to_string(GetParam())};
    std::vector<RoundStep> steps;
    RecordRoundSteps(run, steps, "card_evolution");
    auto r = run.Run(kScript);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(steps.size(), 7u) << r.output;
    EXPECT_EQ(r.Count("not tapped"), 0) << r.output;
    EXPECT_EQ(r.Count("no such target"), 0) << r.output;

    // 0: the runner's own screen, the card at its start, nothing counted yet.
    const RoundStep& waiting = steps[0];
    ASSERT_NE(waiting.screen.FindDialog("CardEvolution"), nullptr) << waiting.screen.Text();
    EXPECT_TRUE(waiting.Notice(GetParam() == 1 ? "runner: Meadow run, waiting for the start press"
                                               : "runner: River bend, waiting for the start press"))
        << waiting.screen.Text();
    EXPECT_TRUE(waiting.screen.HasLabel("Tap to start, then drag to steer"));
    EXPECT_TRUE(waiting.Notice("card: rarity Common, level 1 of 4, stars 10"))
        << waiting.screen.Text();
    EXPECT_TRUE(waiting.Notice("next gates: +2 right in 34 m, -3 left in 34 m, +5 centre in 50 m"))
        << waiting.screen.Text();
    EXPECT_TRUE(waiting.Notice("distance left: 90 m"));
    ASSERT_NE(waiting.Find("minigame_select"), nullptr);
    EXPECT_EQ(waiting.Find("minigame_select")->params.at("game_mode"), "cardevolution");
    EXPECT_EQ(waiting.started, 0);
    EXPECT_EQ(waiting.Find("level_start"), nullptr);

    // 1: four pickups made it Rare; the right-hand +2 gate raised its level.
    EXPECT_TRUE(steps[1].Notice("card: rarity Rare, level 3 of 4, stars 70"))
        << steps[1].screen.Text();
    ASSERT_NE(steps[1].Find("level_start"), nullptr);
    EXPECT_EQ(steps[1].Find("level_start")->params.at("game_mode"), "card_evolution");
    EXPECT_EQ(steps[1].Find("level_start")->params.at("level_id"), "0001");
    EXPECT_EQ(steps[1].started, 1);

    // 2: the +5 gate in the centre (one rarity step, the rest dropped), the +3 on the left,
    // then two pickups on the left: Epic.
    EXPECT_TRUE(steps[2].Notice("card: rarity Epic, level 2 of 4, stars 170"))
        << steps[2].screen.Text();
    EXPECT_TRUE(steps[2].Notice("next gates: none"));

    // 3: the duel at the finish, its stats panel shown.
    EXPECT_TRUE(steps[3].screen.HasLabel("Duel!")) << steps[3].screen.Text();
    EXPECT_TRUE(steps[3].Notice("distance left: 0 m"));
    EXPECT_TRUE(steps[3].Notice("rival: rarity Unique")) << "one step below the winner";

    // 4: a new player's duel is won: the victory screen, the runner level raised.
    ASSERT_NE(steps[4].screen.FindDialog("RewardMiniGameDialog"), nullptr)
        << steps[4].screen.Text();
    EXPECT_EQ(steps[4].screen.FindDialog("CardEvolution"), nullptr) << "the round is gone";
    const AnalyticsEvent* completed = steps[4].Find("level_completed");
    ASSERT_NE(completed, nullptr);
    EXPECT_EQ(completed->params.at("status"), "win");
    EXPECT_EQ(completed->params.at("num_star"), "0");
    EXPECT_EQ(completed->params.at("level_id"), "0001");
    EXPECT_EQ(completed->params.at("game_mode"), "card_evolution");
    EXPECT_EQ(steps[4].ended, 1);
    EXPECT_EQ(steps[4].level, 2);

    // 5, 6: the 3-star gold of the first row, claimed and counted.
    ASSERT_NE(steps[5].screen.FindButton("Claim"), nullptr) << steps[5].screen.Text();
    EXPECT_TRUE(steps[5].screen.HasLabel("12")) << steps[5].screen.Text();
    const AnalyticsEvent* gold = steps[6].Find("resource_change");
    ASSERT_NE(gold, nullptr) << steps[6].screen.Text();
    EXPECT_EQ(gold->params.at("value"), "12");
    EXPECT_EQ(gold->params.at("reason"), "minigame_end");
    EXPECT_EQ(steps[6].gold, 12);
}

// The keys steer one lane at a time; the terminal says where the card runs.
TEST(RunnerRoundScenario, TheKeysSteerTheCardALaneAtATime) {
    ScenarioRunner run;
    auto r =
        run.Run({"wait 3",    "tap BuyPack", "tap Common 1", "wait 3",       "drag 0.5 0.4 0.5 0.7",
                 "wait 3",    "tap Card 1",  "tap Card 2",   "tap Card 3",   "tap Card 4",
                 "wait 1",    "tap FillAll", "wait 3",       "tap MiniGame", "screen",
                 "tap Start", "key right",   "wait 1",       "screen",       "key left",
                 "key left",  "wait 1",      "screen",       "key left",     "wait 1",
                 "screen"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(r.screens.size(), 4u) << r.output;
    auto lane = [&](size_t i) {
        for (const std::string& n : r.screens[i].notices)
            if (n.rfind("lane: ", 0) == 0) return n;
        return std::string("<none>");
    };
    EXPECT_EQ(lane(0), "lane: centre, offset 0.0 of 2.0");
    EXPECT_EQ(lane(1), "lane: right, offset 2.0 of 2.0");
    EXPECT_EQ(lane(2), "lane: left, offset -2.0 of 2.0");
    EXPECT_EQ(lane(3), "lane: left, offset -2.0 of 2.0") << "the left edge holds";
}
