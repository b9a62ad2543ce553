#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/storage/PlayerPrefs.h"
#include "support/RoundScenario.h"
#include "support/ScenarioRunner.h"

using tallyfold::AnalyticsEvent;
using tallyfold::Execute;
using tallyfold::Program;
using tallyfold::ReadEvents;
using tallyfold::ScenarioRunner;
using tallyfold::ScreenReport;
using tallyfold::StartWithRoundsPlayed;

namespace {

// What the terminal shows of the round: pieces on the table that a press reaches, and the
// board's cells, each with the screen fractions `drag` takes.
struct Place {
    std::string x, y;
};
struct Table {
    struct Piece {
        std::string card, quarter;
        Place at;
    };
    struct Cell {
        std::string occupant;  // card name, empty when none
        Place at;
    };
    std::vector<Piece> pieces;
    std::map<std::string, Cell> board;  // by quarter name
    int covered = 0;
    bool rebuiltShown = false;
};

Table Read(const ScreenReport& screen) {
    static const std::regex piece(
        R"(piece \d+: (.+), (bottom-left|bottom-right|top-left|top-right) quarter at ([0-9.]+) ([0-9.]+))");
    static const std::regex cell(
        R"(board (bottom-left|bottom-right|top-left|top-right): (?:empty|(.+), \w+-\w+ quarter(?:, joined)?) at ([0-9.]+) ([0-9.]+))");
    Table t;
    std::smatch m;
    for (const std::string& line : screen.tappables) {
        if (std::regex_match(line, m, piece)) t.pieces.push_back({m[1], m[2], {m[3], m[4]}});
        if (line.rfind("piece ", 0) == 0 && line.ends_with("(covered)")) ++t.covered;
    }
    for (const std::string& line : screen.notices) {
        if (std::regex_match(line, m, cell)) t.board[m[1]] = {m[2], {m[3], m[4]}};
        if (line.rfind("board shows ", 0) == 0) t.rebuiltShown = true;
    }
    return t;
}

}  // namespace

// A player with eleven rounds started (the picture puzzle's threshold) opens the puzzle in the
// hub, rebuilds each dealt card by dragging its quarters from the table into the board's
// cells as the terminal shows them, wins the round and claims its gold.
TEST(PictureRoundScenario, DraggingEveryQuarterIntoItsCellWinsTheRound) {
    ScenarioRunner run;
    ASSERT_EQ(StartWithRoundsPlayed(run, 11), 0);

    std::vector<ScreenReport> dealtScreens;
    std::vector<std::string> drags;
    bool sawRebuilt = false;
    int goldBefore = 0, goldAfter = 0, level = 0;
    std::optional<ScreenReport> victory, home;
    run.inspect = [&](Program& program) {
        dealtScreens.push_back(program.Report());
        goldBefore = platform::PlayerPrefs::GetInt("Gold", 10);
        for (int turn = 0; turn < 40; ++turn) {
            const ScreenReport screen = program.Report();
            if (screen.FindDialog("RewardMiniGameDialog")) break;
            const Table table = Read(screen);
            sawRebuilt = sawRebuilt || table.rebuiltShown;
            // The card being rebuilt: the one on the board, else the first one on the table.
            std::string card;
            for (const auto& [quarter, c] : table.board)
                if (!c.occupant.empty()) card = c.occupant;
            if (card.empty() && !table.pieces.empty()) card = table.pieces.front().card;
            const Table::Piece* next = nullptr;
            for (const auto& p : table.pieces)
                if (p.card == card && table.board.count(p.quarter) &&
                    table.board.at(p.quarter).occupant.empty()) {
                    next = &p;
                    break;
                }
            if (next) {
                const Place& to = table.board.at(next->quarter).at;
                drags.push_back(next->card + " " + next->quarter);
                Execute(program, "drag " + next->at.x + " " + next->at.y + " " + to.x + " " + to.y);
                Execute(program, "wait 0.5");
            } else if (!table.pieces.empty()) {
                // A quarter needed lies under another piece: move that one aside on the table.
                const Table::Piece& other = table.pieces.back();
                Execute(program, "drag " + other.at.x + " " + other.at.y + " 0.3 0.8");
                Execute(program, "wait 1");
            } else {
                Execute(program, "wait 1");
            }
        }
        Execute(program, "wait 1");
        victory = program.Report();
        level = platform::PlayerPrefs::GetInt("combine_card_level", 1);
        Execute(program, "wait 5");
        Execute(program, "tap Claim");
        Execute(program, "wait 3");
        home = program.Report();
        goldAfter = platform::PlayerPrefs::GetInt("Gold", 10);
    };
    auto r = run.Run({"wait 2", "tap MiniGames", "wait 1", "tap Next", "wait 1", "tap Next",
                      "wait 1", "tap Next", "wait 1", "tap JigsawPuzzles", "wait 4"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.Count("not tapped"), 0) << r.output;
    EXPECT_EQ(r.Count("no such target"), 0) << r.output;

    // The dealt round: the HUD, two cards of four quarters on the table, four empty cells.
    ASSERT_EQ(dealtScreens.size(), 1u);
    const ScreenReport& dealt = dealtScreens[0];
    ASSERT_NE(dealt.FindDialog("GameplayMiniGameDialog"), nullptr) << dealt.Text();
    const Table start = Read(dealt);
    EXPECT_EQ(start.pieces.size() + static_cast<size_t>(start.covered), 8u) << dealt.Text();
    ASSERT_EQ(start.board.size(), 4u) << dealt.Text();
    for (const auto& [quarter, cell] : start.board) EXPECT_TRUE(cell.occupant.empty()) << quarter;

    EXPECT_EQ(drags.size(), 8u) << "each quarter dragged once";
    EXPECT_TRUE(sawRebuilt) << "the first card shown whole";
    ASSERT_TRUE(victory);
    ASSERT_NE(victory->FindDialog("RewardMiniGameDialog"), nullptr) << victory->Text();
    EXPECT_EQ(level, 2);

    const std::vector<AnalyticsEvent> events = ReadEvents(run.dataDir());
    const AnalyticsEvent* select = nullptr;
    const AnalyticsEvent* started = nullptr;
    const AnalyticsEvent* completed = nullptr;
    for (const AnalyticsEvent& e : events) {
        if (e.name == "minigame_select") select = &e;
        if (e.name == "level_start") started = &e;
        if (e.name == "level_completed") completed = &e;
    }
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->params.at("game_mode"), "jigsawpuzzles");
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->params.at("game_mode"), "combine_card");
    EXPECT_EQ(started->params.at("level_id"), "0001");
    ASSERT_NE(completed, nullptr);
    EXPECT_EQ(completed->params.at("game_mode"), "combine_card");
    EXPECT_EQ(completed->params.at("status"), "win");
    const int stars = std::stoi(completed->params.at("num_star"));
    const int amount = stars >= 3 ? 12 : stars == 2 ? 11 : 10;
    EXPECT_EQ(goldAfter, goldBefore + amount);
    ASSERT_TRUE(home);
    EXPECT_NE(home->FindDialog("HomeUI"), nullptr) << home->Text();
}
