/*
 * Follows the card pack store from its catalogue through purchases to the next collection. The
 * fixture loads the catalogue and then calls Init; the buying helpers pass catalogue entries to
 * AddCardBoughtItemShop, which records the pack, opens the next row when a row is full and moves
 * to the next collection when all rows are. Purchases live both in a list in memory and in one
 * preference key per collection. The tests compare the two, because they differ in price and in
 * how a repeated pack is recognised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardDataTestSupport.h"
#include "data/CardDataManager.h"
#include "framework/kit/save/PlayerPrefsUtils.h"
#include "platform/core/Log.h"

namespace {

class StoreCatalogueTest : public CardServiceTest {
protected:
    StoreCatalogueTest() {
        cards->LoadDataItemPackShop();
        cards->Init();
    }

    const ItemPackShopData& Entry(ECardRarity rarity, int id) {
        // Returns the catalogue's own element. Such an entry, or a copy of it, is recognised when
        // it is bought again, while an equal record built separately is not.
        return (*cards->dataItemPack[0].Row(rarity))[static_cast<size_t>(id)];
    }
    // Buys the row's nine normal packs, then its special one.
    void BuyRow(ECardRarity rarity) {
        for (int id = 1; id <= 9; ++id) cards->AddCardBoughtItemShop(Entry(rarity, id));
        cards->AddCardBoughtItemShop(Entry(rarity, 0));
    }
    void BuyCollection() {
        // Six rows of ten make sixty purchases, and the last of them switches the collection.
        for (int r = 0; r < 6; ++r) BuyRow(static_cast<ECardRarity>(r));
    }
    int OpenRow() { return cards->SaveCurrentPackCardUnlock(); }
    int Theme() { return store.GetInt("ThemeSelected", 0); }
    std::vector<ItemPackShopData> Saved(int theme) {
        // The collection number ends the key, so Saved(0) reads C_SaveListDataItemPacks0. This
        // bypasses the manager and shows what was really stored.
        return Brask::Save::PlayerPrefsUtils::GetList<ItemPackShopData>("C_SaveListDataItemPacks" +
                                                                        std::to_string(theme));
    }
};

}  // namespace

TEST_F(StoreCatalogueTest, CatalogueHasSixRowsOfTenWithTheSpecialPackFirst) {
    ASSERT_EQ(cards->dataItemPack.size(), 1u);
    for (int r = 0; r < 6; ++r) {
        auto rarity = static_cast<ECardRarity>(r);
        for (int id = 0; id < 10; ++id) {
            const ItemPackShopData& pack = Entry(rarity, id);
            EXPECT_EQ(pack.IDCard(), id);
            EXPECT_EQ(pack.RarityCard(), rarity);
            EXPECT_EQ(pack.NumberStar(), 1);
            EXPECT_EQ(pack.IsSpecial(), id == 0);
            EXPECT_EQ(pack.Price(), CardDataManager::GetPrice(rarity));
        }
    }
    // A second load must replace the catalogue or leave it as it is: the size stays at one
    // collection instead of growing to two.
    platform::LogCapture log;
    cards->LoadDataItemPackShop();
    EXPECT_EQ(log.Count("dataItemPack 1"), 1);
    EXPECT_EQ(cards->dataItemPack.size(), 1u);
}

TEST(ItemPackShopDataTest, NewRecordIsZeroAndSetDataSetsAllFive) {
    ItemPackShopData pack;
    EXPECT_EQ(pack.ID, 0);
    EXPECT_EQ(pack.rarityCard, ECardRarity::Common);
    EXPECT_EQ(pack.numberStar, 0);
    EXPECT_FALSE(pack.isSpecial);
    EXPECT_EQ(pack.price, 0);
    pack.SetData(true, 7, ECardRarity::Epic, 3, 27);
    EXPECT_EQ(pack.IDCard(), 7);
    EXPECT_EQ(pack.RarityCard(), ECardRarity::Epic);
    EXPECT_EQ(pack.NumberStar(), 3);
    EXPECT_EQ(pack.Price(), 27);
    EXPECT_TRUE(pack.IsSpecial());
}

TEST(StorePrices, ByRowAndZeroForAnyOtherValue) {
    // The values 6 and -1 lie just outside the six rows and cost 0 instead of failing.
    const std::vector<std::pair<int, int>> prices{{0, 10}, {1, 15}, {2, 22}, {3, 27},
                                                  {4, 35}, {5, 40}, {6, 0},  {-1, 0}};
    for (auto [rarity, price] : prices)
        EXPECT_EQ(CardDataManager::GetPrice(static_cast<ECardRarity>(rarity)), price) << rarity;
}

TEST_F(StoreCatalogueTest, BoughtListIsStoredInBuyingOrderWithoutThePrice) {
    cards->AddCardBoughtItemShop(Entry(ECardRarity::Common, 0));
    cards->AddCardBoughtItemShop(Entry(ECardRarity::Common, 4));
    EXPECT_EQ(store.GetString("C_SaveListDataItemPacks0"),
              R"({"list":[{"ID":0,"rarityCard":0,"numberStar":1,"isSpecial":true},)"
              R"({"ID":4,"rarityCard":0,"numberStar":1,"isSpecial":false}]})");
    EXPECT_EQ(store.GetString("C_SaveListDataItemPacks0").find("price"), std::string::npos);
    EXPECT_EQ(store.SaveCount(), 0);  // recording a pack does not flush
    ASSERT_EQ(cards->saveListDataItemPacks.size(), 2u);
    EXPECT_EQ(cards->saveListDataItemPacks[1].price, 10);  // the in-memory copy keeps it

    // The lookup answers from the stored text, which has no price, so the price comes back as 0
    // while the list in memory still holds 10.
    std::optional<ItemPackShopData> bought = cards->GetCardBoughtItemShop(ECardRarity::Common, 4);
    ASSERT_TRUE(bought.has_value());
    EXPECT_FALSE(bought->isSpecial);
    EXPECT_EQ(bought->price, 0);  // read back from the store
    EXPECT_FALSE(cards->GetCardBoughtItemShop(ECardRarity::Rare, 4).has_value());
}

TEST_F(StoreCatalogueTest, TheSameCatalogueEntryIsRecordedOncePerRun) {
    // A repeat is recognised by which entry it is, not by equal ID and rarity. The stored count
    // therefore goes 1 for the entry and its copy, 2 with the equal record, and 3 once Init has
    // replaced the list in memory.
    const ItemPackShopData& pack = Entry(ECardRarity::Common, 3);
    cards->AddCardBoughtItemShop(pack);
    ItemPackShopData tileCopy = pack;  // a copy held by a store tile is the same entry
    cards->AddCardBoughtItemShop(tileCopy);
    EXPECT_EQ(Saved(0).size(), 1u);

    // An equal record made anew is another object and is recorded.
    ItemPackShopData equal;
    equal.SetData(false, 3, ECardRarity::Common, 1, 10);
    cards->AddCardBoughtItemShop(equal);
    EXPECT_EQ(Saved(0).size(), 2u);

    // After a reload the list holds records read from the store, not the catalogue's.
    cards->Init();
    cards->AddCardBoughtItemShop(pack);
    EXPECT_EQ(Saved(0).size(), 3u);
}

TEST_F(StoreCatalogueTest, TheTenthPackOfARowOpensTheNextRow) {
    for (int id = 1; id <= 9; ++id) cards->AddCardBoughtItemShop(Entry(ECardRarity::Common, id));
    // Row 0 stays the open one until its special pack is bought as well; the special pack counts
    // as one of the ten.
    EXPECT_EQ(OpenRow(), 0);  // nine bought
    EXPECT_FALSE(cards->CheckBuyAllCardECardRarity(ECardRarity::Common));
    cards->AddCardBoughtItemShop(Entry(ECardRarity::Common, 0));
    EXPECT_EQ(OpenRow(), 1);
    EXPECT_TRUE(cards->CheckBuyAllCardECardRarity(ECardRarity::Common));

    // Twenty of sixty packs are bought now, so the open row moves from 1 to 2 and the collection
    // stays at 0.
    BuyRow(ECardRarity::Rare);
    EXPECT_EQ(OpenRow(), 2);
    EXPECT_EQ(Theme(), 0);
}

TEST_F(StoreCatalogueTest, TheUltimateRowKeepsTheTopRowOpen) {
    // The open row is set directly so that the Ultimate row can be filled alone. Ten packs do not
    // complete the collection, and the open row stays at 5 because there is no row 6.
    cards->SetSaveCurrentPackCardUnlock(5);
    BuyRow(ECardRarity::Ultimate);
    EXPECT_EQ(OpenRow(), 5);
    EXPECT_EQ(store.GetInt("SaveCurrentPackCardUnlock"), 5);
}

TEST_F(StoreCatalogueTest, TheSixtiethPackMovesTheStoreToTheNextCollection) {
    // The last purchase moves the theme from 0 to 1, sets the open row back to 0 and swaps the
    // list in memory for that of collection 1. That list is empty, and its key is not written
    // before a first purchase.
    BuyCollection();
    EXPECT_EQ(Theme(), 1);
    EXPECT_EQ(OpenRow(), 0);
    EXPECT_EQ(cards->currTheme(), 1);
    EXPECT_TRUE(cards->saveListDataItemPacks.empty());
    EXPECT_TRUE(cards->GetListCardBoughtItemShop().empty());
    EXPECT_EQ(Saved(0).size(), 60u);  // collection 0 keeps its packs
    EXPECT_FALSE(store.HasKey("C_SaveListDataItemPacks1"));

    // Checks read the store's collection only.
    EXPECT_FALSE(cards->CheckBuyAllCardECardRarity(ECardRarity::Common));
    EXPECT_FALSE(cards->CheckBuyAllPackCard());
    EXPECT_FALSE(cards->GetCardBoughtItemShop(ECardRarity::Common, 1).has_value());

    // The same catalogue serves the second collection; completing it stays on collection 1.
    BuyRow(ECardRarity::Common);
    EXPECT_EQ(OpenRow(), 1);
    EXPECT_EQ(Saved(1).size(), 10u);
    // Filling the other five rows completes collection 1. The theme has nowhere further to go, but
    // the open row still returns to 0 although every row is full.
    for (int r = 1; r < 6; ++r) BuyRow(static_cast<ECardRarity>(r));
    EXPECT_EQ(Theme(), 1);
    EXPECT_EQ(OpenRow(), 0);
    EXPECT_EQ(cards->saveListDataItemPacks.size(), 60u);  // the same full list, reloaded
    EXPECT_TRUE(cards->CheckBuyAllPackCard());
}

TEST_F(StoreCatalogueTest, TheFiftyNinthPackDoesNotSwitch) {
    // Five full rows and nine Ultimate packs make 59. Row 5 is open because the fifth row was
    // completed, and one missing pack is enough to hold back the switch.
    for (int r = 0; r < 5; ++r) BuyRow(static_cast<ECardRarity>(r));
    for (int id = 1; id <= 9; ++id) cards->AddCardBoughtItemShop(Entry(ECardRarity::Ultimate, id));
    EXPECT_EQ(Saved(0).size(), 59u);
    EXPECT_EQ(Theme(), 0);
    EXPECT_EQ(OpenRow(), 5);
}

TEST_F(StoreCatalogueTest, InitLoadsTheStoresCollectionAndShowsIt) {
    // Three default records will do, since just their number is checked. Both the list and the
    // theme must be stored before Init, which uses the theme to choose the list.
    Brask::Save::PlayerPrefsUtils::SetList("C_SaveListDataItemPacks1",
                                           std::vector<ItemPackShopData>(3));
    store.SetInt("ThemeSelected", 1);
    cards->Init();
    EXPECT_EQ(cards->saveListDataItemPacks.size(), 3u);
    EXPECT_EQ(cards->currTheme(), 1);
    cards->SetcurrTheme(0);  // the shelf's page buttons; the store is unaffected
    // Collection 0 has no purchases, so a count of 3 shows that the list still comes from
    // collection 1 after the page has changed.
    EXPECT_EQ(cards->GetListCardBoughtItemShop().size(), 3u);
}

namespace {

// Counters kept by the caller instead of the preference keys.
class HeldCounters : public CardDataManager::PlayerCounters {
public:
    int theme = 0;
    // Stays 0 throughout the test, and the collection still advances, so the switch does not rest
    // on this count.
    int bought = 0;
    int ThemeSelected() const override { return theme; }
    void SetThemeSelected(int value) override { theme = value; }
    int CountCardBought() const override { return bought; }
};

}  // namespace

TEST_F(StoreCatalogueTest, CountersCanComeFromTheCaller) {
    HeldCounters counters;
    // The manager is given the address of a local object, so the counters have to stay alive for
    // as long as purchases are made through it.
    cards->SetPlayerCounters(&counters);
    BuyCollection();
    EXPECT_EQ(counters.theme, 1);
    // The new theme went to the caller's counters instead of the preferences, while the bought
    // list is still stored under its usual key.
    EXPECT_FALSE(store.HasKey("ThemeSelected"));
    EXPECT_EQ(Saved(0).size(), 60u);
}
