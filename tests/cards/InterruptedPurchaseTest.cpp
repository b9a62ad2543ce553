#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CardsFixture.h"
#include "SDKTemplate/PanelReward.h"
#include "cards/CardPack.h"
#include "cards/PackPurchase.h"
#include "cards/RewardPacks.h"
#include "framework/kit/save/PlayerPrefsUtils.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/storage/StoreOptions.h"
#include "services/PendingIapRewards.h"

using namespace platform;

namespace {

// One run of the game over the stores in a data directory, up to the services' start.
struct GameRun : testkit::GameStart {
    explicit GameRun(const std::filesystem::path& dataDir, bool holdAnalytics = false)
        : GameStart(dataDir, {.holdAnalytics = holdAnalytics}) {}
    std::vector<ItemPackShopData> Bought() {
        return Brask::Save::PlayerPrefsUtils::GetList<ItemPackShopData>("C_SaveListDataItemPacks0");
    }
    int Events(const std::string& name) {
        return static_cast<int>(local->analytics().Events(name).size());
    }
};

ItemPackShopUI* CommonTile(testkit::GameScene& scene, int id) {
    for (auto& t : scene.store->_shopItemPackUI->listCardPackCommonUI)
        if (t->itemPackShop.ID == id) return t.get();
    return nullptr;
}

void Press(Engine& engine, Component& c) {
    Input::SetPointerPosition(AsRect(c.gameObject())->worldCenter());
    Input::SetPointerDown(true);
    engine.Step();
    Input::SetPointerDown(false);
    engine.Step();
}

// A purchase reward of an Epic card pack kept for the pop-up, claimed.
void ClaimEpicPacks(GameRun& run) {
    PendingIapRewards::Add({{nullptr, 1, RewardItemType::Epic}}, "t-epic");
    PanelReward* popup = BuildPanelReward(*run.scene.dialogs->parrentAllDialog);
    run.engine.Step();
    ASSERT_EQ(popup->Rewards().size(), 1u);
    popup->ClaimReward();
}

// Files the four cards of the pack on the table; its closing opens the next one owed.
void FileThePack(GameRun& run) {
    CardPack* pack = FindObjectOfType<CardPack>();
    ASSERT_NE(pack, nullptr);
    for (auto& card : pack->listPromoCard)
        if (card) card->CheckFullAllCards();
    run.engine.Advance(0.6);
}

int Owed() {
    std::optional<OwedRewardPacks> owed = RewardPacks::Owed();
    return owed ? owed->packs : 0;
}

size_t OwnedCards(GameRun& run) {
    return run.scene.cards->GetListCardUnlock().size();
}

// The mark of a Common pack of the first collection at tile `level`, for 10 of 10 gold.
PendingPackPurchase CommonPackMark(int level, bool paid) {
    PendingPackPurchase p;
    p.ID = level;
    p.price = 10;
    p.levelUnlock = level;
    p.goldBefore = 10;
    p.packId = "common_00" + std::to_string(level) + "_coll01";
    p.paid = paid;
    return p;
}

}  // namespace

// The claim of a four-pack reward opens one pack and owes three; each pack's cards are
// recorded with the shrinking count, so a stop after the claim or after any pack opened
// leaves the rest owed, and the next start opens them, one after another, to four in all.
TEST(InterruptedRewardPacks, AStopAnywhereInTheChainOpensThePacksStillOwed) {
    for (int opened = 1; opened <= 4; ++opened) {
        SCOPED_TRACE(std::to_string(opened) + " packs opened before the stop");
        TempDir dir{"tallyfold-services"};
        {
            GameRun first(dir.path());
            ClaimEpicPacks(first);
            EXPECT_FALSE(PendingIapRewards::Any());
            for (int p = 1; p < opened; ++p) FileThePack(first);
            EXPECT_EQ(first.prefs.GetInt("CountCardBought", 0), opened);
            EXPECT_EQ(Owed(), 4 - opened);
            EXPECT_EQ(first.scene.manager->CountCardFillInPack, 4 - opened);
            EXPECT_EQ(first.prefs.HasKey(RewardPacks::kOwedKey), opened < 4);
            EXPECT_LE(OwnedCards(first), static_cast<size_t>(4 * opened));
        }  // stopped with a pack on the table

        GameRun next(dir.path());
        const size_t ownedBefore = OwnedCards(next);
        next.engine.Advance(0.2);
        if (opened == 4) {
            EXPECT_EQ(FindObjectOfType<CardPack>(), nullptr);
            EXPECT_EQ(next.prefs.GetInt("CountCardBought", 0), 4);
            continue;
        }
        CardPack* pack = FindObjectOfType<CardPack>();
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->rarityPack, ECardRarity::Epic);
        EXPECT_TRUE(pack->isOpenCardPackInStore);
        EXPECT_TRUE(next.scene.opening->gameObject().activeSelf());
        EXPECT_EQ(next.prefs.GetInt("CountCardBought", 0), opened + 1);
        EXPECT_EQ(Owed(), 3 - opened);
        EXPECT_GE(OwnedCards(next), ownedBefore);
        for (int p = opened + 1; p < 4; ++p) FileThePack(next);
        EXPECT_EQ(next.prefs.GetInt("CountCardBought", 0), 4);
        EXPECT_FALSE(next.prefs.HasKey(RewardPacks::kOwedKey));
        // The fourth pack's closing ends the chain.
        const int packs = next.scene.manager->PackNumber();
        FileThePack(next);
        EXPECT_EQ(next.scene.manager->PackNumber(), packs);
        EXPECT_EQ(next.prefs.GetInt("CountCardBought", 0), 4);
    }
}

// A store pack paid in the same stopped run is completed first; the packs owed follow its
// closing instead of replacing it on the table.
TEST(InterruptedRewardPacks, TheOwedPacksFollowAnInterruptedStorePurchase) {
    TempDir dir{"tallyfold-services"};
    {
        GameRun first(dir.path());
        ClaimEpicPacks(first);
        first.prefs.SetInt("Gold", 0);
        PackPurchase::Remember(CommonPackMark(2, true));
    }
    GameRun next(dir.path());
    next.engine.Advance(0.2);
    ASSERT_EQ(next.Bought().size(), 1u);
    CardPack* pack = FindObjectOfType<CardPack>();
    ASSERT_NE(pack, nullptr);
    EXPECT_FALSE(pack->isOpenCardPackInStore) << "the store pack is on the table";
    EXPECT_EQ(pack->indexCardPack, 2);
    EXPECT_EQ(next.scene.manager->CountCardFillInPack, 3);
    EXPECT_EQ(Owed(), 3);
    EXPECT_EQ(next.prefs.GetInt("CountCardBought", 0), 2);
    for (int owed = 2; owed >= 0; --owed) {
        FileThePack(next);
        pack = FindObjectOfType<CardPack>();
        ASSERT_NE(pack, nullptr);
        EXPECT_TRUE(pack->isOpenCardPackInStore);
        EXPECT_EQ(pack->rarityPack, ECardRarity::Epic);
        EXPECT_EQ(Owed(), owed);
    }
    const int packs = next.scene.manager->PackNumber();
    FileThePack(next);
    EXPECT_EQ(next.scene.manager->PackNumber(), packs);
    EXPECT_EQ(next.prefs.GetInt("CountCardBought", 0), 5);
}

// While the start waits for analytics, a store pack bought and on the table keeps it: the
// packs owed follow its closing.
TEST(InterruptedRewardPacks, APackBoughtWhileTheStartWaitsIsNotReplaced) {
    TempDir dir{"tallyfold-services"};
    {
        GameRun first(dir.path());
        ClaimEpicPacks(first);
        RewardPacks::Remember(ECardRarity::Epic, 2);
        first.prefs.SetInt("Gold", 0);
        PackPurchase::Remember(CommonPackMark(1, true));
    }
    GameRun next(dir.path(), true);
    next.engine.Advance(1);
    ASSERT_EQ(FindObjectOfType<CardPack>(), nullptr) << "waits for analytics";
    next.prefs.SetInt("Gold", 10);
    Brask::DialogManager::Show<HomeUI>(false);
    next.engine.Step();
    Press(next.engine, *next.scene.home->_btnCollect.get());
    Press(next.engine, *CommonTile(next.scene, 2)->buyButton.get());
    next.engine.Advance(2);
    CardPack* pack = FindObjectOfType<CardPack>();
    ASSERT_NE(pack, nullptr);
    EXPECT_FALSE(pack->isOpenCardPackInStore);
    next.local->analytics().SetHoldDependencyChecks(false);
    next.local->analytics().CompleteDependencyChecks();
    next.engine.Advance(0.5);
    EXPECT_EQ(FindObjectOfType<CardPack>(), pack) << "the store pack stays on the table";
    EXPECT_EQ(next.scene.manager->CountCardFillInPack, 2);
    FileThePack(next);
    pack = FindObjectOfType<CardPack>();
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(pack->isOpenCardPackInStore);
    EXPECT_EQ(Owed(), 1);
}

// Owed packs were paid for: a record that does not read exactly is kept aside, never read
// with defaults nor dropped, and named at every start while it is there.
TEST(InterruptedRewardPacks, AnOwedRecordThatDoesNotReadIsKeptAsideAndNamedAtEveryStart) {
    for (const char* stored :
         {"{not json", "{\"rarityPack\":9,\"packs\":2}", "{\"rarityPack\":1,\"packs\":100000}",
          "{\"rarityPack\":\"4\",\"packs\":3}", "{\"packs\":3}", "[4,3]",
          "{\"rarityPack\":4,\"packs\":3,\"runs\":\"x\"}",
          "{\"rarityPack\":4,\"packs\":5,\"runs\":[{\"rarityPack\":4,\"packs\":3}]}"}) {
        SCOPED_TRACE(stored);
        TempDir dir{"tallyfold-services"};
        {
            GameRun first(dir.path());
            first.prefs.SetString(RewardPacks::kOwedKey, stored);
        }
        for (int start = 0; start < 2; ++start) {
            LogCapture log;
            GameRun next(dir.path());
            next.engine.Advance(0.2);
            EXPECT_EQ(FindObjectOfType<CardPack>(), nullptr);
            EXPECT_FALSE(next.prefs.HasKey(RewardPacks::kOwedKey));
            EXPECT_TRUE(next.prefs.KeptAside(RewardPacks::kOwedKey));
            EXPECT_EQ(log.Count("A record of reward packs owed (key 'card_reward_packs_owed') "
                                "could not be read"),
                      1);
            EXPECT_EQ(next.prefs.GetInt("CountCardBought", 0), 0);
        }
    }
}

// A run that stops while the coins fly: the next start records and opens the pack.
TEST(InterruptedGoldPurchase, TheNextStartRecordsThePackAndTheGoldStaysSpent) {
    TempDir dir{"tallyfold-services"};
    {
        GameRun first(dir.path());
        Brask::DialogManager::Show<HomeUI>(false);
        first.engine.Step();
        Press(first.engine, *first.scene.home->_btnCollect.get());
        ItemPackShopUI* tile = CommonTile(first.scene, 1);
        ASSERT_NE(tile, nullptr);
        Press(first.engine, *tile->buyButton.get());
        first.engine.Advance(0.3);
        ASSERT_EQ(first.prefs.GetInt("Gold", 10), 0);
        ASSERT_TRUE(first.Bought().empty());
        ASSERT_TRUE(PackPurchase::Pending());
        ASSERT_EQ(first.Events("resource_change"), 0);
    }  // stopped here: no shutdown step runs

    GameRun next(dir.path());
    next.engine.Advance(0.2);
    ASSERT_EQ(next.Bought().size(), 1u);
    EXPECT_EQ(next.Bought()[0].ID, 1);
    EXPECT_EQ(next.Bought()[0].rarityCard, ECardRarity::Common);
    EXPECT_EQ(next.prefs.GetInt("CountCardBought", 0), 1);
    EXPECT_EQ(next.prefs.GetInt("Gold", 10), 0);
    EXPECT_FALSE(PackPurchase::Pending());
    EXPECT_FALSE(next.prefs.HasKey(PackPurchase::kPendingKey));
    auto spent = next.local->analytics().Events("resource_change");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(std::get<std::string>(spent[0].params.back().value), "buy_pack_card");
    EXPECT_TRUE(next.scene.opening->gameObject().activeSelf());
    EXPECT_EQ(next.scene.opening->PackId(), "common_001_coll01");

    // The pack opens as any bought pack: its scripted cards are dealt.
    CardPack* pack = FindObjectOfType<CardPack>();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->indexCardPack, 1);
    EXPECT_EQ(next.scene.cards->GetListCardUnlock().size(), 4u);
    std::vector<Ref<PromoCard>> cards(pack->listPromoCard.begin(), pack->listPromoCard.end());
    Input::SetPointerPosition({540, 1200});
    Input::SetPointerDown(true);
    next.engine.Step();
    Input::SetPointerPosition({540, 800});
    next.engine.Step();
    Input::SetPointerDown(false);
    next.engine.Advance(3.1);
    for (auto& c : cards) EXPECT_TRUE(c && c->canOpenCard);

    // A third start finds nothing to complete.
    next.engine.Advance(1);
}

TEST(InterruptedGoldPurchase, AStopBeforeThePaymentTakesTheGoldAtTheNextStart) {
    TempDir dir{"tallyfold-services"};
    {
        GameRun first(dir.path());
        // The mark was written, the gold not yet taken.
        PackPurchase::Remember(CommonPackMark(2, false));
    }
    GameRun next(dir.path());
    next.engine.Advance(0.2);
    EXPECT_EQ(next.prefs.GetInt("Gold", 10), 0);
    ASSERT_EQ(next.Bought().size(), 1u);
    EXPECT_EQ(next.Bought()[0].ID, 2);
    EXPECT_EQ(FindObjectOfType<CardPack>()->indexCardPack, 2);
}

TEST(InterruptedGoldPurchase, APurchaseThatWasCompletedIsNotRecordedTwice) {
    TempDir dir{"tallyfold-services"};
    {
        GameRun first(dir.path());
        Brask::DialogManager::Show<HomeUI>(false);
        first.engine.Step();
        Press(first.engine, *first.scene.home->_btnCollect.get());
        Press(first.engine, *CommonTile(first.scene, 1)->buyButton.get());
        first.engine.Advance(3);
        ASSERT_EQ(first.Bought().size(), 1u);
        // As if the stop came between the record and the clearing of the mark.
        PendingPackPurchase p;
        p.ID = 1;
        p.price = 10;
        p.goldBefore = 10;
        PackPurchase::Remember(p);
    }
    GameRun next(dir.path());
    next.engine.Advance(0.2);
    EXPECT_EQ(next.Bought().size(), 1u);
    EXPECT_EQ(next.prefs.GetInt("CountCardBought", 0), 1);
    EXPECT_EQ(next.prefs.GetInt("Gold", 10), 0);
    EXPECT_FALSE(next.prefs.HasKey(PackPurchase::kPendingKey));
    EXPECT_EQ(FindObjectOfType<CardPack>(), nullptr);
    EXPECT_EQ(next.Events("resource_change"), 0);
}

// The gold of a pending pack is already taken: a mark that does not read exactly (a field of
// the wrong type or missing, no store pack) delivers no pack from a guess, is kept aside and
// named at every start.
TEST(InterruptedGoldPurchase, AMarkThatDoesNotReadIsKeptAsideAndNamedAtEveryStart) {
    const std::string whole = platform::ToJson(CommonPackMark(2, true));
    std::string wrongType = whole;
    wrongType.replace(wrongType.find("\"rarityCard\":0"), 14, "\"rarityCard\":\"0\"");
    std::string noId = whole;
    noId.erase(noId.find("\"ID\":2,"), 7);
    for (const std::string& stored :
         {std::string("{not json"), std::string("{}"), wrongType, noId,
          std::string(R"({"rarityCard":0,"ID":99,"price":10,"levelUnlock":1,"goldBefore":10,)"
                      R"("packId":"x","paid":true})")}) {
        SCOPED_TRACE(stored);
        TempDir dir{"tallyfold-services"};
        {
            GameRun first(dir.path());
            first.prefs.SetInt("Gold", 0);
            first.prefs.SetString(PackPurchase::kPendingKey, stored);
        }
        for (int start = 0; start < 2; ++start) {
            LogCapture log;
            GameRun next(dir.path());
            next.engine.Advance(0.2);
            EXPECT_TRUE(next.Bought().empty());
            EXPECT_EQ(FindObjectOfType<CardPack>(), nullptr);
            EXPECT_FALSE(next.prefs.HasKey(PackPurchase::kPendingKey));
            EXPECT_TRUE(next.prefs.KeptAside(PackPurchase::kPendingKey));
            EXPECT_EQ(log.Count("A gold pack purchase (key 'card_store_pending_pack') could not "
                                "be read"),
                      1);
            EXPECT_EQ(next.prefs.GetInt("Gold", 10), 0);
        }
    }
}

// While the start still waits for analytics to record a pack paid in the earlier run, a new
// gold tap records that pack instead of replacing its mark with a second purchase.
TEST(InterruptedGoldPurchase, ATapWhileAnEarlierPackWaitsRecordsThatPackFirst) {
    TempDir dir{"tallyfold-services"};
    {
        GameRun first(dir.path());
        Brask::DialogManager::Show<HomeUI>(false);
        first.engine.Step();
        Press(first.engine, *first.scene.home->_btnCollect.get());
        Press(first.engine, *CommonTile(first.scene, 1)->buyButton.get());
        first.engine.Advance(0.3);
        ASSERT_TRUE(PackPurchase::Pending());
    }
    GameRun next(dir.path(), true);
    next.engine.Advance(1);
    ASSERT_TRUE(PackPurchase::Pending()) << "waits for analytics";
    next.prefs.SetInt("Gold", 10);
    Brask::DialogManager::Show<HomeUI>(false);
    next.engine.Step();
    Press(next.engine, *next.scene.home->_btnCollect.get());
    Press(next.engine, *CommonTile(next.scene, 2)->buyButton.get());
    next.engine.Advance(2);
    ASSERT_EQ(next.Bought().size(), 1u);
    EXPECT_EQ(next.Bought()[0].ID, 1);
    EXPECT_EQ(next.prefs.GetInt("Gold", 0), 10) << "the second pack was not paid";
    EXPECT_FALSE(next.prefs.HasKey(PackPurchase::kPendingKey));
    EXPECT_EQ(next.prefs.GetInt("CountCardBought", 0), 1);
    next.local->analytics().SetHoldDependencyChecks(false);
    next.local->analytics().CompleteDependencyChecks();
    next.engine.Advance(2);
    EXPECT_EQ(next.Bought().size(), 1u);
}
