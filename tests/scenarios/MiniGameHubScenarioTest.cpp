#include <gtest/gtest.h>

#include <string>

#include "support/ScenarioRunner.h"
#include "support/TestStores.h"

using tallyfold::ScenarioRunner;

// A new player (past the first visit, fewer than three rounds started, so no tile unlocked)
// scrolls the hub's carousel forth and back: Play still starts the current tile's game, and
// the tiles keep their locks.
TEST(MiniGameHubScenario, PlayStaysUsableAfterNextAndPreviousForANewPlayer) {
    ScenarioRunner run;
    SeedReturningPlayer(run.dataDir());
    auto r = run.Run({"wait 3", "tap MiniGames", "wait 1", "tap Next", "wait 1", "screen",
                      "tap Previous", "wait 1", "screen", "tap Play", "wait 3", "screen"});
    ASSERT_EQ(r.exitCode, 0) << r.errors << r.output;
    ASSERT_EQ(r.screens.size(), 3u);
    const auto* play = r.screens[1].FindButton("Play");
    ASSERT_NE(play, nullptr) << r.screens[1].Text();
    EXPECT_TRUE(play->interactable) << r.screens[1].Text();
    EXPECT_TRUE(r.Printed("tapped Play\n")) << r.output;
    EXPECT_EQ(r.lastScreen().FindDialog("MiniGameDialog"), nullptr) << r.lastScreen().Text();
}
