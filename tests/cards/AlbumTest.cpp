/*
 * Drives the card album, its tab strip, the shelf screen's buttons and the full card view over a
 * shared test world and reads back what they show. Tests that need owned cards add them before
 * Open, since the cells are read as the last fill left them. A cell is turned into one short
 * string, so a single comparison covers its number, state, text and object name. Taps are invoked
 * on the buttons directly and checked through the click log, while scrolling and tweens are
 * checked by letting engine time pass.
 */
#include <gtest/gtest.h>

#include "cards/CardPicture.h"
#include "platform/world/PictureLibrary.h"

#include <string>
#include <vector>

#include "CollectionTestBase.h"
#include "cards/CardDetail.h"
#include "cards/ItemCardInfor.h"
#include "cards/ShowCardDialog.h"
#include "cards/TabCtrl.h"
#include "data/DataManager.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/world/SpriteTextures.h"
#include "platform/world/Texture.h"

using namespace platform;
using collectiontest::CollectionWorld;

namespace {

class AlbumTest : public CollectionTest {
protected:
    ShowCardDialog& album() { return *world->album; }
    TabCtrl& tabs() { return *album().tabCtrl; }

    // Show and FillData come before the frame, so the expectations read a filled page that has
    // been through one engine step. It may be called again after the album was closed.
    void Open() {
        Brask::DialogManager::Show<ShowCardDialog>(true);
        album().FillData();
        engine.Step();
    }
    // What cell k of a section shows: "tile NAME", "empty TEXT", "locked" or "nothing", and
    // its number label.
    std::string CellText(int rarity, int k) {
        ItemCardInfor* cell = world->Cell(rarity, k);
        // Checked before the rows are indexed, because the row lookup below has no bounds check of
        // its own.
        if (!cell) return "no cell";
        auto rows = world->Rows(rarity);
        // Three cells make a row, so the index splits into row k / 3 and column k % 3: cell 7 is
        // row 2, column 1.
        RowPref& row = *rows[static_cast<size_t>(k / 3)];
        std::string number = row.listText[static_cast<size_t>(k % 3)]->text();
        // The tile is tested first, so a cell that showed both a tile and an empty card would read
        // as a tile.
        if (CollectionWorld::Shows(cell->itemCard))
            return number + " tile " + cell->itemCard->_nameText->text() + " as " +
                   cell->itemCard->gameObject().name();
        if (CollectionWorld::Shows(cell->emptyCard)) {
            EmptyCard& empty = *cell->emptyCard;
            // The button tells the two kinds of empty card apart: disabled means locked. The
            // locked text is quoted so that a blank one still shows up, as ''.
            if (!empty.clickBtn->enabled())
                return number + " locked '" + empty.statusTxt->text() + "'";
            return number + " empty " + empty.statusTxt->text() + " as " +
                   empty.gameObject().name();
        }
        // The number stays in front here too. A spare cell with a blank number therefore reads "
        // nothing", with a leading space.
        return number + " nothing";
    }
    std::vector<std::string> SectionText(int rarity, int cells) {
        std::vector<std::string> out;
        for (int k = 0; k < cells; ++k) out.push_back(CellText(rarity, k));
        return out;
    }
    // One flag per tab in tab order, so comparing the whole vector also catches a second tab left
    // highlighted.
    std::vector<bool> TabsOn() {
        std::vector<bool> out;
        for (auto& tab : tabs().buttonTabs) out.push_back(tab->on->activeSelf());
        return out;
    }
};

TEST_F(AlbumTest, OwnedCardsAreTilesAndMissingOnesEmptyCellsWithTheirNumbers) {
    world->Own(1);
    world->Own(3);
    Open();
    // Four Common cards need two rows of three, which leaves cells 4 and 5 as spares with no
    // number and nothing shown.
    EXPECT_EQ(world->Rows(0).size(), 2u);
    EXPECT_EQ(SectionText(0, 6),
              (std::vector<std::string>{"01 tile Card 1 as Common 01", "02 empty + as Common 02",
                                        "03 tile Card 3 as Common 03", "04 empty + as Common 04",
                                        " nothing", " nothing"}));
    EXPECT_EQ(world->Section(0).countCard->text(), "2");
    EXPECT_EQ(world->Section(0).totalCard->text(), "/4");
    // A section without any owned card still shows its count as "0" and its full total.
    EXPECT_EQ(world->Section(4).countCard->text(), "0");
    EXPECT_EQ(world->Section(4).totalCard->text(), "/2");
}

TEST_F(AlbumTest, ASectionOfSevenCardsHasThreeRowsNumberedOneToSeven) {
    Open();
    ASSERT_EQ(world->Rows(3).size(), 3u);
    std::vector<std::string> numbers;
    // Seven cards fill two rows and one place of the third. All nine labels are read, so the two
    // spare ones must be blank rather than numbered 08 and 09.
    for (int k = 0; k < 9; ++k) {
        RowPref& row = *world->Rows(3)[static_cast<size_t>(k / 3)];
        numbers.push_back(row.listText[static_cast<size_t>(k % 3)]->text());
    }
    EXPECT_EQ(numbers,
              (std::vector<std::string>{"01", "02", "03", "04", "05", "06", "07", "", ""}));
    EXPECT_EQ(CellText(3, 7), " nothing");
}

TEST_F(AlbumTest, ATileShowsTheOwnedRecordWithItsOwnStarsAndScaledStats) {
    CardDataSO owned = world->TableRow(5);
    // The stars are changed on the record before it is unlocked, so the tile has to take them from
    // the owned record and not from the card table.
    owned.Star = 5;
    world->cards->AddCardUnlock(owned);
    Open();
    ItemCardInforUI& tile = *world->Cell(1, 0)->itemCard;
    EXPECT_EQ(tile._cardData.Star, 5);
    for (int s = 0; s < 5; ++s) EXPECT_TRUE(tile._stars[static_cast<size_t>(s)]->activeSelf());
    // The expected stats are computed for id 5 at five stars, the same star count as the owned
    // record. Unscaled table values would not be accepted in their place.
    CardDataSO stats = world->cards->GetDataStats(5, ECardRarity::Rare, 5);
    EXPECT_EQ(tile._atkText->text(), std::to_string(stats.ATK));
    EXPECT_EQ(tile._hpText->text(), std::to_string(stats.HP));
    // No art: the tile shows the placeholder of the card's picture path.
    ASSERT_NE(tile._iconCard->sprite(), nullptr);
    EXPECT_EQ(tile._iconCard->sprite(),
              platform::PictureLibrary::LoadSprite(CardDataManager::IconPath(world->TableRow(5))));
    // The path lookup and CardPicture must both lead to the very sprite the tile holds, so the
    // album and other users of CardPicture agree on a card's art.
    EXPECT_EQ(tile._iconCard->sprite(), CardPicture(*world->cards, "5", ECardRarity::Rare, 5));
    EXPECT_FALSE(tile._isEquipCard);
}

TEST_F(AlbumTest, ACollectionTheStoreHasNotOpenedShowsLockedCells) {
    // The current theme counts from 0 while the collection passed to FirstId counts from 1, so
    // theme 1 and collection 2 are the same one.
    world->cards->SetcurrTheme(1);
    world->Own(world->FirstId(0, 2));
    Open();
    const std::string owned = "Card " + std::to_string(world->FirstId(0, 2));
    // Ownership wins over the lock: the owned card is still a tile, and only the missing one turns
    // into a locked cell.
    EXPECT_EQ(SectionText(0, 2),
              (std::vector<std::string>{"01 tile " + owned + " as Common 01", "02 locked ''"}));
    EXPECT_EQ(CellText(5, 0), "01 locked ''");

    // Selecting the theme in the store data opens the collection, and the refill after it is what
    // the next expectations read. The missing Common card changes from locked to "+".
    DataManager::Instance()->SetThemeSelected(1);
    album().FillData();
    EXPECT_EQ(CellText(0, 1), "02 empty + as Common 02");
    EXPECT_EQ(CellText(5, 0), "01 locked ''");  // Ultimate cards are never unlocked by ads
}

TEST_F(AlbumTest, SectionsAreAsHighAsTheirRowsPlusTheHeaderAndTheContentAsAllSections) {
    Open();
    float total = 0;
    for (int r = 0; r < 6; ++r) {
        GroupCard& group = world->Section(r);
        // A section is its row content plus 144 for the header. The six heights are summed so that
        // the page height must match them with no gap or padding between sections.
        float expected = group.content->rect().height + 144;
        EXPECT_FLOAT_EQ(AsRect(group.gameObject())->rect().height, expected) << "rarity " << r;
        total += expected;
    }
    EXPECT_FLOAT_EQ(album().content->rect().height, total);
}

TEST_F(AlbumTest, SwitchingCollectionRebuildsThePageAndPlaysTheTitleTween) {
    world->Own(1);
    Open();
    album().nextBtn->onClick.Invoke();
    EXPECT_EQ(world->cards->currTheme(), 1);
    EXPECT_TRUE(album().tweenPlayer->isPlaying());
    // The second collection has two Common cards and none is owned, so both numbers differ from
    // the first page and a stale section would be noticed.
    EXPECT_EQ(world->Section(0).totalCard->text(), "/2");
    EXPECT_EQ(world->Section(0).countCard->text(), "0");
    // Each end of the collection list hides the button that would lead past it: on the last one
    // only the previous button is left.
    EXPECT_FALSE(album().nextBtn->gameObject().activeSelf());
    EXPECT_TRUE(album().prevBtn->gameObject().activeSelf());
    EXPECT_EQ(album().collectionLabel->text(), "Collection 2");
    // The label and picture name count collections from 1, so theme 1 gives "Collection 2" and the
    // suffix 02.
    EXPECT_EQ(album().collectionImg->sprite()->name(), "CollectionText/text_collection_02");
    EXPECT_EQ(tabs().posCheck, TabCtrl::kPosCollection1);
    Run(0.5);
    album().prevBtn->onClick.Invoke();
    EXPECT_TRUE(album().tweenPlayer->isPlaying());
    // Going back must bring the owned tile of the first collection back as well, not just its
    // totals.
    EXPECT_EQ(SectionText(0, 2),
              (std::vector<std::string>{"01 tile Card 1 as Common 01", "02 empty + as Common 02"}));
    EXPECT_EQ(tabs().posCheck, TabCtrl::kPosCollection0);
    EXPECT_EQ(Clicks("collection_screen_click"),
              (std::vector<std::string>{"collection_screen_click collection_next",
                                        "collection_screen_click collection_prev"}));
}

TEST_F(AlbumTest, TheHighlightedTabFollowsTheScrollPositionByTheSectionTable) {
    Open();
    ASSERT_EQ(tabs()._offSetY, 960);
    struct Case {
        float y;
        int tab;
    };
    // Each change is tested on both sides of its limit or exactly on it. A tab takes over 960
    // before its section's own scroll target: 16116 + 960 = 17076, which is where
    // ScrollToRarity(4) stops.
    const std::vector<Case> cases = {{0, 0},     {3307, 0},  {3308, 1},  {8487, 1},
                                     {8488, 2},  {12755, 2}, {12756, 3}, {16116, 4},
                                     {18109, 4}, {18110, 5}, {25000, 5}};
    for (const Case& c : cases) {
        album().content->SetAnchoredPosition({0, c.y});
        tabs().OnChangeValue();
        EXPECT_EQ(tabs().currId, c.tab) << "y " << c.y;
        // The full set of flags is built with one tab on, so the previous highlight must also have
        // been switched off.
        std::vector<bool> on(6, false);
        on[static_cast<size_t>(c.tab)] = true;
        EXPECT_EQ(TabsOn(), on) << "y " << c.y;
    }
    // The second collection has its own position table. At 1942 the first one would still give tab
    // 0, since its tab 1 starts at 3308, but this one already gives tab 1.
    tabs().ChangeCollection(1);
    album().content->SetAnchoredPosition({0, 1942});
    EXPECT_EQ(tabs().CheckCurrId(), 1);
}

// The designer's number of cards per rarity, so the album is long enough for the section table.
class FullAlbumTest : public AlbumTest {
protected:
    std::vector<CardDataSO> Table() const override { return collectiontest::FullSizeTable(); }
};

TEST_F(FullAlbumTest, ATabScrollsToItsSectionInHalfASecondAndTheHighlightWaitsForTheEnd) {
    Open();
    tabs().ScrollToRarity(4);
    // Half of the scroll time, so the content must be on its way: neither still at the top nor
    // already at 17076.
    Run(0.25);
    const float midway = album().content->anchoredPosition().y;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 17076);
    tabs().OnChangeValue();
    EXPECT_EQ(tabs().currId, 0);  // not while the scroll runs
    // Brings the total to 0.55 s, just past the half second. The flag checked below is on again by
    // then, and the next change of value may move the highlight.
    Run(0.3);
    EXPECT_FLOAT_EQ(album().content->anchoredPosition().y, 17076);
    EXPECT_TRUE(tabs().checkOnChangeValue);
    tabs().OnChangeValue();
    EXPECT_EQ(tabs().currId, 4);

    // FillData alone has to carry the new theme over to the tabs, as ChangeCollection is not
    // called here. The same rarity then scrolls to 14345 instead of 17076.
    world->cards->SetcurrTheme(1);
    album().FillData();
    tabs().ScrollToRarity(4);
    Run(0.55);
    EXPECT_FLOAT_EQ(album().content->anchoredPosition().y, 14345);
}

TEST_F(FullAlbumTest, ReopeningTheAlbumFromTheShelfScreenKeepsTheScrollPosition) {
    Open();
    tabs().ScrollToRarity(2);
    Run(0.6);
    album().closeBtn->onClick.Invoke();
    engine.Step();
    world->shelfScreen->buyOpenlistCardCollection->onClick.Invoke();
    // Shorter than the half second a scroll takes, so the position must have been kept rather than
    // scrolled to again.
    Run(0.1);
    EXPECT_FLOAT_EQ(album().content->anchoredPosition().y, 9448);
    EXPECT_EQ(tabs().currId, 2);
}

TEST_F(FullAlbumTest, TappingATabLogsItOnceAndScrollsThere) {
    Open();
    Button& first = *tabs().buttonTabs[0]->GetComponent<Button>();
    Button& epic = *tabs().buttonTabs[3]->GetComponent<Button>();
    first.onClick.Invoke();  // already highlighted
    EXPECT_TRUE(Clicks().empty());
    epic.onClick.Invoke();
    // A tap moves the highlight at once, before any time has passed, unlike a bare ScrollToRarity,
    // which leaves it until the scroll has ended.
    EXPECT_EQ(tabs().currId, 3);
    EXPECT_EQ(TabsOn(), (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_FLOAT_EQ(tabs().buttonTabs[3]->image->color().a, 1);
    EXPECT_FLOAT_EQ(tabs().buttonTabs[0]->image->color().a, 0);
    Run(0.55);
    EXPECT_FLOAT_EQ(album().content->anchoredPosition().y, 13716);
    // Exactly one entry: the tap on the highlighted tab, the scroll and its end add nothing to the
    // log.
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"collection_screen_click tab_3"}));
}

TEST_F(AlbumTest, TheShelfScreenButtons) {
    ShelfsDialog& screen = *world->shelfScreen;
    Brask::DialogManager::Show<ShelfsDialog>(false);
    EXPECT_TRUE(world->homeModel->activeSelf());
    EXPECT_TRUE(world->giftButton->gameObject().activeSelf());
    screen.homeButton->onClick.Invoke();
    EXPECT_TRUE(world->home->gameObject().activeSelf());
    EXPECT_FALSE(screen.gameObject().activeSelf());
    EXPECT_FALSE(world->homeModel->activeSelf());
    // Both buy buttons lead to the store and log the same entry. The screen is shown again in each
    // round because the click before it closed it.
    for (Button* button : {screen.buyPackWithGoldButton.get(), screen.buyPackWithAdsButton.get()}) {
        Brask::DialogManager::Show<ShelfsDialog>(true);
        button->onClick.Invoke();
        EXPECT_TRUE(world->store->gameObject().activeSelf());
        EXPECT_FALSE(screen.gameObject().activeSelf());
    }
    Brask::DialogManager::Show<ShelfsDialog>(true);
    screen.buyOpenlistCardCollection->onClick.Invoke();
    EXPECT_TRUE(album().gameObject().activeSelf());
    EXPECT_FALSE(screen.gameObject().activeSelf());
    EXPECT_FALSE(world->homeModel->activeSelf());
    EXPECT_FALSE(world->giftButton->gameObject().activeSelf());
    // The total proves that the shelf button also fills the album, since this test never calls
    // FillData.
    EXPECT_EQ(world->Section(0).totalCard->text(), "/4");
    EXPECT_EQ(Clicks("shelf_screen_click"),
              (std::vector<std::string>{"shelf_screen_click back", "shelf_screen_click card_store",
                                        "shelf_screen_click card_store",
                                        "shelf_screen_click view_card"}));
}

TEST_F(AlbumTest, TheAlbumButtonsLeadBackToTheShelfScreenOrToTheStore) {
    Open();
    album().closeBtn->onClick.Invoke();
    EXPECT_FALSE(album().gameObject().activeSelf());
    EXPECT_TRUE(world->shelfScreen->gameObject().activeSelf());
    EXPECT_TRUE(world->homeModel->activeSelf());
    // The close button hid the album, so it is opened again before the second way out is tried.
    Open();
    album().buyPackBtn->onClick.Invoke();
    EXPECT_TRUE(world->store->gameObject().activeSelf());
    EXPECT_FALSE(album().gameObject().activeSelf());
    EXPECT_EQ(Clicks("collection_screen_click"),
              (std::vector<std::string>{"collection_screen_click back",
                                        "collection_screen_click card_store"}));
}

TEST_F(AlbumTest, ATileTapOpensTheCardPopupAndLogsTheCard) {
    world->Own(5);
    Open();
    // Common holds cards 1 to 4, so the first cell of rarity 1 is card 5.
    world->Cell(1, 0)->itemCard->_buttonClick->onClick.Invoke();
    EXPECT_EQ(world->calls.back(), "popup 5");
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"collection_screen_click card_rare_5"}));
}

TEST_F(AlbumTest, ATileTapWhileTheDeckEditorShowsIsLoggedAsTheEditorsAndMaySwap) {
    world->Own(5);
    Open();
    ItemCardInforUI& tile = *world->Cell(1, 0)->itemCard;
    CardTileLinks& links = CardTileLinks::Current();
    int chosen = -1;
    std::vector<int> swapped;
    // These replace the links to the deck editor for the taps below. The lambdas refer to the
    // local variables, so a new value of chosen counts from the next tap on.
    links.deckEditorShowing = [] { return true; };
    links.deckEditorSelection = [&] { return chosen; };
    links.deckEditorSwap = [&](int id) { swapped.push_back(id); };
    tile.OnClick();
    EXPECT_EQ(world->calls.back(), "popup 5");
    chosen = 7;
    tile.OnClick();  // not a deck tile: the popup again
    // An inventory tile opens the popup in its equip form, even though a card is already chosen in
    // the editor.
    tile.StatusCard = EStatusCard::Inventory;
    tile._isEquipCard = true;
    tile.OnClick();
    EXPECT_EQ(world->calls.back(), "popup 5 equip");
    // Only an equipped tile tapped while a card is chosen asks for a swap. It passes its own id,
    // 5, not the chosen 7, and is logged under a different card name.
    tile.StatusCard = EStatusCard::Equipped;
    tile.OnClick();
    EXPECT_EQ(swapped, (std::vector<int>{5}));
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"pvp_modify_screen_click card_rare_5",
                                                  "pvp_modify_screen_click card_rare_5",
                                                  "pvp_modify_screen_click card_rare_5",
                                                  "pvp_modify_screen_click card_equiped_rare_5"}));
}

class CardDetailTest : public AlbumTest {
protected:
    CardDetail& detail() { return *album().watchAdsPanel->_itemCardInforUI; }
    // Reads the border's own texture slot instead of the main texture. A missing texture gives an
    // empty name, so the comparison fails without a null access.
    std::string BorderTexture(size_t index) {
        Texture* t = detail().cardBorderMeshRenderer[index]->material()->GetTexture("_Fontcard");
        return t ? t->name : "";
    }
};

TEST_F(CardDetailTest, TheFullViewShowsTheScaledCardAndItsRarityBorder) {
    CardDataSO card = world->TableRow(world->FirstId(5, 1));
    // One character over the limit: the first 100 are kept and "..." is added. The text of exactly
    // 100 further down stays whole.
    card.Description = std::string(101, 'x');
    detail().FillData(card);
    CardDataSO stats =
        world->cards->GetDataStats(std::stoi(card.ID), ECardRarity::Ultimate, card.Star);
    EXPECT_EQ(detail().nameText->text(), card.NameCard);
    EXPECT_EQ(detail().attackText->text(), std::to_string(stats.ATK));
    EXPECT_EQ(detail().healthText->text(), std::to_string(stats.HP));
    EXPECT_EQ(detail().desText->text(), std::string(100, 'x') + "...");
    EXPECT_EQ(detail().cardMeshRenderer->material()->mainTexture()->name,
              CardDataManager::IconPath(card));
    // An Ultimate card uses the second border renderer and the other one is switched off. The
    // number at the end of the texture name is the rarity.
    EXPECT_FALSE(detail().cardBorderMeshRenderer[0]->gameObject().activeSelf());
    EXPECT_TRUE(detail().cardBorderMeshRenderer[1]->gameObject().activeSelf());
    EXPECT_EQ(BorderTexture(1), "Backgrounds/unlock_5");
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(detail().starsIcon[static_cast<size_t>(s)]->activeSelf(), s < card.Star);

    // The same view is filled again with a Common card, so the border switch and the shortened
    // text must both be undone.
    card = world->TableRow(2);
    card.Description = std::string(100, 'y');
    detail().FillData(card);
    EXPECT_EQ(detail().desText->text(), std::string(100, 'y'));
    EXPECT_TRUE(detail().cardBorderMeshRenderer[0]->gameObject().activeSelf());
    EXPECT_FALSE(detail().cardBorderMeshRenderer[1]->gameObject().activeSelf());
    EXPECT_EQ(BorderTexture(0), "Backgrounds/unlock_0");
}

TEST_F(CardDetailTest, TheSilhouetteHidesTheStatsAndShowsTheMaskOnTheFace) {
    Texture2D* mask = PictureLibrary::LoadTexture("Masks/epic");
    CardDataSO card = world->TableRow(world->FirstId(3, 1));
    // The mask takes the place of the card picture and the stats become "?", while the name and
    // the rarity border stay as in the full view.
    detail().ViewWatchAds(card, mask);
    EXPECT_EQ(detail().nameText->text(), card.NameCard);
    EXPECT_EQ(detail().attackText->text(), "?");
    EXPECT_EQ(detail().healthText->text(), "?");
    EXPECT_EQ(detail().cardMeshRenderer->material()->mainTexture(), mask);
    EXPECT_EQ(BorderTexture(0), "Backgrounds/unlock_3");
}

}  // namespace
