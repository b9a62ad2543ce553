#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/RoundScenario.h"
#include "support/ScenarioRunner.h"

using tallyfold::AnalyticsEvent;
using tallyfold::Execute;
using tallyfold::Program;
using tallyfold::RecordRoundSteps;
using tallyfold::RoundStep;
using tallyfold::ScenarioRunner;
using tallyfold::ScreenReport;
using tallyfold::StartWithRoundsPlayed;

namespace {

// "card N" of every face shown, grouped by face.
std::map<std::string, std::vector<std::string>> Faces(const ScreenReport& screen) {
    std::map<std::string, std::vector<std::string>> out;
    for (const std::string& t : screen.tappables) {
        if (t.rfind("card ", 0) != 0) continue;
        const size_t colon = t.find(": ");
        out[t.substr(colon + 2)].push_back(t.substr(0, colon));
    }
    return out;
}

}  // namespace

// A player with seven rounds started (the memory tile's threshold) and the rest of a fresh
// install buys and files a pack, plays a memory round to the win in the hub, claims the gold
// and buys the next pack with it.
TEST(MemoryRoundScenario, AWonMemoryRoundPaysForTheNextPack) {
    ScenarioRunner run;
    ASSERT_EQ(StartWithRoundsPlayed(run, 7), 0);

    std::vector<RoundStep> steps;
    RecordRoundSteps(run, steps, "mem_card_level");
    std::map<std::string, std::vector<std::string>> faces;
    run.inspect = [&](Program& program) {
        faces = Faces(steps.back().screen);
        Execute(program, "wait 4");
        Execute(program, "screen");  // 5 face down
        for (const auto& [face, cards] : faces) {
            ASSERT_EQ(cards.size(), 2u) << face;
            Execute(program, "tap " + cards[0]);
            Execute(program, "tap " + cards[1]);
            Execute(program, "wait 1.5");
        }
        Execute(program, "wait 2");
        Execute(program, "screen");  // 6 victory
        Execute(program, "wait 5");
        Execute(program, "screen");  // 7 claim shown
        Execute(program, "tap Claim");
        Execute(program, "screen");  // 8 credited
        Execute(program, "wait 3");
        Execute(program, "screen");  // 9 home
        Execute(program, "tap BuyPack");
        Execute(program, "tap Common 2");
        Execute(program, "wait 2");
        Execute(program, "screen");  // 10 the next pack
    };
    auto r = run.Run({
        "wait 2",        "screen",  // 0 home
        "tap BuyPack",   "tap Common 1", "wait 2",     "drag 0.5 0.4 0.5 0.7",
        "wait 3",        "tap Card 1",   "tap Card 2", "tap Card 3",
        "tap Card 4",    "wait 1",       "tap Card 1", "wait 1.5",
        "tap Card 2",    "wait 1.5",     "tap Card 3", "wait 1.5",
        "tap Card 4",    "wait 2",       "screen",  // 1 filed
        "tap MiniGame",  "screen",                  // 2 hub
        "tap Next",      "wait 1",       "screen",  // 3 the memory tile
        "tap MatchPair", "wait 3",       "screen",  // 4 dealt face up
    });
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(steps.size(), 11u) << r.output;
    EXPECT_EQ(r.Count("not tapped"), 0) << r.output;
    EXPECT_EQ(r.Count("no such target"), 0) << r.output;

    EXPECT_NE(steps[0].screen.FindDialog("HomeUI"), nullptr) << steps[0].screen.Text();
    EXPECT_EQ(steps[1].gold, 0) << "the first pack took the ten gold";
    EXPECT_EQ(steps[1].packs, 1);

    const ScreenReport& hub = steps[3].screen;
    ASSERT_NE(hub.FindDialog("MiniGameDialog"), nullptr) << hub.Text();
    ASSERT_NE(hub.FindButton("MatchPair"), nullptr) << hub.Text();
    EXPECT_TRUE(hub.FindButton("MatchPair")->interactable) << "unlocked at seven rounds";
    ASSERT_NE(hub.FindButton("Play"), nullptr);
    EXPECT_TRUE(hub.FindButton("Play")->interactable);

    // The round: the HUD with its countdown and stars, the cards face up by name.
    const RoundStep& dealt = steps[4];
    ASSERT_NE(dealt.screen.FindDialog("GameplayMiniGameDialog"), nullptr) << dealt.screen.Text();
    EXPECT_TRUE(dealt.screen.HasLabel("\u2605"));
    const AnalyticsEvent* select = dealt.Find("minigame_select");
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->params.at("game_mode"), "matchpair");
    EXPECT_EQ(select->params.at("total_num_play"), "7");
    ASSERT_NE(dealt.Find("level_start"), nullptr);
    EXPECT_EQ(dealt.Find("level_start")->params.at("game_mode"), "memorize_card");
    EXPECT_EQ(dealt.started, 8);
    ASSERT_GE(faces.size(), 2u) << dealt.screen.Text();
    for (const std::string& t : steps[5].screen.tappables)
        if (t.rfind("card ", 0) == 0) {
            EXPECT_NE(t.find("face down"), std::string::npos) << t;
        }

    // The win: the victory screen with the stars' gold and its doubled form.
    const RoundStep& victory = steps[6];
    ASSERT_NE(victory.screen.FindDialog("RewardMiniGameDialog"), nullptr) << victory.screen.Text();
    const AnalyticsEvent* completed = victory.Find("level_completed");
    ASSERT_NE(completed, nullptr);
    EXPECT_EQ(completed->params.at("status"), "win");
    EXPECT_EQ(completed->params.at("level_id"), "0001");
    EXPECT_EQ(victory.ended, 1);
    EXPECT_EQ(victory.level, 2);
    const int stars = std::stoi(completed->params.at("num_star"));
    const int amount = stars >= 3 ? 12 : stars == 2 ? 11 : 10;
    EXPECT_TRUE(steps[7].screen.HasLabel(std::to_string(amount))) << steps[7].screen.Text();
    EXPECT_TRUE(steps[7].screen.HasLabel(std::to_string(2 * amount)));
    ASSERT_NE(steps[7].screen.FindButton("Claim"), nullptr) << steps[7].screen.Text();
    ASSERT_NE(steps[7].screen.FindButton("Double"), nullptr);

    // The claim pays at once; the coins land and the round leads home (eight rounds started).
    const AnalyticsEvent* gold = steps[8].Find("resource_change");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->params.at("reason"), "minigame_end");
    EXPECT_EQ(gold->params.at("value"), std::to_string(amount));
    EXPECT_EQ(steps[8].gold, amount);
    EXPECT_NE(steps[9].screen.FindDialog("HomeUI"), nullptr) << steps[9].screen.Text();
    EXPECT_TRUE(steps[9].screen.HasLabel(std::to_string(amount) + " gold")) << "the gold counter";

    // The gold earned buys the next pack.
    EXPECT_EQ(steps[10].packs, 2) << steps[10].screen.Text();
    EXPECT_EQ(steps[10].gold, amount - 10);
    EXPECT_NE(steps[10].Find("card_store_buy_pack_success"), nullptr);
}
