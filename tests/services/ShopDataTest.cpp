// The item assets, the shop layout files and the mapping of a bought pack's rewards onto the
// reward pop-up's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/world/PictureLibrary.h"
#include "services/BaseItem.h"
#include "services/CategoryItem.h"
#include "services/PurchaseRewards.h"
#include "services/SdkFixture.h"
#include "services/ShopAssets.h"

using namespace platform;

namespace {

class ItemAssetTest : public SdkTest {};

// A new asset starts with one entry whose texts are empty and whose icon and model are null. Once
// the lists are cleared, the answers differ by method: Name gives the text "null", Description
// gives empty text, and the lookups by state give no value.
TEST_F(ItemAssetTest, ANewAssetAnswersItsEmptyDefaultEntry) {
    BaseItem item;
    item.ID = "Gem";
    EXPECT_EQ(item.ToString(), "Gem");
    EXPECT_EQ(item.Name(), "");
    EXPECT_EQ(item.GetName("Other"), std::optional<std::string>(""));
    EXPECT_EQ(item.Description(), "");
    EXPECT_EQ(item.Icon(), nullptr);
    EXPECT_EQ(item.Model(), nullptr);
    item.Names.clear();
    item.Descriptions.clear();
    EXPECT_EQ(item.Name(), "null");
    EXPECT_EQ(item.GetName("Default"), std::nullopt);
    EXPECT_EQ(item.Description(), "");
    EXPECT_EQ(item.GetDescription("Default"), std::nullopt);
}

TEST_F(ItemAssetTest, StateLookupsFallBackToTheFirstEntry) {
    BaseItem item;
    Sprite* first = PictureLibrary::LoadSprite("Shop/first");
    Sprite* gold = PictureLibrary::LoadSprite("Shop/gold");
    // "Gold" is listed twice to show that the first match wins.
    item.Names = {{{"Default", "Pack"}}, {{"Gold", "Gold pack"}}, {{"Gold", "second gold"}}};
    item.Icons = {{{"Default", first}}, {{"Gold", gold}}};
    EXPECT_EQ(item.GetName("Gold"), std::optional<std::string>("Gold pack"));
    EXPECT_EQ(item.GetName("gold"), std::optional<std::string>("Pack"));  // case-sensitive
    EXPECT_EQ(item.GetIcon("Gold"), gold);
    EXPECT_EQ(item.GetIcon("Silver"), first);
    // Unlike GetIcon, GetIconDict does not fall back to the first entry, so a caller can tell a
    // missing state from a default one.
    EXPECT_EQ(item.GetIconDict("Silver"), nullptr);
    ASSERT_NE(item.GetIconDict("Gold"), nullptr);
    EXPECT_EQ(item.GetIconDict("Gold")->value.get(), gold);
    // Lookup by position has no fallback either: with two icons, 0 and 1 are valid, while -1 and 2
    // give null.
    EXPECT_EQ(item.GetIcon(1), gold);
    EXPECT_EQ(item.GetIcon(-1), nullptr);
    EXPECT_EQ(item.GetIcon(2), nullptr);
    EXPECT_EQ(item.Icon(), first);
}

// A small catalogue: a currency, two pack kinds, the misc items and an item of an unknown
// kind.
nlohmann::json Items() {
    // The icon path is built from the ID, so a row's icon name in the expected texts tells which
    // item it came from.
    auto item = [](const char* id, const char* category) {
        return nlohmann::json{
            {"ID", id},
            {"category", category},
            {"icons", {{{"state", "Default"}, {"value", std::string("Shop/") + id}}}}};
    };
    return {{"categories",
             {{{"ID", "currency"}}, {{"ID", "typepack"}}, {{"ID", "misc"}}, {{"ID", "other"}}}},
            {"items",
             {item("Gem", "currency"), item("Rare", "typepack"), item("Legend", "typepack"),
              item("Mythic", "typepack"), item("Noads", "misc"), item("vippack", "misc"),
              item("description", "misc"), item("Boots", "other")}}};
}

// A custom icon needs both the flag and the path, so the two are added together or not at all.
nlohmann::json Reward(const char* item, int value, const char* customIcon = nullptr) {
    nlohmann::json r = {{"rewardItem", item}, {"rewardValue", value}};
    if (customIcon) r.update({{"customIcon", true}, {"iconReward", customIcon}});
    return r;
}

// itemUse is filled in for store products too, so passing false for iapProduct is enough to make a
// valid pack priced in gems that still carries the same idIap.
nlohmann::json StorePack(const char* id, nlohmann::json rewards, bool iapProduct = true) {
    return {{"namePack", id},
            {"iapPackRequirement", {{"iapProduct", iapProduct}, {"idIap", id}, {"itemUse", "Gem"}}},
            {"reward", std::move(rewards)}};
}

class RewardMappingTest : public SdkTest {
protected:
    void SetUp() override { items = ItemCatalogue::FromJson(Items(), "shop_items.json"); }
    std::shared_ptr<IAPPackConfig> Layout(nlohmann::json groups) {
        return ShopLayoutFromJson({{"iapGroupPacks", std::move(groups)}}, "IAPPackConfig.json",
                                  *items);
    }
    std::unique_ptr<ItemCatalogue> items;
};

// Flattens a row to "type:amount:icon", with "-" for no icon, so a failed comparison shows all
// three parts at once.
std::string Row(const ItemRewardData& r) {
    return std::to_string(static_cast<int>(r.rewardType)) + ":" + std::to_string(r.amount) + ":" +
           (r.iconReward ? r.iconReward->name() : "-");
}

TEST_F(RewardMappingTest, EachKindAndItemMapsToItsRow) {
    struct Case {
        nlohmann::json reward;
        std::string asStoreProduct, inGemPack;
    };
    // Currency keeps its amount and has type 0. Pack kinds are told apart by ID: Rare gives 5 and
    // Legend 8. The misc items give 1, 2 and 3, but only for a store product, and their amount is
    // dropped: vippack with 3 gives "2:0". They show a custom icon only, so plain Noads has "-"
    // although the catalogue gives it one. Whatever has no mapping becomes "0:0:-", which shares
    // type 0 with currency.
    const std::vector<Case> cases = {
        {Reward("Gem", 500), "0:500:Shop/Gem", "0:500:Shop/Gem"},
        {Reward("Gem", 5, "Shop/custom"), "0:5:Shop/custom", "0:5:Shop/custom"},
        {Reward("Rare", 1), "5:1:Shop/Rare", "5:1:Shop/Rare"},
        {Reward("Legend", 2), "8:2:Shop/Legend", "8:2:Shop/Legend"},
        {Reward("Mythic", 1), "0:0:-", "0:0:-"},  // a pack kind outside the table
        {Reward("Noads", 0), "1:0:-", "0:0:-"},
        {Reward("Noads", 0, "Shop/noads"), "1:0:Shop/noads", "0:0:-"},
        {Reward("vippack", 3, "Shop/vip"), "2:0:Shop/vip", "0:0:-"},
        {Reward("description", 0), "3:0:-", "0:0:-"},
        {Reward("Boots", 7), "0:0:-", "0:0:-"},  // a kind outside the table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward.dump());
        // Wraps the single reward in one pack and one group, so it passes through the same layout
        // parsing as a full file.
        auto layout = Layout({{{"packReward", {StorePack("p", {c.reward})}}}});
        const IAPPackReward& reward = layout->iapGroupPacks[0].packReward[0].reward[0];
        EXPECT_EQ(Row(PurchaseRewards::Map(reward, true)), c.asStoreProduct);
        EXPECT_EQ(Row(PurchaseRewards::Map(reward, false)), c.inGemPack);
    }
}

TEST_F(RewardMappingTest, AProductInTwoPacksListsBothInGroupThenPackOrder) {
    // "gems" matches the second pack of the first group and the third pack of the second, giving
    // Gem 10, Rare 1, then Legend 1. The Gem 30 pack has the same idIap but is not a store
    // product, so it is left out.
    auto layout = Layout({{{"packReward",
                            {StorePack("other", {Reward("Gem", 1)}),
                             StorePack("gems", {Reward("Gem", 10), Reward("Rare", 1)})}}},
                          {{"packReward",
                            {StorePack("gems", nlohmann::json::array()),     // no rewards: skipped
                             StorePack("gems", {Reward("Gem", 30)}, false),  // priced in gems
                             StorePack("gems", {Reward("Legend", 1)})}}}});
    std::vector<std::string> rows;
    for (const auto& r : PurchaseRewards::OfStoreProduct(*layout, "gems")) rows.push_back(Row(r));
    EXPECT_EQ(rows,
              (std::vector<std::string>{"0:10:Shop/Gem", "5:1:Shop/Rare", "8:1:Shop/Legend"}));
    EXPECT_TRUE(PurchaseRewards::OfStoreProduct(*layout, "unknown").empty());
    // Product ids are compared with their case.
    EXPECT_TRUE(PurchaseRewards::OfStoreProduct(*layout, "GEMS").empty());
}

TEST_F(RewardMappingTest, BadLayoutEntriesNameTheFileAndTheEntry) {
    struct Case {
        nlohmann::json groups;
        std::string message;
    };
    // Each entry breaks one rule, and the message must give the path to the failing element. The
    // rules differ by kind of pack: a store product needs a non-empty idIap, while a pack priced
    // in an item needs itemUse and a whole priceAmount of 0 or more.
    const std::vector<Case> cases = {
        {{{{"packReward", {StorePack("p", {Reward("Nothing", 1)})}}}},
         "IAPPackConfig.json: iapGroupPacks[0].packReward[0].reward[0]: rewardItem \"Nothing\" "
         "is not an item"},
        {{{{"packReward", {StorePack("", {Reward("Gem", 1)})}}}},
         "IAPPackConfig.json: iapGroupPacks[0].packReward[0].iapPackRequirement: a store "
         "product needs an idIap"},
        {{{{"packReward", {{{"namePack", "x"}, {"reward", nlohmann::json::array()}}}}}},
         "IAPPackConfig.json: iapGroupPacks[0].packReward[0].iapPackRequirement: missing or "
         "not an object"},
        {{{{"packReward",
            {{{"iapPackRequirement", {{"iapProduct", false}, {"priceAmount", 10}}},
              {"reward", nlohmann::json::array()}}}}}},
         "IAPPackConfig.json: iapGroupPacks[0].packReward[0].iapPackRequirement: itemUse is "
         "missing"},
        {{{{"packReward",
            {{{"iapPackRequirement",
               {{"iapProduct", false}, {"itemUse", "Gem"}, {"priceAmount", -1}}},
              {"reward", nlohmann::json::array()}}}}}},
         "IAPPackConfig.json: iapGroupPacks[0].packReward[0].iapPackRequirement: priceAmount "
         "is not a whole number from 0"},
    };
    for (const Case& c : cases) {
        try {
            Layout(c.groups);
            // Reached only when the layout was accepted, so a check that stops throwing fails the
            // test instead of passing unnoticed.
            ADD_FAILURE() << c.message;
        } catch (const ShopAssetError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    nlohmann::json items = Items();
    // Items() holds eight entries, so the repeated Gem lands at index 8. The Cape after it names a
    // category that is not listed, yet the error is about Gem, the earlier entry.
    items["items"].push_back({{"ID", "Gem"}, {"category", "currency"}});
    items["items"].push_back({{"ID", "Cape"}, {"category", "clothes"}});
    try {
        ItemCatalogue::FromJson(items, "shop_items.json");
        ADD_FAILURE();
    } catch (const ShopAssetError& e) {
        EXPECT_EQ(std::string(e.what()), "shop_items.json: items[8] \"Gem\": ID listed twice");
    }
}

}  // namespace
