/*
 * Runs the deck editor against a saved card collection, from opening through swaps and auto fill
 * to closing. A test first saves the owned cards and, where it wants one, a deck, because the
 * editor builds its lists when it is shown. A swap then takes three actions: a tap on an inventory
 * tile opens the popup, its equip button remembers the card, and a tap on a deck tile exchanges
 * the two. Tests compare the editor's card lists with the tiles that show them, and the working
 * deck with the saved one. Log checks cover what was logged since the last MarkLog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BattleFixture.h"
#include "cards/ShowCardDialog.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

class DeckEditorTest : public BattleTest {
protected:
    // Returns its argument so that a test can save the cards and keep the list for comparison in
    // one statement.
    std::vector<CardDataSO> Own(const std::vector<CardDataSO>& cards) {
        scene.cards->SaveToPlayerPrefs(cards);
        return cards;
    }
    // Ten owned cards of rising strength by id.
    std::vector<CardDataSO> OwnTen() {
        std::vector<CardDataSO> cards;
        // The stars run 2, 3, 4, 5, 1 for ids 1 to 5 and repeat for 6 to 10.
        for (int i = 1; i <= 10; ++i)
            cards.push_back(Row(std::to_string(i), ECardRarity::Common, 1 + (i % 5)));
        return Own(cards);
    }
    void Open() {
        Brask::DialogManager::Show<ModifyCardDialog>(true);
        engine.Step();
    }
    // Attack plus health as the editor computes them for rarity and star; the tests rank cards by
    // this one number.
    static int Strength(const CardDataSO& c) {
        return ModifyCardDialog::Atk(c) + ModifyCardDialog::Hp(c);
    }
    // Matches id and rarity together because a player can own several copies of one id. Null means
    // that no tile shows such a card.
    ItemCardInforUI* InventoryTileOf(const std::string& id, int rarity) {
        for (auto& tile : editor->_listCardInfoUIInventory)
            if (tile->_cardData.ID == id && tile->_cardData.Rarity == rarity) return tile.get();
        return nullptr;
    }
};

}  // namespace

TEST_F(DeckEditorTest, WithNoSavedDeckTheBestSixAreShownAndSavedOnOpen) {
    std::vector<CardDataSO> owned = OwnTen();
    MarkLog();
    Open();
    std::vector<CardDataSO> best = GameBattleManager::GetTopHighRarityAndStarCards(owned, 6);
    EXPECT_EQ(editor->_listCardEquipped, best);
    // The chosen deck is saved on opening, without waiting for the dialog to close.
    EXPECT_EQ(scene.cards->GetListCardUseOnBattleMode(), best);
    ASSERT_EQ(editor->_listCardInfoUIEquipped.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(editor->_listCardInfoUIEquipped[i]->_cardData, best[i]);
        EXPECT_EQ(editor->_listCardInfoUIEquipped[i]->StatusCard, EStatusCard::Equipped);
        // Deck tiles light up only while an inventory card is waiting to be placed.
        EXPECT_FALSE(editor->_listCardInfoUIEquipped[i]->_vfxSelectCard->activeSelf());
    }
    EXPECT_EQ(editor->_scoreText->text(), "Power: 0");
    EXPECT_EQ(Logged(), (std::vector{Event("pvp_modify_screen_show")}));
}

TEST_F(DeckEditorTest, TheInventoryLeavesOutEveryDeckIdAndRunsStrongestFirst) {
    std::vector<CardDataSO> owned = OwnTen();
    owned.push_back(Row("1", ECardRarity::Legendary, 5));  // a deck id at another rarity
    Own(owned);
    // Star 2 is what OwnTen gives id 1, so the saved deck holds the owned common copy. The
    // legendary copy of the same id must vanish from the inventory too, which leaves nine ids of
    // the eleven owned cards.
    scene.cards->SaveListCardUseOnBattleMode({Row("1", ECardRarity::Common, 2)});
    Open();
    std::set<std::string> ids;
    for (const CardDataSO& c : editor->_listCardInventory) {
        EXPECT_NE(c.ID, "1");
        ids.insert(c.ID);
    }
    EXPECT_EQ(ids.size(), 9u);
    // Compares neighbours; cards of equal strength may stand in either order.
    for (size_t i = 1; i < editor->_listCardInventory.size(); ++i)
        EXPECT_GE(Strength(editor->_listCardInventory[i - 1]),
                  Strength(editor->_listCardInventory[i]));
    ASSERT_EQ(editor->_listCardInfoUIInventory.size(), editor->_listCardInventory.size());
    EXPECT_EQ(editor->_listCardInfoUIInventory[0]->StatusCard, EStatusCard::Inventory);
    // A saved deck of one card shows one tile.
    EXPECT_EQ(editor->_listCardInfoUIEquipped.size(), 1u);
}

TEST_F(DeckEditorTest, ASwapMovesTheOldDeckCardToTheInventorysEnd) {
    OwnTen();
    Open();
    // The count must stay the same: the chosen card leaves the inventory and the replaced one
    // joins it at the end.
    size_t tiles = editor->_listCardInfoUIInventory.size();
    CardDataSO chosen = editor->_listCardInventory[1];
    CardDataSO replaced = editor->_listCardEquipped[2];
    // The chosen card's popup, its equip button, then a tap on the deck tile.
    editor->_listCardInfoUIInventory[1]->OnClick();
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_TRUE(popup->_btnEquip->gameObject().activeSelf());
    Tap(*popup->_btnEquip);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(editor->selectedInventoryID, std::stoi(chosen.ID));
    // With a card chosen, each deck tile is lit as a possible place for it.
    for (auto& tile : editor->_listCardInfoUIEquipped)
        EXPECT_TRUE(tile->_vfxSelectCard->activeSelf());
    // Marked after the popup's taps, so only the swap's own event is compared below.
    MarkLog();
    editor->_listCardInfoUIEquipped[2]->OnClick();
    EXPECT_EQ(editor->_listCardEquipped[2], chosen);
    EXPECT_EQ(editor->_listCardInventory.back(), replaced);
    EXPECT_EQ(editor->_listCardInfoUIInventory.size(), tiles);
    EXPECT_EQ(editor->_listCardInfoUIInventory.back()->_cardData, replaced);
    EXPECT_EQ(editor->_listCardInfoUIEquipped[2]->_cardData, chosen);
    // -1 stands for no choice, and both sides are reset after a swap. A choice left behind would
    // turn the next tap on a deck tile into another swap.
    EXPECT_EQ(editor->selectedInventoryID, -1);
    EXPECT_EQ(editor->selectedEquipID, -1);
    for (auto& tile : editor->_listCardInfoUIEquipped)
        EXPECT_FALSE(tile->_vfxSelectCard->activeSelf());
    EXPECT_EQ(Logged(), (std::vector{Event("pvp_modify_screen_click",
                                           {{"ui_name", "card_equiped_common_" + chosen.ID}})}));
}

TEST_F(DeckEditorTest, AutoFillTakesTheTopSixAndSavesOnlyOnClose) {
    std::vector<CardDataSO> owned = OwnTen();
    scene.cards->SaveListCardUseOnBattleMode(
        {owned[0], owned[1], owned[2], owned[3], owned[4], owned[5]});
    Open();
    std::vector<CardDataSO> saved = *scene.cards->GetListCardUseOnBattleMode();
    MarkLog();
    Tap(*editor->_autoFillButton);
    // Works out the expected deck independently. The stable sort keeps cards of equal strength in
    // owned order, which the editor's result has to match card for card.
    std::vector<CardDataSO> strongest = owned;
    std::stable_sort(
        strongest.begin(), strongest.end(),
        [](const CardDataSO& a, const CardDataSO& b) { return Strength(a) > Strength(b); });
    strongest.resize(6);
    EXPECT_EQ(editor->_listCardEquipped, strongest);
    // Auto fill changes only the editor's working deck; the saved one is still the first six cards
    // until the dialog closes.
    EXPECT_EQ(*scene.cards->GetListCardUseOnBattleMode(), saved);
    EXPECT_EQ(Logged(),
              (std::vector{Event("pvp_modify_screen_click", {{"ui_name", "auto_fill"}})}));
    engine.Advance(2.5, 0.05);
    MarkLog();
    Tap(*editor->_closeButton);
    EXPECT_EQ(*scene.cards->GetListCardUseOnBattleMode(), strongest);
    auto hide = Logged("pvp_modify_screen_hide");
    ASSERT_EQ(hide.size(), 1u);
    // The dialog was open for at least 2.5 s and logs the whole seconds.
    EXPECT_EQ(hide[0].Param("time_duration"), "2");
    EXPECT_FALSE(editor->gameObject().activeSelf());
    EXPECT_TRUE(search->gameObject().activeSelf());
}

TEST_F(DeckEditorTest, ClosingReturnsToTheSearchWhichDrawsANewOpponent) {
    OwnTen();
    Brask::DialogManager::Show<FindOpponentsPVPDialog>(true);
    // Gives the search time to settle on its first opponent, whose deck is then copied for the
    // comparison after closing.
    engine.Advance(0.6, 0.01);
    std::vector<CardDataSO> firstDeck = manager->listCardEnemiesEquip;
    std::string firstName = FindOpponentsPVPDialog::CurrentOponentName();
    Tap(*search->_modifyButton);
    ASSERT_TRUE(editor->gameObject().activeSelf());
    MarkLog();
    Tap(*editor->_closeButton);
    EXPECT_TRUE(search->gameObject().activeSelf());
    // The decks are compared as whole lists, so one different card or a different order is enough.
    EXPECT_NE(manager->listCardEnemiesEquip, firstDeck);
    (void)firstName;
}

TEST_F(DeckEditorTest, EquipPutsExactlyTheChosenCopyIntoTheDeck) {
    std::vector<CardDataSO> owned = OwnTen();
    owned.push_back(Row("20", ECardRarity::Common, 1));
    owned.push_back(Row("20", ECardRarity::Epic, 3));
    Own(owned);
    // 0 and 3 are the rarity numbers of the common and the epic copy. Both share id 20, so a
    // lookup by id alone would equip the same copy in both rounds.
    for (int rarity : {0, 3}) {
        SCOPED_TRACE(rarity);
        // Closing the editor at the end of a round saves the deck with card 20 in it. Writing the
        // first six back keeps both copies in the inventory for the next round.
        scene.cards->SaveListCardUseOnBattleMode(
            {owned[0], owned[1], owned[2], owned[3], owned[4], owned[5]});
        Open();
        ItemCardInforUI* tile = InventoryTileOf("20", rarity);
        ASSERT_NE(tile, nullptr);
        tile->OnClick();
        popup->SetEquipCard();
        editor->_listCardInfoUIEquipped[0]->OnClick();
        EXPECT_EQ(editor->_listCardEquipped[0].ID, "20");
        EXPECT_EQ(editor->_listCardEquipped[0].Rarity, rarity);
        editor->OnClickClose();
        engine.Step();
    }
}

// Equip remembers a choice that auto fill then moves into the deck. The later tap on a deck tile
// must find nothing left to exchange, or the deck would hold a card twice or one the player does
// not own.
TEST_F(DeckEditorTest, AfterAnAutoFillThatTookTheChosenCardEquipChangesNothing) {
    std::vector<CardDataSO> owned = OwnTen();
    scene.cards->SaveListCardUseOnBattleMode(
        {owned[0], owned[1], owned[2], owned[3], owned[4], owned[5]});
    Open();
    // The strongest card is in the inventory; choose it, then auto fill.
    CardDataSO strongest = editor->_listCardInventory.front();
    editor->_listCardInfoUIInventory.front()->OnClick();
    popup->SetEquipCard();
    editor->AutoFill();
    engine.Step();
    std::vector<CardDataSO> deck = editor->_listCardEquipped;
    // Makes sure of the premise: auto fill really did take the chosen card.
    ASSERT_NE(std::find(deck.begin(), deck.end(), strongest), deck.end());
    editor->_listCardInfoUIEquipped[0]->OnClick();
    EXPECT_EQ(editor->_listCardEquipped, deck);
    std::vector<CardDataSO> mine = scene.cards->GetListCardUnlock();
    // Each deck entry must be an owned card in full, not just by id.
    for (const CardDataSO& c : editor->_listCardEquipped)
        EXPECT_NE(std::find(mine.begin(), mine.end(), c), mine.end());
    EXPECT_EQ(editor->selectedInventoryID, -1);
}

TEST_F(DeckEditorTest, ThePopupCutsALongDescriptionAndAnUltimateUsesItsOwnBorder) {
    CardDataSO card = Row("1", ECardRarity::Ultimate, 5);
    // One character over the limit of 100, so the text is cut and three dots are added. The second
    // text below has exactly 100 and stays whole.
    card.Description = std::string(101, 'a');
    popup->Show(nullptr);
    popup->SetInfo(card, false);
    CardDetail* detail = popup->_itemCardInforUI.get();
    EXPECT_EQ(detail->desText->text(), std::string(100, 'a') + "...");
    // Border 0 serves the epic card further down and border 1 the ultimate one; only one of them
    // is on at a time.
    EXPECT_FALSE(detail->cardBorderMeshRenderer[0]->gameObject().activeSelf());
    EXPECT_TRUE(detail->cardBorderMeshRenderer[1]->gameObject().activeSelf());
    // SetInfo's second argument decides whether the equip button is shown.
    EXPECT_FALSE(popup->_btnEquip->gameObject().activeSelf());
    EXPECT_TRUE(popup->_vfxShowUp[5]->gameObject().activeSelf());
    EXPECT_FALSE(popup->_vfxShowUp[0]->gameObject().activeSelf());
    // The popup turns the interface camera to perspective while it is open, and closing it has to
    // restore the orthographic view for the other dialogs.
    EXPECT_FALSE(scene.rig.uiCamera->orthographic());
    card.Description = std::string(100, 'b');
    card.Rarity = static_cast<int>(ECardRarity::Epic);
    popup->SetInfo(card, true);
    EXPECT_EQ(detail->desText->text(), std::string(100, 'b'));
    EXPECT_TRUE(detail->cardBorderMeshRenderer[0]->gameObject().activeSelf());
    EXPECT_TRUE(popup->_btnEquip->gameObject().activeSelf());
    Tap(*popup->_btnClose);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_TRUE(scene.rig.uiCamera->orthographic());
}

// No inventory card is chosen here, so the tap on the deck tile shows the card instead of swapping
// it. The expected name comes from TapName itself, so the test pins down which name is logged but
// not its spelling.
TEST_F(DeckEditorTest, TheDeckTileOpensThePopupWithoutEquipAndLogsTheCardName) {
    OwnTen();
    Open();
    MarkLog();
    ItemCardInforUI* tile = editor->_listCardInfoUIEquipped[0].get();
    tile->OnClick();
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_FALSE(popup->_btnEquip->gameObject().activeSelf());
    EXPECT_EQ(
        Logged(),
        (std::vector{Event("pvp_modify_screen_click",
                           {{"ui_name", ItemCardInforUI::TapName(tile->_cardData, false)}})}));
}

// A large inventory: tiles only for the first cells, those the screen shows, in the
// inventory's order through swaps and auto fill; a spare tile under no canvas shows the others.
TEST_F(DeckEditorTest, AManyCardInventoryHasTilesOnlyForTheCellsInView) {
    std::vector<CardDataSO> owned;
    for (int i = 1; i <= 80; ++i) owned.push_back(Row(std::to_string(i), ECardRarity::Common));
    Own(owned);
    Open();
    // Run after each change to the inventory. The tile at index i must show the card at index i,
    // and the board may have no children beyond these tiles, so leftovers of an earlier layout
    // would be noticed.
    auto tilesFollowTheInventory = [&] {
        const size_t tiles = editor->_listCardInfoUIInventory.size();
        EXPECT_EQ(tiles, editor->InventoryCellsInView());
        EXPECT_GT(tiles, 0u);
        EXPECT_LT(tiles, editor->_listCardInventory.size());
        EXPECT_EQ(tiles % 6, 0u) << "whole rows of the grid";
        EXPECT_EQ(editor->_boardCardsInventory->childCount(), static_cast<int>(tiles));
        for (size_t i = 0; i < tiles; ++i)
            EXPECT_EQ(editor->_listCardInfoUIInventory[i]->_cardData, editor->_listCardInventory[i])
                << i;
    };
    tilesFollowTheInventory();
    // The last row of tiles meets the screen; the row below it would not.
    const size_t tiles = editor->_listCardInfoUIInventory.size();
    engine.Step();
    auto corners =
        AsRect(editor->_listCardInfoUIInventory[tiles - 1]->gameObject())->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so the smaller y of the two is the tile's lower
    // edge.
    const float bottom = std::min(corners[0].y, corners[2].y);
    // A tile is 820 high with a gap of 20, drawn at scale 0.45: rows are 378 apart and a tile
    // covers 369.
    const float rowPitch = (820 + 20) * 0.45f;
    EXPECT_LE(bottom, static_cast<float>(engine.screenHeight()));
    EXPECT_GE(bottom + 820 * 0.45f, 0.0f);
    // Here y grows upwards from the screen's lower edge. The next row's top would be at bottom -
    // 378 + 369, that is bottom - 9, and must lie below 0. Together with the check before it, this
    // puts the last row's lower edge between -369 and 9.
    EXPECT_LT(bottom - rowPitch + 820 * 0.45f, 0.0f);

    // A swap sends the deck card to the inventory's end, where no tile shows it.
    CardDataSO chosen = editor->_listCardInventory[0];
    CardDataSO replaced = editor->_listCardEquipped[0];
    editor->_listCardInfoUIInventory[0]->OnClick();
    popup->SetEquipCard();
    editor->_listCardInfoUIEquipped[0]->OnClick();
    EXPECT_EQ(editor->_listCardEquipped[0], chosen);
    EXPECT_EQ(editor->_listCardInventory.back(), replaced);
    tilesFollowTheInventory();
    // The last card has no tile on the board, so the spare one is filled with it on request.
    // Having no canvas among its parents, it is not drawn. An index equal to the list's size is
    // past the end and gives null.
    ItemCardInforUI* spare = editor->SpareInventoryTile(editor->_listCardInventory.size() - 1);
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(spare->_cardData, replaced);
    EXPECT_EQ(spare->StatusCard, EStatusCard::Inventory);
    EXPECT_EQ(spare->GetComponentInParent<Canvas>(), nullptr);
    EXPECT_EQ(editor->SpareInventoryTile(editor->_listCardInventory.size()), nullptr);

    editor->AutoFill();
    engine.Step();  // the old tiles go at the frame's end
    tilesFollowTheInventory();
}
