/*
 * Plays the pack opening screen through its buttons and checks which ways out it offers, which
 * events it logs and what becomes of the cards on the table. The fixture spawns a pack, shows the
 * screen, tears the pack with a drag and hands back references to its cards, which later read as
 * null once a card is destroyed. Preferences, the card manager's counters and the home flag in
 * CardLinks carry state between the steps, so they are set before the screen is shown or the
 * button tapped. MarkLog is called just before the step whose events are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CardsFixture.h"
#include "cards/CardLinks.h"
#include "cards/CardPack.h"
#include "framework/common/Extensions.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/runner/CardEvolution.h"
#include "platform/core/Objects.h"

using namespace platform;

namespace {

class PackOpeningTest : public CardRoadTest {
protected:
    // The pack has to exist before the dialog is shown and a frame stepped, because Deal looks for
    // an unopened pack already in the scene.
    std::vector<Ref<PromoCard>> DealtPack(int level = 1) {
        scene.manager->SpawnPackCard(ECardRarity::Common, CardLinks::PackSpawnPoint(), false,
                                     level);
        Brask::DialogManager::Show<IngameCardBoxDialog>(true);
        engine.Step();
        return Deal();
    }
    // Returns an empty list when no unopened pack is in the scene, which makes a following
    // RevealAll tap nothing. If several are unopened, the last one found is dealt, since the loop
    // runs on after a match.
    std::vector<Ref<PromoCard>> Deal() {
        CardPack* pack = nullptr;
        for (CardPack* p : FindObjectsOfType<CardPack>())
            if (!p->isOpenPack) pack = p;
        if (!pack) return {};
        // Copied before the drag, so the test keeps its own references to the four cards whatever
        // happens to the pack's list afterwards.
        std::vector<Ref<PromoCard>> cards(pack->listPromoCard.begin(), pack->listPromoCard.end());
        Drag({540, 1200}, {540, 800});
        // The cards take taps only after the dealing has run; tapping earlier would leave them
        // unrevealed.
        engine.Advance(3.1);
        return cards;
    }
    void RevealAll(const std::vector<Ref<PromoCard>>& cards) {
        for (auto& c : cards) TapCard(c->gameObject().name());
        engine.Advance(0.5);
    }
    bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }
    // Component references go through their game object, and a null one counts as not shown
    // instead of being dereferenced.
    template <class T>
    bool Shown(const Ref<T>& c) {
        return c && c->gameObject().activeSelf();
    }
};

}  // namespace

TEST_F(PackOpeningTest, TheWaysOutDependOnTheMiniGamesPlayed) {
    struct Case {
        int played;
        bool store, home;
        Vector2 minigameAt;
        float scale;
    };
    // With 0 or 1 games played the mini-game button stands alone, enlarged to 1.3. At 3 the store
    // button and the bottom bar join it, so it moves to (245, 436) at normal size, and at 5 the
    // home button appears too. The counts 2 and 4 are not tried, so the exact thresholds are not
    // fixed here.
    for (Case c : {Case{0, false, false, {0, 300}, 1.3f}, Case{1, false, false, {0, 300}, 1.3f},
                   Case{3, true, false, {245, 436}, 1}, Case{5, true, true, {245, 436}, 1}}) {
        SCOPED_TRACE(c.played);
        prefs.SetInt("CountPlayMiniGame", c.played);
        // Each round shows the dialog again without hiding it first, so the layout has to be
        // renewed even when the screen is already up.
        Brask::DialogManager::Show<IngameCardBoxDialog>(true);
        EXPECT_EQ(Shown(scene.opening->_buttons[0]), c.store);
        EXPECT_EQ(Shown(scene.opening->_bottom), c.store);
        EXPECT_EQ(Shown(scene.opening->_btnBackHome), c.home);
        ASSERT_TRUE(Shown(scene.opening->_buttons[1]));
        EXPECT_EQ(AsRect(*scene.opening->_buttons[1])->anchoredPosition(), c.minigameAt);
        EXPECT_EQ(scene.opening->_buttons[1]->transform().localScale(), Vector3::one() * c.scale);
        EXPECT_FALSE(Shown(scene.opening->_fillCardBox));
        EXPECT_FALSE(Shown(scene.opening->_btnFillAllCard));
        EXPECT_FALSE(Shown(scene.opening->_handTut));
    }
}

TEST_F(PackOpeningTest, ShowAndHideAreLoggedOnlyWhenTheFlowCameFromHome) {
    scene.opening->SetPackId("common_001_coll01");
    MarkLog();
    Brask::DialogManager::Show<IngameCardBoxDialog>(true);
    engine.Advance(2.5);
    Brask::DialogManager::Hide<IngameCardBoxDialog>();
    // The 2.5 seconds on screen are logged as "2": the duration is given in whole seconds and not
    // rounded up.
    EXPECT_EQ(Logged(),
              (std::vector{Event("card_open_screen_show", {{"pack_id", "common_001_coll01"}}),
                           Event("card_open_screen_hide",
                                 {{"pack_id", "common_001_coll01"}, {"time_duration", "2"}})}));
    CardLinks::SetBackHome(false);
    MarkLog();
    Brask::DialogManager::Show<IngameCardBoxDialog>(true);
    Brask::DialogManager::Hide<IngameCardBoxDialog>();
    EXPECT_TRUE(Logged("card_open_screen_show").empty());
    EXPECT_TRUE(Logged("card_open_screen_hide").empty());
}

TEST_F(PackOpeningTest, TheStoreButtonLeavesTheHomeFlow) {
    // Three games played is a count at which the store button is on screen to be tapped.
    prefs.SetInt("CountPlayMiniGame", 3);
    Brask::DialogManager::Show<IngameCardBoxDialog>(true);
    MarkLog();
    Tap(*scene.opening->_btnBuyBack.get());
    auto clicks = Logged("card_open_screen_click");
    EXPECT_EQ(clicks, (std::vector{Event("card_open_screen_click", {{"ui_name", "card_store"}})}));
    EXPECT_EQ(Logged("card_open_screen_hide").size(), 1u);  // still from home at the hide
    // The flag must be cleared after the screen has hidden itself. Cleared earlier, it would
    // suppress the hide event, as the test above shows for a flow that is not from home.
    EXPECT_FALSE(CardLinks::IsBackHome());
    EXPECT_TRUE(scene.store->gameObject().activeSelf());
    EXPECT_TRUE(scene.gold->gameObject().activeSelf());
    EXPECT_FALSE(scene.opening->gameObject().activeSelf());
}

TEST_F(PackOpeningTest, TheHomeButtonHidesEverythingForTheHomeScreen) {
    prefs.SetInt("CountPlayMiniGame", 5);
    Brask::DialogManager::Show<IngameCardBoxDialog>(true);
    Brask::DialogManager::Show<CardStoreDialog>(false);
    Brask::DialogManager::Hide<CardStoreDialog>();
    MarkLog();
    Tap(*scene.opening->_btnBackHome.get());
    EXPECT_EQ(Logged("card_open_screen_click"),
              (std::vector{Event("card_open_screen_click", {{"ui_name", "back_home"}})}));
    EXPECT_TRUE(scene.home->gameObject().activeSelf());
    EXPECT_FALSE(scene.opening->gameObject().activeSelf());
}

TEST_F(PackOpeningTest, ANewPlayersMiniGameButtonStartsTheFirstGameAtOnce) {
    auto cards = DealtPack();
    // Switched on first, so that finding it off after the tap shows that the button did it.
    scene.homeModel->SetActive(true);
    MarkLog();
    Tap(*scene.opening->_btnSelectMiniGame.get());
    EXPECT_EQ(Logged("card_open_screen_click"),
              (std::vector{Event("card_open_screen_click", {{"ui_name", "minigame"}})}));
    // The hub launched the runner at once; it waits for the press on its start area.
    EXPECT_EQ(Logged("minigame_select"),
              (std::vector{Event("minigame_select",
                                 {{"game_mode", "cardevolution"}, {"total_num_play", "0"}})}));
    EXPECT_FALSE(scene.opening->gameObject().activeSelf());
    EXPECT_FALSE(scene.homeModel->activeSelf());
    // Destroyed cards are gone after the next frame, so the references are checked after a step.
    engine.Step();
    for (auto& c : cards) EXPECT_FALSE(c);  // every card on screen is gone
    auto* runner = GameCollectionManager::GetGame<CardEvolution>();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->gameState, EBattleState::Start);
    // The running game is removed before the second half, so that the hub found there comes from
    // the new tap.
    GameCollectionManager::Instance()->Destroyed();
    engine.Step();

    prefs.SetInt("CountPlayMiniGame", 1);
    Brask::DialogManager::Show<IngameCardBoxDialog>(true);
    Tap(*scene.opening->_btnSelectMiniGame.get());
    EXPECT_TRUE(scene.hub->gameObject().activeSelf()) << "no game starts once one was played";
}

// A pack's duplicates are paid in the commit that records its cards, so leaving by the
// mini-game button with some unfiled (or a stop) loses none and pays none twice.
TEST_F(PackOpeningTest, ThePackRecordPaysItsDuplicatesAndLeavingPaysNothingMore) {
    // This first pack makes its cards owned. The scripted pack of level 1 deals the same four
    // again, so the second one holds nothing but duplicates.
    DealtPack();
    Extensions::DestroyAllChildren(scene.manager->parrentCardPack->transform());
    engine.Step();
    // The balance is read and the log marked before the second pack is spawned, because the
    // payment comes with the pack's record and not with a tap. Four cards at 5 gems give the 20
    // checked below.
    const int gems = prefs.GetInt("Gem", 0);
    MarkLog();
    auto cards = DealtPack();  // four duplicates
    const LoggedEvent paid = Event("resource_change", {{"currency_type", "gem"},
                                                       {"change_type", "increase"},
                                                       {"value", "5"},
                                                       {"reason", "open_card_duplicate"}});
    EXPECT_EQ(Logged("resource_change"), std::vector<LoggedEvent>(4, paid));
    EXPECT_EQ(prefs.GetInt("Gem", 0), gems + 20);
    RevealAll(cards);
    TapCard(cards[0]->gameObject().name());  // one filed by hand
    MarkLog();
    Tap(*scene.opening->_btnSelectMiniGame.get());
    EXPECT_TRUE(Logged("resource_change").empty());
    EXPECT_EQ(prefs.GetInt("Gem", 0), gems + 20);
    engine.Step();
    for (auto& c : cards) EXPECT_FALSE(c);
}

TEST_F(PackOpeningTest, FileAllSendsTheCardsNotYetFlyingAndTheBoxFollows) {
    auto cards = DealtPack();
    RevealAll(cards);
    ASSERT_TRUE(scene.opening->_btnFillAllCard->gameObject().activeSelf());
    TapCard(cards[0]->gameObject().name());
    engine.Step();
    // Set by hand, since no premium card is turning here; the check after the tap then shows that
    // filing all clears it.
    scene.manager->IsOpeningCardPremium = true;
    MarkLog();
    Tap(*scene.opening->_btnFillAllCard.get());
    EXPECT_EQ(Logged("card_open_screen_click"),
              (std::vector{Event("card_open_screen_click", {{"ui_name", "fill_all"}})}));
    EXPECT_FALSE(scene.manager->IsOpeningCardPremium);
    EXPECT_FALSE(scene.opening->_btnFillAllCard->gameObject().activeSelf());
    EXPECT_TRUE(scene.homeModel->activeSelf());
    // One card is already in flight and the button sends the other three. A card sent twice or
    // left behind would spoil the count of 4 or the check that the cards are gone.
    ASSERT_TRUE(RunUntil([&] { return scene.manager->CountCardFill == 4; }));
    for (auto& c : cards) EXPECT_FALSE(c);
    // The first card flew once, the other three now: each onto its own slot among the four
    // the shelf showed for the cards owned when it was shown.
    EXPECT_EQ(FillCardCtrl::GetCountActive(scene.shelf->listCommon) +
                  FillCardCtrl::GetCountActive(scene.shelf->listRare),
              4);
    const double filed = engine.time().time;
    ASSERT_TRUE(RunUntil([&] { return scene.opening->_fillCardBox->activeSelf(); }));
    EXPECT_NEAR(engine.time().time - filed, 0.5, 0.02);
}

TEST_F(PackOpeningTest, APackRewardOpensFourPacksOfItsRarityInARow) {
    const int bought = prefs.GetInt("CountCardBought", 0);
    // Counts the packs still to come after the one spawned here: 1 on the table plus 3 owed gives
    // the four rounds of the loop.
    scene.manager->CountCardFillInPack = 3;
    scene.manager->SetRarityPack(ECardRarity::Epic);
    scene.manager->SpawnPacksCard(ECardRarity::Epic);
    engine.Step();
    for (int pack = 0; pack < 4; ++pack) {
        SCOPED_TRACE(pack);
        EXPECT_TRUE(scene.opening->gameObject().activeSelf());
        EXPECT_FALSE(scene.opening->_fillCardBox->activeSelf());
        CardPack* open = nullptr;
        for (CardPack* p : FindObjectsOfType<CardPack>())
            if (!p->isOpenPack) open = p;
        ASSERT_NE(open, nullptr);
        EXPECT_FALSE(open->isSpecial);  // always the normal model
        EXPECT_TRUE(open->isOpenCardPackInStore);
        EXPECT_EQ(open->rarityPack, ECardRarity::Epic);
        auto cards = Deal();
        RevealAll(cards);
        // A turning premium card blocks taps on the others, for 4 s of spin and 3 s until it is
        // back. The 7.5 s outlast that, and the second round of taps then reaches cards whose
        // first tap was ignored.
        engine.Advance(7.5);  // premium reveals take their time
        RevealAll(cards);
        Tap(*scene.opening->_btnFillAllCard.get());
        // Leaves room for the flight of 1.25 s and the closing 0.5 s after it, so that the next
        // pack is on the table when the loop comes round.
        engine.Advance(2.5);
    }
    EXPECT_EQ(prefs.GetInt("CountCardBought", 0), bought + 4);
    EXPECT_EQ(scene.manager->CountCardFillInPack, 0);
    // The box stays hidden between the packs of the chain and appears after the last one, when
    // nothing is owed any more.
    EXPECT_TRUE(scene.opening->_fillCardBox->activeSelf());
}
