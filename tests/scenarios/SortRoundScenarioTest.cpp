#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/storage/PlayerPrefs.h"
#include "support/RoundScenario.h"
#include "support/ScenarioRunner.h"
#include "support/SortSolver.h"

using tallyfold::AnalyticsEvent;
using tallyfold::Execute;
using tallyfold::FindEvent;
using tallyfold::Program;
using tallyfold::ReadEvents;
using tallyfold::ScenarioRunner;
using tallyfold::ScreenReport;
using tallyfold::StartWithRoundsPlayed;

namespace {

using Solver = tallyfold::SortSolver<std::string>;  // by class name
using Table = Solver::Table;

// The holders as the screen lists them: "holder N: Fire Fire Music" or "holder N: empty".
Table Holders(const ScreenReport& screen) {
    Table out;
    for (const std::string& t : screen.tappables) {
        if (t.rfind("holder ", 0) != 0) continue;
        std::istringstream words(t.substr(t.find(": ") + 2));
        std::vector<std::string> stack;
        for (std::string w; words >> w;)
            if (w != "empty" && w != "(lifted)") stack.push_back(w);
        out.push_back(stack);
    }
    return out;
}

}  // namespace

// A player with nine rounds started (the sort tile's threshold) opens the sort puzzle from the
// hub, reads the holders off the screen, plays the table to the win by tapping holders by
// name, and claims the gold.
TEST(SortRoundScenario, APlayerSortsTheTableByTappingHoldersAndIsPaid) {
    ScenarioRunner run;
    ASSERT_EQ(StartWithRoundsPlayed(run, 9), 0);

    std::vector<ScreenReport> screens;
    run.onScreen = [&](const ScreenReport& s) { screens.push_back(s); };
    Table start, lifted, afterMove;
    std::vector<Solver::Move> solution;
    bool solved = false;
    int level = 0, ended = 0, gold = 0, goldBefore = 0;
    run.inspect = [&](Program& program) {
        start = Holders(screens.back());
        Solver solver(Solver::CountCopies(start), 200000, 300);
        solved = solver.Solve(start);
        if (!solved) return;
        solution = solver.moves;
        goldBefore = platform::PlayerPrefs::GetInt("Gold", 10);
        for (size_t i = 0; i < solution.size(); ++i) {
            const Solver::Move& m = solution[i];
            Execute(program, "tap holder " + std::to_string(m.from + 1));
            if (i == 0) {
                Execute(program, "screen");
                lifted = Holders(screens.back());
            }
            Execute(program, "tap holder " + std::to_string(m.to + 1));
            // Landing; a break-away keeps the holder busy for twice its run of 50 ms steps.
            const double wait = 0.35 + (m.breaks ? 0.1 * static_cast<double>(m.run) + 0.05 : 0);
            Execute(program, "wait " + std::to_string(wait));
            if (i == 0) {
                Execute(program, "screen");
                afterMove = Holders(screens.back());
            }
        }
        Execute(program, "wait 2");
        Execute(program, "screen");  // victory
        level = platform::PlayerPrefs::GetInt("sort_card_level", 1);
        ended = platform::PlayerPrefs::GetInt("CountPlayMiniGameEnd", 0);
        Execute(program, "wait 5");
        Execute(program, "tap Claim");
        Execute(program, "wait 3");
        Execute(program, "screen");  // home
        gold = platform::PlayerPrefs::GetInt("Gold", 10);
    };
    auto r = run.Run({"wait 2", "tap MiniGames", "tap Next", "wait 1", "tap Next", "wait 1",
                      "tap SortPuzzle", "wait 3.2", "screen"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.Count("not tapped"), 0) << r.output;
    EXPECT_EQ(r.Count("no such target"), 0) << r.output;

    // The table: six holders, each stack bottom to top by class name, the extra ones empty.
    ASSERT_EQ(start.size(), 6u) << screens.front().Text();
    std::map<std::string, int> copies;
    for (const auto& h : start)
        for (const auto& c : h) ++copies[c];
    EXPECT_GE(copies.size(), 2u);
    EXPECT_LE(copies.size(), 3u);
    ASSERT_TRUE(solved) << screens.front().Text();
    ASSERT_FALSE(solution.empty());

    // The first move: the picked holder's run is lifted, then lies on the target.
    const Solver::Move& first = solution.front();
    EXPECT_EQ(lifted, start) << "lifting moves nothing between holders";
    const std::string picked = "holder " + std::to_string(first.from + 1) + ": ";
    for (const std::string& t : screens.at(1).tappables)
        if (t.rfind("holder ", 0) == 0) {
            EXPECT_EQ(t.ends_with(" (lifted)"), t.rfind(picked, 0) == 0) << t;
        }
    Table expected = start;
    const size_t run0 = start[first.from].size() - Solver::RunStart(start[first.from]);
    auto& from = expected[first.from];
    expected[first.to].insert(expected[first.to].end(), from.end() - static_cast<long>(run0),
                              from.end());
    from.resize(from.size() - run0);
    if (first.breaks) expected[first.to].resize(expected[first.to].size() - first.run);
    EXPECT_EQ(afterMove, expected);

    // The win: every class broke away, the victory screen, one end of the round.
    const ScreenReport& victory = screens.at(screens.size() - 2);
    ASSERT_NE(victory.FindDialog("RewardMiniGameDialog"), nullptr) << victory.Text();
    EXPECT_EQ(Holders(victory).size(), 0u) << "the round's table is gone";
    auto events = ReadEvents(run.dataDir());
    const AnalyticsEvent* started = FindEvent(events, "level_start");
    const AnalyticsEvent* completed = FindEvent(events, "level_completed");
    ASSERT_NE(started, nullptr);
    ASSERT_NE(completed, nullptr);
    EXPECT_EQ(started->params.at("game_mode"), "sort_card");
    EXPECT_EQ(completed->params.at("game_mode"), "sort_card");
    EXPECT_EQ(completed->params.at("level_id"), "0001");
    EXPECT_EQ(started->params.at("level_id"), completed->params.at("level_id"));
    EXPECT_EQ(completed->params.at("status"), "win");
    EXPECT_EQ(level, 2);
    EXPECT_EQ(ended, 1);

    // The claim pays the stars' gold.
    const AnalyticsEvent* paid = nullptr;
    for (const AnalyticsEvent& e : events)
        if (e.name == "resource_change" && e.params.at("reason") == "minigame_end") paid = &e;
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(gold - goldBefore, std::stoi(paid->params.at("value")));
    EXPECT_GT(gold, goldBefore);
    EXPECT_NE(screens.back().FindDialog("HomeUI"), nullptr) << screens.back().Text();
}
