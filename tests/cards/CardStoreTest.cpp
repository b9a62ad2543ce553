#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "cards/CardPack.h"
#include "cards/PackCardUI.h"
#include "cards/PackPurchase.h"
#include "framework/kit/save/PlayerPrefsUtils.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Log.h"

using namespace platform;
using P = std::vector<std::pair<std::string, std::string>>;

namespace {

class CardStoreTest : public CardRoadTest {
protected:
    // The store as the home screen opens it.
    void OpenStore() {
        if (!scene.home->gameObject().activeSelf()) OpenHome();
        Tap(*scene.home->buyPack.get());
        engine.Advance(0.5);
    }
    void OpenHome() {
        Brask::DialogManager::Show<cardroad::HomeStandIn>(false);
        engine.Step();
    }
    ItemPackShopUI* TileOf(ECardRarity rarity, int id) {
        auto& tiles = scene.store->_shopItemPackUI->GetCurrentPack(rarity);
        for (auto& t : tiles)
            if (t && t->itemPackShop.ID == id) return t.get();
        return nullptr;
    }
    std::vector<ItemPackShopData> Bought() {
        return Brask::Save::PlayerPrefsUtils::GetList<ItemPackShopData>("C_SaveListDataItemPacks0");
    }
    // Records the first n normal packs of a row as bought (with the count).
    void BuyRow(ECardRarity rarity, int n) {
        DataItemPack* catalogue = PackPurchase::Catalogue(*scene.cards);
        for (int id = 1; id <= n; ++id)
            scene.cards->AddCardBoughtItemShop((*catalogue->Row(rarity))[id]);
    }
};

}  // namespace

TEST_F(CardStoreTest, AFreshInstallShowsTheCommonRowOpenAtTenGold) {
    OpenHome();
    MarkLog();
    OpenStore();
    ASSERT_TRUE(scene.store->gameObject().activeSelf());
    EXPECT_EQ(Logged(), (std::vector{Event("home_screen_click", {{"ui_name", "buy_pack"}}),
                                     Event("card_store_screen_show")}));
    EXPECT_EQ(scene.store->_txtTitle->text(), "COLLECTION 01");
    EXPECT_FALSE(scene.store->_btnClose->gameObject().activeSelf());  // tutorial still on

    ItemPackShopUI* first = TileOf(ECardRarity::Common, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Common 1");
    EXPECT_EQ(first->buyButton->gameObject().name(), "Buy Common 1");
    EXPECT_EQ(first->priceText->text(), "10");
    EXPECT_FALSE(first->isShowWithAds);
    EXPECT_EQ(first->numOrder->text(), "01");
    EXPECT_EQ(first->LevelUnLock(), 1);
    EXPECT_TRUE(first->animBuyPack->activeSelf());
    EXPECT_FALSE(TileOf(ECardRarity::Common, 2)->animBuyPack->activeSelf());

    for (int r = 0; r < 6; ++r) {
        auto rarity = static_cast<ECardRarity>(r);
        ItemPackShopUI* special = TileOf(rarity, 0);
        ASSERT_NE(special, nullptr);
        EXPECT_TRUE(special->isSpecial);
        EXPECT_FALSE(special->buyButton->interactable()) << r;
        EXPECT_EQ(special->LevelUnLock(), 10 + 10 * r);  // the first build numbers it 10
        EXPECT_EQ(scene.store->_shopItemPackUI->numCard[r]->text(), "0/10");
        EXPECT_EQ(TileOf(rarity, 9)->LevelUnLock(), 10 * r + 9);
        EXPECT_EQ(TileOf(rarity, 3)->priceText->text(),
                  std::to_string(CardDataManager::GetPrice(rarity)));
        // A closed row shows its price even when the gold does not reach.
        EXPECT_FALSE(TileOf(rarity, 3)->isShowWithAds) << r;
    }
    // Rows Rare to Ultimate are blocked; the blocker explains.
    auto gates = scene.store->gameObject().GetComponentsInChildren<PackCardUI>();
    ASSERT_EQ(gates.size(), 6u);
    EXPECT_FALSE(gates[0]->_blockImageTutorial);
    for (int r = 1; r < 6; ++r) EXPECT_TRUE(gates[r]->_blockImageTutorial->activeSelf()) << r;
    Tap(*gates[1]->_blockImageTutorial->GetComponent<Button>());
    auto* toast = Brask::DialogManager::Instance()->currentDialog.get();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->gameObject().name(), NotificationDialog::kResourcePath);
}

TEST_F(CardStoreTest, AGoldPurchaseTakesTheGoldAtOnceAndRecordsThePackWhenTheCoinsLand) {
    OpenStore();
    ItemPackShopUI* tile = TileOf(ECardRarity::Common, 1);
    MarkLog();
    AudioRecorder::Current().Clear();
    Tap(*tile->buyButton.get());

    const P pack{{"pack_id", "common_001_coll01"}, {"type", "gold"}};
    EXPECT_EQ(Logged(), (std::vector{Event("card_store_buy_pack", pack),
                                     Event("card_store_buy_pack_success", pack)}));
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(Bought().empty());
    EXPECT_EQ(prefs.GetInt("CountCardBought", 0), 0);
    EXPECT_TRUE(scene.store->_objBlock->activeSelf());
    EXPECT_TRUE(PackPurchase::Pending().has_value());
    EXPECT_EQ(scene.gold->streams, 1);

    // The label counts down coin by coin, never below 0.
    RunUntil([&] { return tile->priceText->text() != "10"; });
    EXPECT_EQ(tile->priceText->text(), "9");
    EXPECT_TRUE(Logged("resource_change").empty());

    ASSERT_TRUE(RunUntil([&] { return FindObjectOfType<CardPack>() != nullptr; }));
    EXPECT_EQ(Logged("resource_change"),
              (std::vector{Event("resource_change", {{"currency_type", "gold"},
                                                     {"change_type", "decrease"},
                                                     {"value", "10"},
                                                     {"reason", "buy_pack_card"}})}));
    ASSERT_EQ(Bought().size(), 1u);
    EXPECT_EQ(Bought()[0].ID, 1);
    EXPECT_EQ(prefs.GetInt("CountCardBought", 0), 1);
    EXPECT_FALSE(PackPurchase::Pending().has_value());
    EXPECT_EQ(AudioRecorder::Current().PlayCount("pack_buy"), 1);
    EXPECT_EQ(scene.opening->PackId(), "common_001_coll01");
    EXPECT_TRUE(scene.opening->gameObject().activeSelf());
    EXPECT_FALSE(scene.store->gameObject().activeSelf());
    EXPECT_EQ(FindObjectOfType<CardPack>()->indexCardPack, 1);
    EXPECT_FALSE(tile->buyButton->gameObject().activeSelf());
    EXPECT_TRUE(tile->IsBought);

    auto hide = Logged("card_store_screen_hide");
    ASSERT_EQ(hide.size(), 1u);
    EXPECT_EQ(hide[0].Param("is_click_buy_pack"), "True");
    EXPECT_EQ(hide[0].Param("time_duration"), "1");
    EXPECT_EQ(Logged("card_open_screen_show"),
              (std::vector{Event("card_open_screen_show", {{"pack_id", "common_001_coll01"}})}));
}

TEST_F(CardStoreTest, NotEnoughGoldOnAGoldTileChangesNothing) {
    OpenStore();
    ItemPackShopUI* tile = TileOf(ECardRarity::Common, 2);
    ASSERT_FALSE(tile->isShowWithAds);
    prefs.SetInt("Gold", 6);  // spent elsewhere while the store was open
    MarkLog();
    Tap(*tile->buyButton.get());
    const P pack{{"pack_id", "common_002_coll01"}, {"type", "gold"}};
    EXPECT_EQ(Logged(),
              (std::vector{Event("card_store_buy_pack", pack),
                           Event("card_store_buy_pack_failed", {{"pack_id", "common_002_coll01"},
                                                                {"type", "gold"},
                                                                {"reason", "not_enough_gold"}})}));
    engine.Advance(3);
    EXPECT_EQ(Gold(), 6);
    EXPECT_TRUE(Bought().empty());
    EXPECT_EQ(scene.gold->streams, 0);
    EXPECT_FALSE(scene.store->_objBlock->activeSelf());
    EXPECT_FALSE(PackPurchase::Pending().has_value());
    EXPECT_EQ(FindObjectOfType<CardPack>(), nullptr);
    EXPECT_TRUE(scene.store->gameObject().activeSelf());
}

TEST_F(CardStoreTest, TheLabelFallsByATenthOfThePriceRoundedHalfToEven) {
    OpenStore();
    struct Case {
        int price, coins;
        const char* shown;
    };
    for (Case c : {Case{15, 3, "9"}, Case{15, 8, "0"}, Case{35, 2, "27"}, Case{22, 1, "20"},
                   Case{27, 1, "24"}, Case{40, 12, "0"}}) {
        ItemPackShopUI* tile = TileOf(ECardRarity::Common, 3);
        tile->price = c.price;
        tile->currentPrice = c.price;
        for (int i = 0; i < c.coins; ++i) tile->Fill();
        EXPECT_EQ(tile->priceText->text(), c.shown) << c.price << " after " << c.coins;
    }
}

TEST_F(CardStoreTest, PackIdsNameRarityNumberAndCollection) {
    OpenStore();
    EXPECT_EQ(TileOf(ECardRarity::Rare, 4)->GetPackId(), "rare_004_coll01");
    EXPECT_EQ(TileOf(ECardRarity::Ultimate, 0)->GetPackId(), "ultimate_000_coll01");
    prefs.SetInt("ThemeSelected", 1);
    EXPECT_EQ(TileOf(ECardRarity::Ultimate, 0)->GetPackId(), "ultimate_000_coll02");
}
