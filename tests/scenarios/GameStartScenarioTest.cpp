/*
 * Starts the game through a ScenarioRunner with short scripts and checks what a player meets
 * first: the splash, the home screen, the first visit's block, the login day count, the screen
 * chosen from saved values and the analytics events. Runs on the same runner share its data
 * directory, so a later run continues from what an earlier one saved. StoreBefore has to come
 * before the run that should see its values, and ReadAnalytics after the run whose events it
 * reads.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/PreferenceStore.h"
#include "support/ScenarioRunner.h"

using tallyfold::ScenarioRunner;

namespace {

// The records of the analytics log as "kind name", in order, and their parameters.
struct AnalyticsLog {
    // An entry and the parameters at the same index belong to the same record, since both lists
    // grow together.
    std::vector<std::string> entries;
    std::vector<nlohmann::json> params;
};

// Reads one JSON object per line. A missing file gives an empty log, which then fails the caller's
// comparison of entries.
AnalyticsLog ReadAnalytics(const ScenarioRunner& run) {
    AnalyticsLog log;
    std::ifstream in(run.dataDir() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto record = nlohmann::json::parse(line);
        // This test comes before the name is read, because get<std::string> throws on a value that
        // is not a string.
        if (record["kind"] == "run") continue;  // the mark where a run begins
        // The ads manager's own events follow the ad network's answers; they are left aside.
        if (record["name"].get<std::string>().rfind("ad_", 0) == 0) continue;
        log.entries.push_back(record["kind"].get<std::string>() + " " +
                              record["name"].get<std::string>());
        log.params.push_back(record["params"]);
    }
    return log;
}

// Stores values in the data directory as an earlier run would have.
void StoreBefore(const ScenarioRunner& run, const std::vector<std::pair<const char*, int>>& ints) {
    platform::StoreOptions options;
    options.dataDir = run.dataDir();
    // The store is local to this function, so it is gone before a run opens the same directory.
    platform::PreferenceStore store(options);
    for (auto [key, value] : ints) store.SetInt(key, value);
}

// Gives null for a missing dialog as well as for an index past its labels, so callers assert
// before they dereference. The pointer leads into the report and is good only as long as the
// report lives.
const std::string* Label(const tallyfold::ScreenReport& screen, const char* dialog, size_t i) {
    const auto* d = screen.FindDialog(dialog);
    return d && i < d->labels.size() ? &d->labels[i] : nullptr;
}

TEST(GameStartScenario, TheSplashComesFirstThenTheHomeScreenWithTheCounters) {
    ScenarioRunner run;
    // The first screen command comes before any wait and catches the splash; two seconds later the
    // home screen is up.
    auto r = run.Run("screen\nwait 2\nscreen\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(r.screens.size(), 2u);
    EXPECT_EQ(r.screens[0].DialogNames(), std::vector<std::string>{"Splash"});
    // The number of dots depends on the moment, so each of the three forms is accepted.
    EXPECT_TRUE(r.screens[0].HasLabel("Loading") || r.screens[0].HasLabel("Loading.") ||
                r.screens[0].HasLabel("Loading.."))
        << r.screens[0].Text();

    const auto& home = r.screens[1];
    EXPECT_EQ(home.DialogNames(),
              (std::vector<std::string>{"GiftBoxBtnCtrl", "GemUI", "GoldUI", "HomeUI"}))
        << home.Text();
    ASSERT_NE(Label(home, "GoldUI", 0), nullptr);
    EXPECT_EQ(*Label(home, "GoldUI", 0), "10 gold");
    ASSERT_NE(Label(home, "GemUI", 0), nullptr);
    EXPECT_EQ(*Label(home, "GemUI", 0), "0 gems");
    EXPECT_NE(home.FindButton("BuyPack"), nullptr);
    EXPECT_TRUE(home.HasLabel("You"));
    EXPECT_EQ(r.log.find("[error]"), std::string::npos) << r.log;
}

TEST(GameStartScenario, OnTheFirstVisitOnlyTheCardStoreButtonIsReachable) {
    ScenarioRunner run;
    auto r = run.Run({"wait 1", "tap Shop", "tap PVP", "tap BuyPack", "screen", "state"});
    ASSERT_EQ(r.exitCode, 3) << r.errors;  // the two blocked taps
    // The block of the first visit is named as what it is.
    EXPECT_EQ(r.Count("not tapped: behind Block in HomeUI, the first visit's tutorial block "
                      "(BuyPack answers)\n"),
              2)
        << r.output;
    EXPECT_TRUE(r.Printed("tapped BuyPack\n"));
    // HomeUI has left the list while both counters stay on screen with the store.
    EXPECT_EQ(r.lastScreen().DialogNames(),
              (std::vector<std::string>{"GemUI", "GoldUI", "CardStoreDialog"}));
    // Opening the store costs nothing: the 10 gold and 0 gems of a new game are unchanged.
    EXPECT_TRUE(r.Printed("  gold 10\n  gems 0\n"));
}

TEST(GameStartScenario, TheAnalyticsLogHoldsTheRunsEventsInOrder) {
    ScenarioRunner run;
    // The type is spelled out because two literals in bare braces could also be read as the
    // iterator pair of a single std::string. The list of three further down has no such second
    // reading.
    auto r = run.Run(std::vector<std::string>{"wait 2", "tap BuyPack"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    AnalyticsLog log = ReadAnalytics(run);
    // The start-up itself logs no event; the first one is the player's tap, then the store's.
    ASSERT_EQ(log.entries, (std::vector<std::string>{"event home_screen_click",
                                                     "event card_store_screen_show"}));
    // Parameters are an array of [name, value] pairs in a fixed order, and the date is written
    // with the day first.
    EXPECT_EQ(log.params[0], nlohmann::json::parse(
                                 R"([["first_opened_day","26/12/2026"],["ui_name","buy_pack"]])"));

    // The next run (home as usual) adds its events after the first run's.
    auto again = run.Run({"wait 2", "tap PVP", "tap Ranking"});
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    log = ReadAnalytics(run);
    ASSERT_EQ(log.entries,
              (std::vector<std::string>{"event home_screen_click", "event card_store_screen_show",
                                        "event home_screen_click", "event home_screen_click"}));
    // Index 2 is the second run's first event, after the two of the first run; pair 1 is the
    // ui_name, behind first_opened_day.
    EXPECT_EQ(log.params[2][1], nlohmann::json::parse(R"(["ui_name","pvp"])"));
    EXPECT_EQ(log.params[3][1], nlohmann::json::parse(R"(["ui_name","ranking"])"));
}

TEST(GameStartScenario, ALoginDayIsCountedOncePerDayOfTheMonth) {
    ScenarioRunner run;
    auto first = run.Run("wait 1\nstate\n");
    EXPECT_TRUE(first.Printed("  login_days 1\n")) << first.output;
    // The second run has the same clock but loads the saved day, so the count stays at 1.
    auto sameDay = run.Run("wait 1\nstate\n");
    EXPECT_TRUE(sameDay.Printed("  login_days 1\n")) << sameDay.output;
    // The later clock moves the game on by one calendar day, though fewer than 24 hours may have
    // passed.
    run.args = {"--clock", "2026-12-27T09:00:00"};
    auto nextDay = run.Run("wait 1\nstate\n");
    EXPECT_TRUE(nextDay.Printed("  login_days 2\n")) << nextDay.output;
}

TEST(GameStartScenario, LowGoldAndFewMiniGamesOpenOnThePackOpeningScreen) {
    ScenarioRunner run;
    // Four mini games is one short of the five that open PVP in the test below.
    StoreBefore(run, {{"Gold", 4}, {"CountPlayMiniGame", 4}});
    auto r = run.Run("wait 2\nscreen\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto& screen = r.lastScreen();
    // HomeUI is missing from the list: the game went straight to the pack.
    EXPECT_EQ(screen.DialogNames(),
              (std::vector<std::string>{"GiftBoxBtnCtrl", "GoldUI", "IngameCardBoxDialog"}))
        << screen.Text();
    const auto* box = screen.FindDialog("IngameCardBoxDialog");
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->buttons.size(), 1u) << screen.Text();
    EXPECT_EQ(box->buttons[0].name, "MiniGame");
    EXPECT_EQ(*Label(screen, "GoldUI", 0), "4 gold");
}

TEST(GameStartScenario, PvpIsLockedWithAToastUntilFiveMiniGames) {
    ScenarioRunner run;
    // This value takes the first visit's block out of the way; without it the tap on PVP would be
    // stopped, as in the first-visit test, and the toast would not show.
    StoreBefore(run, {{"OnShowBottom", 1}});
    auto r = run.Run("wait 1\ntap PVP\nscreen\nwait 2\nscreen\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(r.screens.size(), 2u);
    // The toast has to be first in the list, with HomeUI still listed further on.
    EXPECT_EQ(r.screens[0].DialogNames().front(), "NotificationDialog") << r.screens[0].Text();
    EXPECT_TRUE(
        r.screens[0].HasLabel("You need to play the mini game 5 times to unlock PVP mode! "));
    EXPECT_TRUE(r.screens[0].FindDialog("HomeUI"));
    EXPECT_FALSE(r.screens[1].FindDialog("NotificationDialog")) << "the toast fades away";

    // OnShowBottom is still stored from above, so only the count changes. Exactly five is enough
    // to open PVP.
    StoreBefore(run, {{"CountPlayMiniGame", 5}});
    auto open = run.Run("wait 1\ntap PVP\nscreen\n");
    EXPECT_EQ(open.lastScreen().DialogNames(), std::vector<std::string>{"LeaderBoardPVPDialog"});
}

}  // namespace
