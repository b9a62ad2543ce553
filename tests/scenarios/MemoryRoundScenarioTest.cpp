#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Command.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/ScenarioRunner.h"

using tallyfold::Program;
using tallyfold::ScenarioRunner;
using tallyfold::ScreenReport;

namespace {

struct Event {
    std::string name;
    std::map<std::string, std::string> params;
};

std::vector<Event> ReadEvents(const std::filesystem::path& dataDir) {
    std::vector<Event> out;
    std::ifstream in(dataDir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto record = nlohmann::json::parse(line);
        if (record["kind"] != "event") continue;
        Event e{record["name"].get<std::string>(), {}};
        for (const auto& p : record["params"])
            e.params[p[0].get<std::string>()] =
                p[1].is_string() ? p[1].get<std::string>() : p[1].dump();
        out.push_back(std::move(e));
    }
    return out;
}

// The player's stores and the events logged since the screen before, at a printed screen.
struct Step {
    ScreenReport screen;
    int gold = 0, started = 0, ended = 0, packs = 0, memLevel = 0;
    std::vector<Event> events;
    const Event* Find(const std::string& name) const {
        for (const Event& e : events)
            if (e.name == name) return &e;
        return nullptr;
    }
};

void Record(ScenarioRunner& run, std::vector<Step>& steps) {
    auto seen = std::make_shared<size_t>(0);
    run.onScreen = [&run, &steps, seen](const ScreenReport& screen) {
        using platform::PlayerPrefs;
        Step s{screen,
               PlayerPrefs::GetInt("Gold", 10),
               PlayerPrefs::GetInt("CountPlayMiniGame", 0),
               PlayerPrefs::GetInt("CountPlayMiniGameEnd", 0),
               PlayerPrefs::GetInt("CountCardBought", 0),
               PlayerPrefs::GetInt("mem_card_level", 1),
               {}};
        auto all = ReadEvents(run.dataDir());
        s.events.assign(all.begin() + static_cast<long>(std::min(*seen, all.size())), all.end());
        *seen = all.size();
        steps.push_back(std::move(s));
    };
}

void Execute(Program& program, const std::string& line) {
    tallyfold::ParsedLine parsed = tallyfold::ParseCommandLine(line);
    ASSERT_EQ(parsed.status, tallyfold::ParsedLine::Status::Ok) << line;
    program.Execute(parsed.command);
}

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
    run.inspect = [](Program&) { platform::PlayerPrefs::SetInt("CountPlayMiniGame", 7); };
    ASSERT_EQ(run.Run(std::string_view("wait 1\n")).exitCode, 0);

    std::vector<Step> steps;
    Record(run, steps);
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
    const Step& dealt = steps[4];
    ASSERT_NE(dealt.screen.FindDialog("GameplayMiniGameDialog"), nullptr) << dealt.screen.Text();
    EXPECT_TRUE(dealt.screen.HasLabel("\u2605"));
    const Event* select = dealt.Find("minigame_select");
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
    const Step& victory = steps[6];
    ASSERT_NE(victory.screen.FindDialog("RewardMiniGameDialog"), nullptr) << victory.screen.Text();
    const Event* completed = victory.Find("level_completed");
    ASSERT_NE(completed, nullptr);
    EXPECT_EQ(completed->params.at("status"), "win");
    EXPECT_EQ(completed->params.at("level_id"), "0001");
    EXPECT_EQ(victory.ended, 1);
    EXPECT_EQ(victory.memLevel, 2);
    const int stars = std::stoi(completed->params.at("num_star"));
    const int amount = stars >= 3 ? 12 : stars == 2 ? 11 : 10;
    EXPECT_TRUE(steps[7].screen.HasLabel(std::to_string(amount))) << steps[7].screen.Text();
    EXPECT_TRUE(steps[7].screen.HasLabel(std::to_string(2 * amount)));
    ASSERT_NE(steps[7].screen.FindButton("Claim"), nullptr) << steps[7].screen.Text();
    ASSERT_NE(steps[7].screen.FindButton("Double"), nullptr);

    // The claim pays at once; the coins land and the round leads home (eight rounds started).
    const Event* gold = steps[8].Find("resource_change");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->params.at("reason"), "minigame_end");
    EXPECT_EQ(gold->params.at("value"), std::to_string(amount));
    EXPECT_EQ(steps[8].gold, amount);
    EXPECT_NE(steps[9].screen.FindDialog("HomeUI"), nullptr) << steps[9].screen.Text();
    EXPECT_TRUE(steps[9].screen.HasLabel(std::to_string(amount))) << "the gold counter";

    // The gold earned buys the next pack.
    EXPECT_EQ(steps[10].packs, 2) << steps[10].screen.Text();
    EXPECT_EQ(steps[10].gold, amount - 10);
    EXPECT_NE(steps[10].Find("card_store_buy_pack_success"), nullptr);
}
