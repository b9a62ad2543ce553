// The terminal as a person plays it: fields filled by name, names of repeated buttons that hold
// still, and amounts with the units their icons show.
#include <gtest/gtest.h>

#include <string>

#include "platform/storage/SaveStore.h"
#include "platform/storage/StoreOptions.h"
#include "support/ScenarioRunner.h"
#include "support/TestStores.h"

using tallyfold::ScenarioRunner;

namespace {

int StateValue(const std::string& output, const std::string& key) {
    const std::string line = "  " + key + " ";
    const size_t at = output.rfind(line);
    return at == std::string::npos ? -1 : std::stoi(output.substr(at + line.size()));
}

bool Lists(const tallyfold::ScreenReport& screen, const std::string& line) {
    return screen.Text().find(line) != std::string::npos;
}

}  // namespace

// The ranking's name entry is listed as a field; a name of 12 characters is warned as on the
// device, a shorter one is saved and shown on the board at the next start.
TEST(FieldsAndUnitsScenario, TheRankingNameIsTypedWarnedAndSaved) {
    ScenarioRunner run;
    SeedReturningPlayer(run.dataDir());
    auto r = run.Run({"wait 3", "tap Ranking", "wait 1", "screen", "type Name abcdefghijkl",
                      "tap SaveName", "wait 0.5", "screen", "tap name", "type bob", "screen",
                      "tap SaveName", "wait 1", "screen"});
    ASSERT_EQ(r.exitCode, 0) << r.errors << r.output;
    ASSERT_EQ(r.screens.size(), 4u);
    EXPECT_TRUE(Lists(r.screens[0], "    field Name: \"\" (type: text)\n")) << r.screens[0].Text();
    EXPECT_TRUE(r.Printed("typed into Name: \"abcdefghijkl\"\ntapped SaveName\n")) << r.output;
    EXPECT_TRUE(r.screens[1].HasLabel("Need to be less than 12 characters")) << r.screens[1].Text();
    EXPECT_TRUE(Lists(r.screens[1], "    field Name: \"abcdefghijkl\" (type: text)\n"));
    // Tapped, the field is typed into without its name.
    EXPECT_TRUE(r.Printed("typed into Name: \"bob\"\n"));
    EXPECT_TRUE(Lists(r.screens[2], "    field Name: \"bob\" (type: text) (editing)\n"))
        << r.screens[2].Text();
    EXPECT_EQ(r.screens[3].FindButton("Name"), nullptr) << r.screens[3].Text();
    auto again = run.Run({"wait 3", "tap Ranking", "wait 1", "screen", "type Name x"});
    EXPECT_EQ(again.exitCode, 3);
    EXPECT_EQ(again.lastScreen().FindButton("Name"), nullptr) << "the name was saved";
    EXPECT_TRUE(again.lastScreen().HasLabel("bob")) << again.lastScreen().Text();
    EXPECT_TRUE(again.Printed("not typed: no field named so, and no field is being typed into"));
}

// The shop's buy buttons are named by their rows. Buying the VIP pack leaves its entitlement
// flags in the save store; with them the VIP and remove-ads rows are gone from the shop, and
// the other names still buy what they named.
TEST(FieldsAndUnitsScenario, ShopNamesHoldStillAfterBuyingVipAndPricesShowTheirUnits) {
    ScenarioRunner run;
    SeedReturningPlayer(run.dataDir(), {{"Gem", 0}});
    auto vip = run.Run({"wait 3", "tap Shop", "wait 1", "screen", "tap Buy VIP Pack", "wait 1",
                        "purchase confirm", "wait 1", "screen", "tap Claim", "wait 2"});
    ASSERT_EQ(vip.exitCode, 0) << vip.errors << vip.output;
    ASSERT_EQ(vip.screens.size(), 2u);
    const auto& shop = vip.screens[0];
    for (const char* line :
         {"    button Buy VIP Pack: VIP pack | x1000 gems | x1 card pack | ",
          "    button Buy Remove Ads: no-ads | ", "    button Buy Gem Pouch: x500 gems | ",
          "    button Buy Rare Pack: x1 card pack | 100 gems\n"})
        EXPECT_TRUE(Lists(shop, line)) << line << "\n" << shop.Text();
    // The purchase's pop-up names its rewards with their units.
    EXPECT_TRUE(Lists(vip.screens[1],
                      "  dialog PanelReward\n    label x1000 gems\n    label x1 "
                      "card pack\n"))
        << vip.screens[1].Text();
    platform::SaveStore saved(platform::StoreOptions{.dataDir = run.dataDir()});
    ASSERT_TRUE(saved.Get<bool>("boughtVipPack", false));

    ScenarioRunner later;
    SeedReturningPlayer(later.dataDir(), {{"Gem", 0}});
    {
        platform::SaveStore flags(platform::StoreOptions{.dataDir = later.dataDir()});
        flags.Set<bool>("boughtVipPack", true);
        flags.Set<bool>("boughtNoAds", saved.Get<bool>("boughtNoAds", false));
    }
    auto r = later.Run({"wait 3", "tap Shop", "wait 1", "screen", "tap Buy Gem Pouch", "wait 1",
                        "purchase confirm", "wait 1", "tap Claim", "wait 1", "state"});
    ASSERT_EQ(r.exitCode, 0) << r.errors << r.output;
    const auto& after = r.screens.at(0);
    EXPECT_EQ(after.FindButton("Buy VIP Pack"), nullptr) << after.Text();
    EXPECT_EQ(after.FindButton("Buy Remove Ads"), nullptr) << after.Text();
    ASSERT_NE(after.FindButton("Buy Gem Pouch"), nullptr) << after.Text();
    EXPECT_EQ(after.FindButton("Buy Gem Pouch")->texts, shop.FindButton("Buy Gem Pouch")->texts);
    EXPECT_EQ(StateValue(r.output, "gems"), 500);
}

// Quest rewards and the counters of the home screen show their units.
TEST(FieldsAndUnitsScenario, QuestRewardsAndCountersShowTheirUnits) {
    ScenarioRunner run;
    SeedReturningPlayer(run.dataDir(), {{"Gem", 7}});
    auto r = run.Run({"wait 3", "tap Quest", "wait 1", "screen"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto& quests = r.lastScreen();
    for (const char* line :
         {"    button Claim Buy 3 card packs: 0 | x20 gold (not interactable: not done yet)\n",
          "    button Claim Collect 2 Unique cards: 0 | x5 gems (not interactable: not done yet)\n",
          "  dialog GemUI\n    label 7 gems\n"})
        EXPECT_TRUE(Lists(quests, line)) << line << "\n" << quests.Text();
}

// The opened gift shows what it gave with the unit of its icon.
TEST(FieldsAndUnitsScenario, TheOpenedGiftShowsItsUnit) {
    ScenarioRunner run;
    SeedReturningPlayer(run.dataDir());
    auto r = run.Run({"wait 302", "tap GiftBox", "tap Box1", "wait 4", "screen"});
    ASSERT_EQ(r.exitCode, 0) << r.errors << r.output;
    const auto* box = r.lastScreen().FindButton("Box1");
    ASSERT_NE(box, nullptr) << r.lastScreen().Text();
    ASSERT_EQ(box->texts.size(), 1u) << r.lastScreen().Text();
    const std::string& gift = box->texts[0];
    EXPECT_TRUE(gift.starts_with("x") && (gift.ends_with(" gold") || gift.ends_with(" gems")))
        << gift;
}
