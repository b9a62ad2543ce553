/*
 * Runs scripts against the game and checks the dialogs, buttons, labels and shelf texts in the
 * screens they print. The fixture plays a first visit, and the test then starts the game again
 * through the same runner, so the second start works on the data the first one left. Reports are
 * read by index, in the order of the script's screen commands.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/ScenarioRunner.h"

namespace {

using tallyfold::ScenarioRunner;

// The collection screens in the game, as a player reaches them from the home screen (after
// the first visit, whose hint leaves only the card store open).
class CollectionScreensScenario : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so the script never runs on a game
    // whose first visit failed.
    void SetUp() override { ASSERT_EQ(run.Run("wait 5\n").exitCode, 0); }
    ScenarioRunner run;
};

TEST_F(CollectionScreensScenario, TheShelfScreenShowsTheShelfAndATapOnItOpensTheAlbum) {
    auto r = run.Run(
        "wait 3\n"
        "tap Collection\n"
        "screen\n"
        "tap LegendShelf\n"
        "wait 1\n"
        "screen\n"
        "tap Back\n"
        "tap NextCollection\n"
        "screen\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The script prints three screens. The check must be fatal, because the indexes 0 to 2 below
    // would otherwise read past the end.
    ASSERT_EQ(r.screens.size(), 3u);

    const auto& shelf = r.screens[0];
    ASSERT_NE(shelf.FindDialog("ShelfsDialog"), nullptr) << shelf.Text();
    for (const char* button : {"Home", "BuyPack", "FreePack", "Album", "NextCollection"})
        EXPECT_NE(shelf.FindButton(button), nullptr) << button;
    // Collection 1 has nothing before it; the button appears once NextCollection has led to
    // collection 2.
    EXPECT_EQ(shelf.FindButton("PrevCollection"), nullptr);
    EXPECT_NE(shelf.Text().find("tappable CommonShelf: Common cards of collection 1: none"),
              std::string::npos)
        << shelf.Text();
    EXPECT_NE(shelf.Text().find("tappable UltimateShelf: Ultimate models of collection 1: 0 of "
                                "6 earned"),
              std::string::npos);

    const auto& album = r.screens[1];
    ASSERT_NE(album.FindDialog("ShowCardDialog"), nullptr) << album.Text();
    EXPECT_EQ(album.FindDialog("ShelfsDialog"), nullptr);
    EXPECT_TRUE(album.HasLabel("Collection 1"));
    EXPECT_TRUE(album.HasLabel("[Legendary]"));  // the highlight follows the ended scroll
    EXPECT_NE(album.FindButton("Legendary 01"), nullptr) << album.Text();
    EXPECT_TRUE(album.HasLabel("/7"));

    const auto& second = r.screens[2];
    ASSERT_NE(second.FindDialog("ShelfsDialog"), nullptr) << second.Text();
    EXPECT_NE(second.FindButton("PrevCollection"), nullptr);
    EXPECT_NE(second.Text().find("tappable RareShelf: Rare cards of collection 2: none"),
              std::string::npos)
        << second.Text();
}

}  // namespace
