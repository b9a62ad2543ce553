#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/storage/PlayerPrefs.h"
#include "support/RoundScenario.h"
#include "support/ScenarioRunner.h"

using tallyfold::AnalyticsEvent;
using tallyfold::Execute;
using tallyfold::FindEvent;
using tallyfold::Program;
using tallyfold::ReadEvents;
using tallyfold::ScenarioRunner;
using tallyfold::ScreenReport;
using tallyfold::StartWithRoundsPlayed;

namespace {

using Table = std::vector<std::vector<std::string>>;  // holders of classes, bottom first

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

// A way to win from the table: the top run of a holder moves onto any other holder, and a
// run holding every copy of its class on the receiving holder breaks away.
class Solver {
public:
    struct Move {
        size_t from, to;
        bool breaks;
        size_t run;
    };

    explicit Solver(const Table& table) {
        for (const auto& h : table)
            for (const auto& c : h) ++amounts_[c];
    }
    bool Solve(Table t) { return Search(t); }
    std::vector<Move> moves;

private:
    static size_t RunStart(const std::vector<std::string>& h) {
        size_t i = h.size() - 1;
        while (i > 0 && h[i - 1] == h.back()) --i;
        return i;
    }
    static std::string Key(const Table& t) {
        std::vector<std::string> parts;
        for (const auto& h : t) {
            std::string s;
            for (const auto& c : h) s += c + ",";
            parts.push_back(s);
        }
        std::sort(parts.begin(), parts.end());
        std::string key;
        for (const auto& p : parts) key += p + "|";
        return key;
    }
    bool Search(const Table& t) {
        if (std::all_of(t.begin(), t.end(), [](const auto& h) { return h.empty(); })) return true;
        if (moves.size() > 300 || ++nodes_ > 200000 || !seen_.insert(Key(t)).second) return false;
        std::vector<std::pair<int, Move>> options;
        for (size_t a = 0; a < t.size(); ++a) {
            if (t[a].empty()) continue;
            const size_t start = RunStart(t[a]);
            for (size_t b = 0; b < t.size(); ++b) {
                if (b == a || (t[b].empty() && start == 0)) continue;
                const int rank = t[b].empty() ? 1 : (t[b].back() == t[a].back() ? 0 : 2);
                options.push_back({rank, {a, b, false, t[a].size() - start}});
            }
        }
        std::stable_sort(options.begin(), options.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        for (auto [rank, m] : options) {
            Table next = t;
            auto& from = next[m.from];
            auto& to = next[m.to];
            const size_t start = RunStart(from);
            to.insert(to.end(), from.begin() + static_cast<long>(start), from.end());
            from.resize(start);
            const size_t top = RunStart(to);
            m.breaks = static_cast<int>(to.size() - top) == amounts_.at(to.back());
            m.run = to.size() - top;
            if (m.breaks) to.resize(top);
            moves.push_back(m);
            if (Search(next)) return true;
            moves.pop_back();
        }
        return false;
    }

    std::map<std::string, int> amounts_;
    int nodes_ = 0;
    std::set<std::string> seen_;
};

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
        Solver solver(start);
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
    const size_t run0 = [&] {
        const auto& h = start[first.from];
        size_t i = h.size() - 1;
        while (i > 0 && h[i - 1] == h.back()) --i;
        return h.size() - i;
    }();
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
