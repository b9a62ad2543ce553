#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/AssetFiles.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ScenarioRunner.h"

using tallyfold::ScenarioRunner;
using tallyfold::ScreenReport;

namespace {

// The owned cards as the collection stores them: these table cards at a rarity and star.
std::string Collection(const std::vector<std::pair<std::string, int>>& idsAndStars) {
    std::ifstream in(AssetFiles::Folder() / "DataCardStats.json");
    nlohmann::json table = nlohmann::json::parse(in)["DataStatsBase"];
    nlohmann::json items = nlohmann::json::array();
    for (const auto& [id, star] : idsAndStars)
        for (const auto& row : table)
            if (row["ID"] == id) {
                nlohmann::json card = row;
                card["Star"] = star;
                items.push_back(card);
            }
    return nlohmann::json{{"items", items}}.dump();
}

void StoreBefore(const ScenarioRunner& run, const std::vector<std::pair<const char*, int>>& ints,
                 const std::string& collection) {
    platform::StoreOptions options;
    options.dataDir = run.dataDir();
    platform::PreferenceStore store(options);
    for (auto [key, value] : ints) store.SetInt(key, value);
    store.SetString("C_ListCardsUnlock", collection);
}

int StoreInt(const ScenarioRunner& run, const char* key, int fallback) {
    platform::StoreOptions options;
    options.dataDir = run.dataDir();
    platform::PreferenceStore store(options);
    return store.GetInt(key, fallback);
}

// The analytics events of the run, by name, in order.
std::vector<nlohmann::json> Events(const ScenarioRunner& run, const std::string& name) {
    std::vector<nlohmann::json> out;
    std::ifstream in(run.dataDir() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_object() && record["kind"] == "event" && record["name"] == name)
            out.push_back(record);
    }
    return out;
}

std::string Param(const nlohmann::json& event, const std::string& key) {
    for (const auto& p : event["params"])
        if (p[0] == key) return p[1].is_string() ? p[1].get<std::string>() : p[1].dump();
    return "<absent>";
}

// The player's turns of a battle: pick the last own board card that answers, then attack the
// first opponent board card that answers, then let the exchange and the opponent's turn pass.
std::vector<std::string> Turns(int count) {
    std::vector<std::string> lines;
    for (int t = 0; t < count; ++t) {
        for (int i = 1; i <= 6; ++i) lines.push_back("tap Your card " + std::to_string(i));
        for (int i = 6; i >= 1; --i) lines.push_back("tap Opponent card " + std::to_string(i));
        lines.push_back("wait 9");
    }
    return lines;
}

bool Shows(const ScreenReport& screen, const char* dialog) {
    return screen.FindDialog(dialog) != nullptr;
}

}  // namespace

// A player with five mini-game rounds and a few packs behind them opens the battle lobby from
// the home screen, searches an opponent, fights with the strongest cards, wins, claims the
// reward and is home again.
TEST(BattleScenario, APlayerWinsAFirstBattleClaimsAndIsHome) {
    ScenarioRunner run;
    std::vector<std::pair<std::string, int>> owned = {{"1", 1},  {"2", 1},  {"58", 5}, {"59", 5},
                                                      {"60", 5}, {"61", 5}, {"62", 5}, {"63", 5}};
    StoreBefore(run,
                {{"CountPlayMiniGame", 5},
                 {"CountPlayMiniGameEnd", 5},
                 {"OnShowBottom", 1},
                 {"CountCardBought", 3},
                 {"Gold", 40}},
                Collection(owned));
    std::vector<std::string> script = {"wait 2", "tap PVP",   "screen", "tap Match", "wait 1",
                                       "screen", "tap Fight", "wait 9", "screen"};
    for (auto& line : Turns(14)) script.push_back(line);
    for (const char* line : {"wait 4", "screen", "tap ClaimReward", "wait 4", "screen", "state"})
        script.push_back(line);
    auto r = run.Run(script);
    // The turns try every card, also those gone from the board: those taps are refused.
    ASSERT_EQ(r.exitCode, 3) << r.errors;
    ASSERT_EQ(r.screens.size(), 5u);
    EXPECT_TRUE(Shows(r.screens[0], "LeaderBoardPVPDialog")) << r.screens[0].Text();
    EXPECT_TRUE(r.screens[0].HasLabel("You"));
    EXPECT_TRUE(Shows(r.screens[1], "FindOpponentsPVPDialog")) << r.screens[1].Text();
    // The battle in the terminal: the turn, both boards card by card, both stacks.
    const std::string battle = r.screens[2].Text();
    EXPECT_NE(battle.find("notice battle: your turn"), std::string::npos) << battle;
    EXPECT_NE(battle.find("notice your stack: 3"), std::string::npos) << battle;
    EXPECT_NE(battle.find("notice opponent stack: 3"), std::string::npos) << battle;
    EXPECT_NE(battle.find("tappable Your card 6: "), std::string::npos) << battle;
    EXPECT_NE(battle.find("tappable Opponent card 6: "), std::string::npos) << battle;
    EXPECT_NE(battle.find(" ATK "), std::string::npos) << battle;

    const ScreenReport& result = r.screens[r.screens.size() - 2];
    ASSERT_TRUE(Shows(result, "VictoryPVPDialog")) << result.Text() << r.output;
    const ScreenReport& home = r.screens.back();
    EXPECT_TRUE(Shows(home, "HomeUI")) << home.Text();
    EXPECT_FALSE(Shows(home, "VictoryPVPDialog"));

    EXPECT_EQ(StoreInt(run, "play_pvp", 0), 1);
    EXPECT_EQ(StoreInt(run, "win_pvp", 0), 1);
    EXPECT_EQ(StoreInt(run, "ScorePVP", 0), 15);
    EXPECT_EQ(StoreInt(run, "CountTimePlayBattle", 1), 2);
    EXPECT_EQ(StoreInt(run, "CurrLevelBattlePVP", 15), 16);
    EXPECT_EQ(StoreInt(run, "Gold", 10), 40 + 5);  // score 15: the 5-gold band
    EXPECT_EQ(StoreInt(run, "Gem", 0), 20);

    auto start = Events(run, "pvp_start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(Param(start[0], "level_id"), "0001");
    auto win = Events(run, "pvp_win");
    ASSERT_EQ(win.size(), 1u);
    EXPECT_EQ(Param(win[0], "level_id"), "0001");
    EXPECT_GT(std::stoi(Param(win[0], "time_duration")), 10);
    EXPECT_TRUE(Events(run, "pvp_lose").empty());
    auto resources = Events(run, "resource_change");
    ASSERT_GE(resources.size(), 2u);
    EXPECT_EQ(Param(resources[resources.size() - 2], "reason"), "pvp_victory");
    EXPECT_EQ(Param(resources.back(), "currency_type"), "gold");
    EXPECT_EQ(Param(resources.back(), "value"), "5");
    EXPECT_EQ(Events(run, "pvp_match_screen_click").size(), 1u);
    EXPECT_EQ(Events(run, "pvp_fight_screen_click").size(), 1u);
}

// A weak deck against a stronger opponent's row loses; the claim pays the defeat's gold.
TEST(BattleScenario, AWeakDeckLosesAndTheDefeatPaysItsGold) {
    ScenarioRunner run;
    std::vector<std::pair<std::string, int>> owned = {{"1", 1}, {"3", 1}, {"5", 1},
                                                      {"7", 1}, {"9", 1}, {"12", 1}};
    StoreBefore(run,
                {{"CountPlayMiniGame", 6},
                 {"OnShowBottom", 1},
                 {"CountTimePlayBattle", 7},
                 {"CurrLevelBattlePVP", 21},
                 {"ScorePVP", 90},
                 {"Gold", 40}},
                Collection(owned));
    std::vector<std::string> script = {"wait 2", "tap PVP",   "tap Match",
                                       "wait 1", "tap Fight", "wait 9"};
    for (auto& line : Turns(14)) script.push_back(line);
    for (const char* line : {"wait 4", "screen", "tap ClaimReward", "wait 4", "screen"})
        script.push_back(line);
    auto r = run.Run(script);
    // The turns try every card, also those gone from the board: those taps are refused.
    ASSERT_EQ(r.exitCode, 3) << r.errors;
    ASSERT_GE(r.screens.size(), 2u);
    ASSERT_TRUE(Shows(r.screens[0], "DefeatPVPDialog")) << r.screens[0].Text() << r.output;
    EXPECT_TRUE(Shows(r.screens[1], "HomeUI")) << r.screens[1].Text();
    EXPECT_EQ(StoreInt(run, "play_pvp", 0), 1);
    EXPECT_EQ(StoreInt(run, "win_pvp", 0), 0);
    EXPECT_EQ(StoreInt(run, "ScorePVP", 0), 90);
    EXPECT_EQ(StoreInt(run, "CountTimePlayBattle", 1), 8);
    EXPECT_EQ(StoreInt(run, "CurrLevelBattlePVP", 15), 22);
    EXPECT_EQ(StoreInt(run, "Gold", 10), 40 + 5);
    auto lose = Events(run, "pvp_lose");
    ASSERT_EQ(lose.size(), 1u);
    EXPECT_EQ(Param(lose[0], "level_id"), "0007");
    auto resources = Events(run, "resource_change");
    ASSERT_FALSE(resources.empty());
    EXPECT_EQ(Param(resources.back(), "reason"), "pvp_defeat");
}

// Key "0" over the victory screen (the mode host's debug end) leaves the screen with its one
// claim: the reward is paid once, the match is removed, and the next match is alone on the
// board.
TEST(BattleScenario, TheDebugKeyOnTheVictoryScreenKeepsItsClaimAndTheNextMatchIsAlone) {
    ScenarioRunner run;
    std::vector<std::pair<std::string, int>> owned = {{"1", 1},  {"2", 1},  {"58", 5}, {"59", 5},
                                                      {"60", 5}, {"61", 5}, {"62", 5}, {"63", 5}};
    StoreBefore(run,
                {{"CountPlayMiniGame", 5},
                 {"CountPlayMiniGameEnd", 5},
                 {"OnShowBottom", 1},
                 {"CountCardBought", 3},
                 {"Gold", 40}},
                Collection(owned));
    std::vector<std::string> script = {"wait 2", "tap PVP",   "tap Match",
                                       "wait 1", "tap Fight", "wait 9"};
    for (auto& line : Turns(14)) script.push_back(line);
    for (const char* line :
         {"wait 4", "key 0", "wait 1", "screen", "tap ClaimReward", "wait 4", "screen", "tap PVP",
          "tap Match", "wait 1", "tap Fight", "wait 9", "screen"})
        script.push_back(line);
    auto r = run.Run(script);
    ASSERT_EQ(r.exitCode, 3) << r.errors;  // the turns' taps on cards gone from the board
    ASSERT_EQ(r.screens.size(), 3u) << r.output;
    EXPECT_TRUE(Shows(r.screens[0], "VictoryPVPDialog")) << r.screens[0].Text();
    EXPECT_FALSE(Shows(r.screens[0], "RewardMiniGameDialog")) << r.screens[0].Text();
    EXPECT_TRUE(Shows(r.screens[1], "HomeUI")) << r.screens[1].Text();
    EXPECT_EQ(StoreInt(run, "Gold", 10), 40 + 5);  // the 5-gold band, once
    for (const auto& e : Events(run, "resource_change"))
        EXPECT_NE(Param(e, "reason"), "minigame_end") << e.dump();
    // One match on the board: three cards a side, their stacks of three.
    const ScreenReport& next = r.screens[2];
    int mine = 0, theirs = 0;
    for (const auto& t : next.tappables) {
        mine += t.rfind("Your card ", 0) == 0;
        theirs += t.rfind("Opponent card ", 0) == 0;
    }
    EXPECT_EQ(mine, 3) << next.Text();
    EXPECT_EQ(theirs, 3) << next.Text();
    EXPECT_NE(next.Text().find("notice your stack: 3"), std::string::npos) << next.Text();
}

// A saved player's random inputs once reached the home screen, the album, the shop and the
// settings with a battle still running behind them (its notices and cards listed and taking
// taps): the home table's shelves took taps behind the board. No screen but the battle's own
// may stand over a battle.
TEST(BattleScenario, NoOtherScreenStandsOverARunningBattle) {
    namespace fs = std::filesystem;
    ScenarioRunner run;
    const fs::path fixture = fs::path(TALLYFOLD_SCENARIO_DATA) / "battle-behind-screens";
    fs::create_directories(run.dataDir());
    for (const char* file : {"prefs.sqlite3", "save.sqlite3", "remote_config_active.json"})
        fs::copy_file(fixture / file, run.dataDir() / file);
    std::ifstream in(fixture / "script.txt");
    std::vector<std::string> script;
    for (std::string line; std::getline(in, line);) {
        script.push_back(line);
        script.push_back("screen");
    }
    ASSERT_GT(script.size(), 3000u);
    const std::set<std::string> battleScreens = {"IngamePVPDialog", "VictoryPVPDialog",
                                                 "DefeatPVPDialog", "GoldUI", "GemUI"};
    int battles = 0, behind = 0;
    std::string first;
    run.args = {"--seed", "7"};
    run.onScreen = [&](const ScreenReport& s) {
        const bool battle = std::any_of(s.notices.begin(), s.notices.end(),
                                        [](const auto& n) { return n.rfind("battle: ", 0) == 0; });
        if (!battle) return;
        ++battles;
        for (const std::string& name : s.DialogNames())
            if (!battleScreens.contains(name)) {
                if (behind++ == 0) first = s.Text();
                break;
            }
    };
    auto r = run.Run(script);
    EXPECT_EQ(r.exitCode, 3) << r.errors;  // random inputs: many are refused
    EXPECT_GT(battles, 100) << "the script plays battles";
    EXPECT_EQ(behind, 0) << "first seen:\n" << first;
}
