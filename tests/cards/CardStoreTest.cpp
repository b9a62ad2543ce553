/*
 * Plays through the card store in the game scene by tapping its buttons, then checks the analytics
 * events, the saved prefs and the tiles. Tests put gold, ad state and tutorial prefs in place
 * before the store is opened, because a tile keeps the gold or ad look it had on opening even if
 * the balance changes later. MarkLog sets the point from which Logged reads, so it comes right
 * before the action under test. A gold purchase is recorded only when its coins have landed, so
 * frames must run before its results can be checked, while a free pack or one granted after the ad
 * removal is recorded within the tap.
 */
#include <gtest/gtest.h>

#include "CardsFixture.h"
#include "cards/CardLinks.h"
#include "cards/CardPack.h"
#include "cards/PackCardUI.h"
#include "cards/PackPurchase.h"
#include "framework/kit/dialog/NotificationDialog.h"
#include "framework/kit/save/PlayerPrefsUtils.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Log.h"
#include "services/FakeAds.h"
#include "services/GlobalVariables.h"
#include "services/IAdsManager.h"

#include <algorithm>

using namespace platform;
using P = std::vector<std::pair<std::string, std::string>>;

namespace {

// Helpers shared by the store tests. They reach the store through the home screen's own button, so
// the events and the way back are those of a player's visit.
class CardStoreTest : public CardRoadTest {
protected:
    // The store as the home screen opens it.
    void OpenStore() {
        // The home screen is opened only if it is not already up, so a test can open it first,
        // call MarkLog and then see nothing but the events of entering the store.
        if (!scene.home->gameObject().activeSelf()) OpenHome();
        Tap(*scene.home->_btnCollect.get());
        // Half a second passes before the tiles are read. Tests that measure time have to count it
        // in.
        engine.Advance(0.5);
    }
    void OpenHome() {
        Brask::DialogManager::Show<HomeUI>(false);
        engine.Step();
    }
    // Finds a tile by its pack ID rather than by its place in the row. ID 0 is the row's special
    // pack and 1 to 9 are the normal ones. The result is null if no tile matches, and the store's
    // list keeps ownership of the tile.
    ItemPackShopUI* TileOf(ECardRarity rarity, int id) {
        auto& tiles = scene.store->_shopItemPackUI->GetCurrentPack(rarity);
        for (auto& t : tiles)
            if (t && t->itemPackShop.ID == id) return t.get();
        return nullptr;
    }
    // Reads the saved list back from the prefs instead of asking the tiles, so it shows what has
    // been recorded and not what the screen displays.
    std::vector<ItemPackShopData> Bought() {
        return Brask::Save::PlayerPrefsUtils::GetList<ItemPackShopData>("C_SaveListDataItemPacks0");
    }
    // Records the first n normal packs of a row as bought (with the count).
    void BuyRow(ECardRarity rarity, int n) {
        DataItemPack* catalogue = PackPurchase::Catalogue(*scene.cards);
        // Starts at 1 because index 0 of a row is its special pack. With n = 8 the row is one
        // normal pack short of unlocking that special pack, and with n = 9 it is unlocked.
        for (int id = 1; id <= n; ++id)
            scene.cards->AddCardBoughtItemShop((*catalogue->Row(rarity))[id]);
    }
};

}  // namespace

TEST_F(CardStoreTest, AFreshInstallShowsTheCommonRowOpenAtTenGold) {
    OpenHome();
    // Set after the home screen is up, so the log holds only the button click and the store's show
    // event.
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
    // Only the first tile of the two carries the buy animation, although both cost the same.
    EXPECT_FALSE(TileOf(ECardRarity::Common, 2)->animBuyPack->activeSelf());

    // The six rarities are walked by their enum values, 0 for Common to 5 for Ultimate, which also
    // index numCard.
    for (int r = 0; r < 6; ++r) {
        auto rarity = static_cast<ECardRarity>(r);
        ItemPackShopUI* special = TileOf(rarity, 0);
        ASSERT_NE(special, nullptr);
        EXPECT_TRUE(special->isSpecial);
        EXPECT_FALSE(special->buyButton->interactable()) << r;
        EXPECT_EQ(special->LevelUnLock(), 10 + 10 * r);  // the first build numbers it 10
        EXPECT_EQ(scene.store->_shopItemPackUI->numCard[r]->text(), "0/10");
        // Unlock numbers run on from row to row: pack 9 of row 0 is 9 and its special pack 10,
        // then pack 9 of row 1 is 19 and its special pack 20.
        EXPECT_EQ(TileOf(rarity, 9)->LevelUnLock(), 10 * r + 9);
        EXPECT_EQ(TileOf(rarity, 3)->priceText->text(),
                  std::to_string(CardDataManager::GetPrice(rarity)));
        // A closed row shows its price even when the gold does not reach.
        EXPECT_FALSE(TileOf(rarity, 3)->isShowWithAds) << r;
    }
    // Rows Rare to Ultimate are blocked; the blocker explains.
    auto gates = scene.store->gameObject().GetComponentsInChildren<PackCardUI>();
    ASSERT_EQ(gates.size(), 6u);
    // The first gate has no blocker object at all, so it is tested for null. The other five have
    // one, and it must be active.
    EXPECT_FALSE(gates[0]->_blockImageTutorial);
    for (int r = 1; r < 6; ++r) EXPECT_TRUE(gates[r]->_blockImageTutorial->activeSelf()) << r;
    // The blocker is itself a button: a tap on it opens the notification dialog instead of
    // reaching the tiles beneath.
    Tap(*gates[1]->_blockImageTutorial->GetComponent<Button>());
    auto* toast = Brask::DialogManager::Instance()->currentDialog.get();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->gameObject().name(), NotificationDialog::kResourcePath);
}

TEST_F(CardStoreTest, AGoldPurchaseTakesTheGoldAtOnceAndRecordsThePackWhenTheCoinsLand) {
    OpenStore();
    ItemPackShopUI* tile = TileOf(ECardRarity::Common, 1);
    int coins = 0;
    std::vector<std::string> shown;
    // Notes the label as each coin lands. The listener is added once the store is open, so it runs
    // after the store's own callback and sees the price already lowered.
    scene.gold->VFXCoin->onParticleArrived.AddListener([&] {
        ++coins;
        shown.push_back(tile->priceText->text());
    });
    MarkLog();
    AudioRecorder::Current().Clear();
    Tap(*tile->buyButton.get());

    const P pack{{"pack_id", "common_001_coll01"}, {"type", "gold"}};
    EXPECT_EQ(Logged(), (std::vector{Event("card_store_buy_pack", pack),
                                     Event("card_store_buy_pack_success", pack)}));
    // State between the tap and the landing: the gold is gone, but the pack is neither listed nor
    // counted. The pending entry holds the purchase meanwhile, and the block object is active over
    // the store.
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(Bought().empty());
    EXPECT_EQ(prefs.GetInt("CountCardBought", 0), 0);
    EXPECT_TRUE(scene.store->_objBlock->activeSelf());
    EXPECT_TRUE(PackPurchase::Pending().has_value());
    EXPECT_TRUE(scene.gold->VFXCoin->isPlaying());

    // The label counts down coin by coin (the counter's callback runs first), never below 0.
    RunUntil([&] { return coins > 0; });
    EXPECT_EQ(shown.front(), "9");
    // The spending is not logged when the gold leaves the balance. The event is still absent after
    // the first coin and is there once the pack has appeared.
    EXPECT_TRUE(Logged("resource_change").empty());

    // Runs frames until the pack model exists, which marks the end of the coin flight. It is an
    // ASSERT because the checks below dereference that model.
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
    // The tile pointer stays valid though the store is now hidden, and the bought tile has lost
    // its buy button.
    EXPECT_FALSE(tile->buyButton->gameObject().activeSelf());
    EXPECT_TRUE(tile->IsBought);
    ASSERT_EQ(coins, 10);
    // Ten coins for a price of 10 take 1 each, so the label reads 9 after the first coin (i = 0)
    // and 0 after the last (i = 9).
    for (int i = 0; i < coins; ++i) EXPECT_EQ(shown[i], std::to_string(9 - i));

    auto hide = Logged("card_store_screen_hide");
    ASSERT_EQ(hide.size(), 1u);
    EXPECT_EQ(hide[0].Param("is_click_buy_pack"), "True");
    EXPECT_EQ(hide[0].Param("time_duration"), "1");
    EXPECT_EQ(Logged("card_open_screen_show"),
              (std::vector{Event("card_open_screen_show", {{"pack_id", "common_001_coll01"}})}));
}

// The balance is checked again at the tap: a tile that was drawn as affordable still refuses when
// the gold has dropped since.
TEST_F(CardStoreTest, NotEnoughGoldOnAGoldTileChangesNothing) {
    OpenStore();
    ItemPackShopUI* tile = TileOf(ECardRarity::Common, 2);
    ASSERT_FALSE(tile->isShowWithAds);
    // Written straight to the prefs after the tiles were set up, so tile 2 keeps its gold look
    // while the balance is 4 short of its price of 10.
    prefs.SetInt("Gold", 6);  // spent elsewhere while the store was open
    MarkLog();
    Tap(*tile->buyButton.get());
    const P pack{{"pack_id", "common_002_coll01"}, {"type", "gold"}};
    EXPECT_EQ(Logged(),
              (std::vector{Event("card_store_buy_pack", pack),
                           Event("card_store_buy_pack_failed", {{"pack_id", "common_002_coll01"},
                                                                {"type", "gold"},
                                                                {"reason", "not_enough_gold"}})}));
    // Three seconds are enough for a coin flight to show its effect, so a purchase that had
    // started by mistake would be seen in the checks that follow.
    engine.Advance(3);
    EXPECT_EQ(Gold(), 6);
    EXPECT_TRUE(Bought().empty());
    EXPECT_FALSE(scene.gold->VFXCoin->isPlaying());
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
    // The tenth is rounded first and then taken off once per coin. For 15 the step is 1.5, rounded
    // to 2, so 3 coins leave 15 - 6 = 9, and 8 coins would give -1, which is held at 0. For 35 the
    // step 3.5 becomes 4 and 2 coins leave 27. For 22 it is 2 and for 27 it is 3.
    for (Case c : {Case{15, 3, "9"}, Case{15, 8, "0"}, Case{35, 2, "27"}, Case{22, 1, "20"},
                   Case{27, 1, "24"}, Case{40, 12, "0"}}) {
        ItemPackShopUI* tile = TileOf(ECardRarity::Common, 3);
        // One tile serves all the cases, so both the full price and the running price are set anew
        // before Fill is called.
        tile->price = c.price;
        tile->currentPrice = c.price;
        for (int i = 0; i < c.coins; ++i) tile->Fill();
        EXPECT_EQ(tile->priceText->text(), c.shown) << c.price << " after " << c.coins;
    }
}

// An id is the rarity in lower case, the pack number in three digits and the collection in two.
// The collection is ThemeSelected plus one, so a stored 1 gives coll02.
TEST_F(CardStoreTest, PackIdsNameRarityNumberAndCollection) {
    OpenStore();
    EXPECT_EQ(TileOf(ECardRarity::Rare, 4)->GetPackId(), "rare_004_coll01");
    EXPECT_EQ(TileOf(ECardRarity::Ultimate, 0)->GetPackId(), "ultimate_000_coll01");
    // The store is not reopened here: GetPackId follows the pref at the time of the call.
    prefs.SetInt("ThemeSelected", 1);
    EXPECT_EQ(TileOf(ECardRarity::Ultimate, 0)->GetPackId(), "ultimate_000_coll02");
}

namespace {

// One way a rewarded ad can go. A null answer means that no ad is loaded, so there is no request
// to respond to.
struct AdCase {
    const char* name;
    std::function<void(FakeAds&)> answer;  // what the ad does after the request
    std::vector<LoggedEvent> expected;     // after "card_store_buy_pack"
    bool granted;
};

}  // namespace

TEST_F(CardStoreTest, AnAdTileRunsOneOutcomeOfTheRewardedAdOrNone) {
    // Parameters shared by the events of an ad purchase. The type is "ads" where a gold purchase
    // has "gold".
    const P ads{{"pack_id", "common_002_coll01"}, {"type", "ads"}};
    auto failed = [](const char* reason) {
        return Event("card_store_buy_pack_failed",
                     {{"pack_id", "common_002_coll01"}, {"type", "ads"}, {"reason", reason}});
    };
    std::vector<AdCase> cases = {
        {"watched",
         [](FakeAds& a) { a.rewardedFinished(true); },
         {Event("card_store_buy_pack_success", ads)},
         true},
        {"closed early", [](FakeAds& a) { a.rewardedFinished(false); }, {}, false},
        {"failed", [](FakeAds& a) { a.rewardedFailed(); }, {failed("ads_failed")}, false},
        {"not ready", nullptr, {failed("no_ads_ready")}, false},
    };
    auto* fake = GameObject::Create("Ads")->AddComponent<FakeAds>();
    // The fake takes the place of the ads service before the store opens. It keeps each rewarded
    // request in a list and shows nothing, so the test decides when and how an ad ends.
    IAdsManager::Register(fake);
    // One gold short of the Common price of 10, which turns the tile into an ad tile when the
    // store opens.
    prefs.SetInt("Gold", 9);
    OpenStore();
    for (const AdCase& c : cases) {
        SCOPED_TRACE(c.name);
        ItemPackShopUI* tile = TileOf(ECardRarity::Common, 2);
        ASSERT_TRUE(tile->isShowWithAds);
        EXPECT_TRUE(tile->buyStatus[0]->activeSelf());
        EXPECT_FALSE(tile->buyStatus[1]->activeSelf());
        fake->rewardedLoaded = c.answer != nullptr;
        MarkLog();
        Tap(*tile->buyButton.get());
        if (c.answer) {
            ASSERT_EQ(fake->rewardeds.size(), 1u);
            c.answer(*fake);
            // Emptied so that the size check above counts the requests of a single tap.
            fake->rewardeds.clear();
        }
        engine.Advance(0.2);
        std::vector<LoggedEvent> expected{Event("card_store_buy_pack", ads)};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        auto logged = Logged();
        // Keeps only the names that begin with "card_store_buy_pack", because a granted pack also
        // logs the change of screen. rfind with position 0 can match only at the start, so a
        // result other than 0 means a different event.
        logged.erase(std::remove_if(logged.begin(), logged.end(),
                                    [](const LoggedEvent& e) {
                                        return e.name.rfind("card_store_buy_pack", 0) != 0;
                                    }),
                     logged.end());
        EXPECT_EQ(logged, expected);
        EXPECT_EQ(Bought().size(), c.granted ? 1u : 0u);
        // An ad pays for the pack, so the balance stays at 9 and no spending is logged.
        EXPECT_EQ(Gold(), 9);
        EXPECT_TRUE(Logged("resource_change").empty());
        EXPECT_EQ(FindObjectOfType<CardPack>() != nullptr, c.granted);
        if (c.granted) break;
    }
    EXPECT_EQ(prefs.GetInt("CountCardBought", 0), 1);
}

// With the ad removal bought, a tile the player cannot pay for still counts as an ad tile, but the
// tap grants the pack without an ad. No frame is run between the tap and the checks, and the
// events carry the type "no_ads".
TEST_F(CardStoreTest, AfterTheAdRemovalAnAdTileIsGrantedAtOnce) {
    GlobalVariables::Instance()->boughtNoAds->SetValue(true);
    prefs.SetInt("Gold", 9);
    OpenStore();
    ItemPackShopUI* tile = TileOf(ECardRarity::Common, 2);
    ASSERT_TRUE(tile->isShowWithAds);
    MarkLog();
    Tap(*tile->buyButton.get());
    const P noAds{{"pack_id", "common_002_coll01"}, {"type", "no_ads"}};
    auto logged = Logged();
    // Opening the pack may log more events after these, so only the first two are compared.
    ASSERT_GE(logged.size(), 2u);
    EXPECT_EQ(logged[0], Event("card_store_buy_pack", noAds));
    EXPECT_EQ(logged[1], Event("card_store_buy_pack_success", noAds));
    EXPECT_EQ(Bought().size(), 1u);
    EXPECT_NE(FindObjectOfType<CardPack>(), nullptr);
    EXPECT_EQ(Gold(), 9);
}

// Follows one row to its end: 8 packs are recorded up front, the ninth is bought with gold and
// unlocks the special pack, and that tenth pack completes the row.
TEST_F(CardStoreTest, TheNinthPackOfARowUnlocksItsSpecialPackWhichIsFree) {
    BuyRow(ECardRarity::Common, 8);
    prefs.SetInt("Gold", 100);
    OpenStore();
    ItemPackShopUI* special = TileOf(ECardRarity::Common, 0);
    EXPECT_FALSE(special->buyButton->interactable());
    EXPECT_EQ(scene.store->_shopItemPackUI->numCard[0]->text(), "8/10");

    Tap(*TileOf(ECardRarity::Common, 9)->buyButton.get());
    ASSERT_TRUE(RunUntil([&] { return FindObjectOfType<CardPack>() != nullptr; }));
    // The tile found before the purchase is refreshed in place, so the same pointer shows the
    // unlocked state.
    EXPECT_TRUE(special->buyButton->interactable());
    EXPECT_TRUE(special->VfxSpecial->gameObject().activeSelf());
    EXPECT_EQ(scene.store->_shopItemPackUI->numCard[0]->text(), "9/10");
    EXPECT_EQ(prefs.GetInt("SaveCurrentPackCardUnlock", 0), 0);  // 9 bought: still Common

    // Back in the store: the special tile is free and opens the special pack model.
    for (auto* pack : FindObjectsOfType<CardPack>())
        Destroy(&pack->transform().parent()->gameObject());
    Brask::DialogManager::Show<CardStoreDialog>(true);
    engine.Advance(0.6f);
    // With all nine normal packs bought there is no next one to scroll to, and the row rests at
    // its start.
    EXPECT_EQ(scene.store->_shopItemPackUI->_contentItemPack[0]->anchoredPosition().x, 0);
    // Balance and count are taken here so that the checks below measure the free pack alone and
    // not the ninth pack before it.
    const int gold = Gold();
    const int count = prefs.GetInt("CountCardBought", 0);
    MarkLog();
    Tap(*special->buyButton.get());
    const P free{{"pack_id", "common_000_coll01"}, {"type", "free"}};
    auto logged = Logged();
    ASSERT_GE(logged.size(), 2u);
    EXPECT_EQ(logged[0], Event("card_store_buy_pack", free));
    EXPECT_EQ(logged[1], Event("card_store_buy_pack_success", free));
    EXPECT_TRUE(Logged("resource_change").empty());
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(prefs.GetInt("CountCardBought", 0), count + 1);
    EXPECT_EQ(prefs.GetInt("SaveCurrentPackCardUnlock", 0), 1);  // the row is bought out
    engine.Step();
    CardPack* pack = FindObjectOfType<CardPack>();
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(pack->isSpecial);
    // The special pack has ID 0 in its row but 10 as its model index. A normal pack such as Common
    // 1 uses its own ID.
    EXPECT_EQ(pack->indexCardPack, 10);
    EXPECT_FALSE(special->VfxSpecial->gameObject().activeSelf());
}

TEST_F(CardStoreTest, TheGridScrollsToTheHighestOpenRow) {
    // The first unbought normal pack of the open row comes to the left edge.
    BuyRow(ECardRarity::Common, 3);
    OpenStore();
    // Three packs are bought, so the row has moved 750 to the left, which is 250 for each of them,
    // and pack 4 is at the edge.
    EXPECT_NEAR(scene.store->_shopItemPackUI->_contentItemPack[0]->anchoredPosition().x, -750,
                0.5f);

    struct Case {
        int open;
        float y;
    };
    auto* content = scene.store->_shopItemPackUI->_scrollRect->content.get();
    // The offset is not a plain multiple of the row: rows 0 and 1 both rest at 0, and row 5 stops
    // at 1765, short of the 2200 of row 4.
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1100}, Case{4, 2200}, Case{5, 1765}}) {
        prefs.SetInt("SaveCurrentPackCardUnlock", c.open);
        // The pref is written directly, so the store is shown again for each case to make it
        // scroll to the new row.
        Brask::DialogManager::Show<CardStoreDialog>(true);
        engine.Advance(0.3);
        EXPECT_NEAR(content->anchoredPosition().y, c.y, 0.5f) << c.open;
    }
}

TEST_F(CardStoreTest, EveryTwoSecondsAnUnboughtTileOfTheOpenRowShines) {
    BuyRow(ECardRarity::Common, 5);
    OpenStore();
    // Totals the shine effects of the Common tiles, split by whether the tile is bought. The
    // conditional picks the counter that the play count is added to.
    auto plays = [&] {
        int bought = 0, unbought = 0;
        for (auto& t : scene.store->_shopItemPackUI->listCardPackCommonUI)
            (t->IsBought ? bought : unbought) += t->VfxGlass->playCount();
        return std::pair{bought, unbought};
    };
    EXPECT_EQ(plays(), (std::pair{0, 0}));
    // OpenStore has already used 0.5 s, so this reaches 2.6 s, past the first shine only. The next
    // step reaches 4.6 s, past the second.
    engine.Advance(2.1);
    EXPECT_EQ(plays(), (std::pair{0, 1}));
    engine.Advance(2.0);
    EXPECT_EQ(plays(), (std::pair{0, 2}));
    // With every tile bought nothing shines.
    for (auto& t : scene.store->_shopItemPackUI->listCardPackCommonUI) t->IsBought = true;
    engine.Advance(4.1);
    // The two earlier plays now count on the bought side, because the flags were changed after
    // them. The sum is therefore compared: it stays at 2 though two more intervals have passed.
    EXPECT_EQ(plays().first + plays().second, 2);
}

TEST_F(CardStoreTest, TheCloseButtonReturnsWhereTheCardFlowWasEntered) {
    // Two rounds played and no tutorial running are what make the close button appear here. Both
    // are set before the store opens.
    prefs.SetInt("CountPlayMiniGame", 2);
    prefs.SetInt("TutorialProgress", 0);
    OpenStore();
    ASSERT_TRUE(scene.store->_btnClose->gameObject().activeSelf());
    engine.Advance(3.6);  // 4.1 s after the store was shown
    MarkLog();
    Tap(*scene.store->_btnClose.get());
    // The duration is logged in whole seconds, so 4.1 s becomes "4".
    EXPECT_EQ(Logged(),
              (std::vector{Event("card_store_screen_hide",
                                 {{"time_duration", "4"}, {"is_click_buy_pack", "False"}})}));
    EXPECT_FALSE(scene.store->gameObject().activeSelf());
    EXPECT_TRUE(scene.home->gameObject().activeSelf());

    // Entered from the pack-opening screen's store button.
    Brask::DialogManager::Show<IngameCardBoxDialog>(true);
    engine.Step();
    Tap(*scene.opening->_btnBuyBack.get());
    ASSERT_TRUE(scene.store->gameObject().activeSelf());
    // This flag tells the two entries apart: here it is false, and closing leads to the opening
    // screen with its card box instead of the home screen.
    EXPECT_FALSE(CardLinks::IsBackHome());
    Tap(*scene.store->_btnClose.get());
    EXPECT_TRUE(scene.opening->gameObject().activeSelf());
    EXPECT_TRUE(scene.opening->_fillCardBox->activeSelf());
    EXPECT_TRUE(scene.homeModel->activeSelf());
    EXPECT_FALSE(scene.home->gameObject().activeSelf());

    // With fewer than two rounds, or while the tutorial runs, there is no way out.
    for (auto [rounds, tutorial] : {std::pair{1, 0}, std::pair{5, 1}}) {
        prefs.SetInt("CountPlayMiniGame", rounds);
        prefs.SetInt("TutorialProgress", tutorial);
        Brask::DialogManager::Show<CardStoreDialog>(true);
        EXPECT_FALSE(scene.store->_btnClose->gameObject().activeSelf()) << rounds;
    }
}

// The close button normally waits for two rounds, but a player with too little gold, no ad and no
// ad removal would be stuck in the store, so it is shown early. Any one way to get a pack keeps it
// hidden.
TEST_F(CardStoreTest, APlayerWhoCanGetNoPackIsOfferedTheCloseButtonBeforeTwoRounds) {
    auto* fake = GameObject::Create("Ads")->AddComponent<FakeAds>();
    IAdsManager::Register(fake);
    prefs.SetInt("CountPlayMiniGame", 1);
    prefs.SetInt("TutorialProgress", 0);
    struct Case {
        const char* name;
        int gold;
        bool adLoaded;
        bool noAds;
        bool closeShown;
    };
    const Case cases[] = {
        {"no gold for a pack, no ad", 9, false, false, true},
        {"no gold for a pack, an ad ready", 9, true, false, false},
        {"no gold for a pack, ads removed", 9, false, true, false},
        {"gold for a Common pack, no ad", 10, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gold, ad and ad removal are in place before the store is shown, since showing it decides
        // on the button. 9 gold is one short of the cheapest pack, 10 just enough.
        prefs.SetInt("Gold", c.gold);
        fake->rewardedLoaded = c.adLoaded;
        GlobalVariables::Instance()->boughtNoAds->SetValue(c.noAds);
        Brask::DialogManager::Show<CardStoreDialog>(true);
        engine.Step();
        EXPECT_EQ(scene.store->_btnClose->gameObject().activeSelf(), c.closeShown);
    }
    // Cleared again, or the tile below would be granted at the tap and no ad would be requested.
    GlobalVariables::Instance()->boughtNoAds->SetValue(false);

    // An ad that was ready but fails to show leaves the player no way to buy: the close button
    // comes, and leads back.
    prefs.SetInt("Gold", 9);
    fake->rewardedLoaded = true;
    Brask::DialogManager::Show<CardStoreDialog>(true);
    engine.Step();
    ASSERT_FALSE(scene.store->_btnClose->gameObject().activeSelf());
    ItemPackShopUI* tile = TileOf(ECardRarity::Common, 1);
    ASSERT_TRUE(tile->isShowWithAds);
    Tap(*tile->buyButton.get());
    ASSERT_EQ(fake->rewardeds.size(), 1u);
    // The ad is marked as gone before the failure is reported, so that no other ad is on offer
    // when the store looks again.
    fake->rewardedLoaded = false;
    fake->rewardedFailed();
    engine.Advance(0.2);
    ASSERT_TRUE(scene.store->_btnClose->gameObject().activeSelf());
    Tap(*scene.store->_btnClose.get());
    EXPECT_FALSE(scene.store->gameObject().activeSelf());

    // The free special pack of a row with its nine others bought counts as a pack to get.
    BuyRow(ECardRarity::Common, 9);
    // Asked while the store is closed and with 9 gold, too little for a normal pack. Repeating it
    // with 0 gold shows that the answer rests on the free special pack.
    EXPECT_TRUE(CardStoreDialog::CanGetPackWithoutAd());
    prefs.SetInt("Gold", 0);
    EXPECT_TRUE(CardStoreDialog::CanGetPackWithoutAd());
}
