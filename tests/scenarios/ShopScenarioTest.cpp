#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "support/ScenarioRunner.h"
#include "support/TestStores.h"

using tallyfold::ScenarioRunner;

namespace {

int StateValue(const std::string& output, const std::string& key) {
    const std::string line = "  " + key + " ";
    const size_t at = output.rfind(line);
    return at == std::string::npos ? -1 : std::stoi(output.substr(at + line.size()));
}

// The home screen's Shop button lists the products with their prices and buy buttons; the
// remove-ads product is bought through the store's screens, its pop-up claimed, and its row is
// gone when the shop lists itself again; a card pack is bought with gems and closes nothing
// but its pop-up; the close button goes home.
TEST(ShopScenario, ProductsAreBoughtFromTheTerminal) {
    ScenarioRunner run;
    SeedReturningPlayer(run.dataDir(), {{"Gem", 150}});
    auto r = run.Run({"wait 3", "tap Shop", "wait 1", "screen", "tap RemoveAds/Buy", "wait 1",
                      "purchase confirm", "wait 1", "screen", "tap Claim", "wait 1", "screen",
                      "tap Close", "screen", "tap Shop", "wait 1", "tap RarePack/Buy", "screen",
                      "state"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(r.screens.size(), 5u) << r.output;
    EXPECT_EQ(r.Count("tapped "), 6) << r.output;
    const auto* shop = r.screens[0].FindDialog("ShopDialog");
    ASSERT_NE(shop, nullptr) << r.screens[0].Text();
    for (const char* label : {"Remove Ads", "$0.99", "Rare Pack", "100 gems", "x500 gems"})
        EXPECT_TRUE(r.screens[0].HasLabel(label)) << label;
    // Every product's buy button is on the screen.
    EXPECT_EQ(
        std::count_if(shop->buttons.begin(), shop->buttons.end(),
                      [](const auto& b) { return b.name.rfind("Buy", 0) == 0 && !b.offScreen; }),
        9)
        << r.screens[0].Text();
    EXPECT_EQ(r.screens[1].DialogNames().front(), "PanelReward") << r.screens[1].Text();
    EXPECT_TRUE(r.screens[1].FindButton("Claim"));
    EXPECT_EQ(r.screens[2].FindDialog("PanelReward"), nullptr);
    EXPECT_FALSE(r.screens[2].HasLabel("Remove Ads")) << r.screens[2].Text();
    EXPECT_EQ(r.screens[3].FindDialog("ShopDialog"), nullptr);
    EXPECT_NE(r.screens[3].FindDialog("HomeUI"), nullptr) << r.screens[3].Text();
    EXPECT_EQ(r.screens[4].DialogNames().front(), "PanelReward");
    EXPECT_EQ(StateValue(r.output, "gems"), 50);
}

// A purchase cancelled on the store's screens grants nothing and is logged with its reason.
TEST(ShopScenario, ACancelledPurchaseOpensNoPopUp) {
    ScenarioRunner run;
    SeedReturningPlayer(run.dataDir(), {{"Gem", 0}});
    auto r = run.Run({"wait 3", "tap Shop", "wait 1", "tap GemPouch/Buy", "wait 1",
                      "purchase cancel", "wait 1", "screen", "state"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.lastScreen().FindDialog("PanelReward"), nullptr) << r.lastScreen().Text();
    EXPECT_NE(r.lastScreen().FindDialog("ShopDialog"), nullptr);
    EXPECT_EQ(StateValue(r.output, "gems"), 0);
    std::ifstream in(run.dataDir() / "analytics.jsonl");
    std::string failed;
    for (std::string line; std::getline(in, line);)
        if (line.find("\"purchase_item_failed\"") != std::string::npos) failed = line;
    EXPECT_NE(failed.find("UserCancelled"), std::string::npos) << failed;
    EXPECT_NE(failed.find("com.zentrovia.brightaisle.tallyfold.gems_small"), std::string::npos);
}

// The local store lists every product at the catalogue's price, as a real store lists the
// prices set for the game: the shop rows and the store's purchase screen show them.
TEST(ShopScenario, TheShopListsTheCataloguesPrices) {
    ScenarioRunner run;
    SeedReturningPlayer(run.dataDir());
    auto r = run.Run({"wait 3", "tap Shop", "wait 1", "screen", "tap RemoveAds/Buy", "wait 1",
                      "screen", "purchase cancel"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(r.screens.size(), 2u);
    for (const char* price : {"$2.99", "$9.99", "$4.99", "$0.99", "$19.99"})
        EXPECT_TRUE(r.screens[0].HasLabel(price)) << price << "\n" << r.screens[0].Text();
    const std::string store = r.screens[1].Text();
    EXPECT_NE(store.find("for $2.99, waiting for confirmation"), std::string::npos) << store;
}

}  // namespace
