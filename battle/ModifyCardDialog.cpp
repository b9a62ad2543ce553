/*
 * Edits the player's battle deck by exchanging cards between a deck board and an inventory board.
 * The card lists hold the state and tiles are matched to them by index, so a swap changes the
 * lists and then repaints the tiles. It takes two picks, an inventory card and a deck card, kept
 * in selectedInventoryID and selectedEquipID with -1 for none. The inventory is what the deck
 * leaves over from the owned cards, so the deck has to be filled first. Swaps and auto-fill stay
 * in memory until OnClickClose saves the deck.
 */
#include "battle/ModifyCardDialog.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "battle/BattleHooks.h"
#include "battle/FindOpponentsPVPDialog.h"
#include "battle/GameBattleManager.h"
#include "battle/ModifyInfoCardDialog.h"
#include "cards/CardTileLinks.h"
#include "data/DataManager.h"
#include "data/TrackingData.h"
#include "framework/common/Extensions.h"
#include "framework/kit/Hooks.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "services/GameGlobalManager.h"
#include "shell/AudioManager.h"

using namespace platform;

namespace {

CardDataManager* Cards() {
    return DataManager::Instance()->cardData.get();
}

// IDs are expected to be plain decimal text: SwapCards turns the number back into a string to find
// the card. Text that does not start with a number gives 0.
int IdOf(const CardDataSO& card) {
    return std::atoi(card.ID.c_str());
}

void Click() {
    AudioManager::Instance()->PlayOneShot("ui_click", 1, 1);
}

}  // namespace

// The value comes from the stats table for the card's id, rarity and star, not from the ATK field
// of the card passed in. Without card data it is 0.
int ModifyCardDialog::Atk(const CardDataSO& card) {
    CardDataManager* cards = Cards();
    return cards ? cards->GetDataStats(IdOf(card), static_cast<ECardRarity>(card.Rarity), card.Star)
                       .ATK
                 : 0;
}

int ModifyCardDialog::Hp(const CardDataSO& card) {
    CardDataManager* cards = Cards();
    return cards ? cards->GetDataStats(IdOf(card), static_cast<ECardRarity>(card.Rarity), card.Star)
                       .HP
                 : 0;
}

void ModifyCardDialog::Wire() {
    if (_autoFillButton) _autoFillButton->onClick.AddListener([this] { AutoFill(); });
    if (_closeButton) _closeButton->onClick.AddListener([this] { OnClickClose(); });
}

// The links capture nothing and look the dialog up at each call, so they can be installed before
// it exists and stay usable after it is gone.
void ModifyCardDialog::InstallTileLinks(CardTileLinks& links) {
    links.deckEditorShowing = [] {
        auto* editor = Brask::DialogManager::Get<ModifyCardDialog>();
        return editor && editor->gameObject().activeInHierarchy();
    };
    links.deckEditorSelection = [] {
        auto* editor = Brask::DialogManager::Get<ModifyCardDialog>();
        return editor ? editor->selectedInventoryID : -1;
    };
    // The tapped deck card is the second pick, so the swap follows at once. With no inventory card
    // selected SwapCards finds no partner and leaves both lists alone.
    links.deckEditorSwap = [](int idCard) {
        auto* editor = Brask::DialogManager::Get<ModifyCardDialog>();
        if (!editor) return;
        editor->selectedEquipID = idCard;
        editor->SwapCards();
    };
    links.showCardPopup = [](const CardDataSO& card, bool isShowBtnEquip) {
        if (auto* popup = Brask::DialogManager::Show<ModifyInfoCardDialog>(false))
            popup->SetInfo(card, isShowBtnEquip);
    };
}

void ModifyCardDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    ShowScore();
    // This order matters: ShowListCardInventory leaves out the cards that ShowListCardsEquip has
    // just put into _listCardEquipped.
    ShowListCardsEquip();
    ShowListCardInventory();
    Brask::RunHook(BattleHooks::Current().setMatchCanvas, 1);
    // ShowListCardsEquip may have fallen back to a default deck; saving it here makes the stored
    // deck equal to the one on screen.
    if (CardDataManager* cards = Cards()) cards->SaveListCardUseOnBattleMode(_listCardEquipped);
    _timeStartShow = Time::realtimeSinceStartup();
    GameGlobalManager::LogEventProxy("pvp_modify_screen_show");
}

void ModifyCardDialog::Hide(Action onHide) {
    Dialog::Hide(std::move(onHide));
    int seconds = static_cast<int>(Time::realtimeSinceStartup() - _timeStartShow);
    GameGlobalManager::LogEventProxy("pvp_modify_screen_hide",
                                     {TrackingData::TimeDurationParamName, seconds});
}

void ModifyCardDialog::ShowScore() {
    if (_scoreText)
        _scoreText->SetText("Power: " + std::to_string(DataManager::Instance()->ScorePVP()));
}

void ModifyCardDialog::ClearDeck() {
    _listCardEquipped.clear();
    _listCardInfoUIEquipped.clear();
    if (_boardCardsEquipped) Extensions::DestroyAllChildren(*_boardCardsEquipped);
}

// Card and tile are appended together, so index i means the same slot in both lists, which
// SwapCards relies on when repainting. Without a template or a board neither list grows.
ItemCardInforUI* ModifyCardDialog::AddDeckTile(const CardDataSO& card) {
    if (!tileTemplate || !_boardCardsEquipped) return nullptr;
    ItemCardInforUI* tile = Instantiate(*tileTemplate, _boardCardsEquipped.get());
    tile->SetInfo(card, true);
    if (highlightTemplate) {
        GameObject* highlight = Instantiate(*highlightTemplate, &tile->transform());
        highlight->transform().SetLocalPosition(Vector3::zero());
        // Stays hidden until an inventory card is picked; OnInventorySlotClicked then lights it on
        // the deck tiles.
        highlight->SetActive(false);
        tile->_vfxSelectCard = highlight;
    }
    tile->StatusCard = EStatusCard::Equipped;
    _listCardEquipped.push_back(card);
    _listCardInfoUIEquipped.emplace_back(tile);
    return tile;
}

std::vector<CardDataSO> ModifyCardDialog::OwnedByStrength() const {
    CardDataManager* cards = Cards();
    if (!cards) return {};
    // Each card's strength is looked up once, not at every comparison.
    const std::vector<CardDataSO>& owned = cards->ListCardUnlock();
    // Sorting pairs of strength and position avoids moving whole cards about; the cards are copied
    // once, in final order.
    std::vector<std::pair<int, size_t>> order;  // strength, place in the owned list
    order.reserve(owned.size());
    for (size_t i = 0; i < owned.size(); ++i) {
        const CardDataSO stats = cards->GetDataStats(
            IdOf(owned[i]), static_cast<ECardRarity>(owned[i].Rarity), owned[i].Star);
        order.emplace_back(stats.ATK + stats.HP, i);
    }
    // Strongest first: ATK 30 with HP 50 counts 80 and comes before 40 with 35. Equal strengths
    // keep the order of the owned list.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<CardDataSO> sorted;
    sorted.reserve(owned.size());
    for (const auto& [strength, i] : order) sorted.push_back(owned[i]);
    return sorted;
}

void ModifyCardDialog::ShowListCardsEquip() {
    ClearDeck();
    CardDataManager* cards = Cards();
    if (!cards) return;
    std::vector<CardDataSO> deck =
        cards->GetListCardUseOnBattleMode().value_or(std::vector<CardDataSO>{});
    // A deck that was never saved and one saved empty are treated alike, by the same rule as
    // GameBattleManager::GetInfoUser.
    if (deck.empty())
        deck = GameBattleManager::GetTopHighRarityAndStarCards(cards->GetListCardUnlock(),
                                                               GameBattleManager::kDeckSize);
    // A short collection makes a short deck.
    for (size_t i = 0; i < deck.size() && i < static_cast<size_t>(GameBattleManager::kDeckSize);
         ++i)
        AddDeckTile(deck[i]);
}

void ModifyCardDialog::ShowListCardInventory() {
    if (_boardCardsInventory) Extensions::DestroyAllChildren(*_boardCardsInventory);
    _listCardInfoUIInventory.clear();
    // Cards are excluded by ID alone, so an owned card with the ID of a deck card stays out of the
    // inventory even if its rarity differs.
    std::set<int> inDeck;
    for (const CardDataSO& card : _listCardEquipped) inDeck.insert(IdOf(card));
    _listCardInventory.clear();
    for (const CardDataSO& card : OwnedByStrength())
        if (!inDeck.contains(IdOf(card))) _listCardInventory.push_back(card);
    if (!tileTemplate || !_boardCardsInventory) return;
    // The list keeps every spare card, but only the cells up to the last visible row get a tile.
    // Tiles cover the start of the list, so tile i shows card i.
    const size_t tiles = std::min(_listCardInventory.size(), InventoryCellsInView());
    for (size_t i = 0; i < tiles; ++i) {
        ItemCardInforUI* tile = Instantiate(*tileTemplate, _boardCardsInventory.get());
        tile->SetInfo(_listCardInventory[i], true);
        tile->StatusCard = EStatusCard::Inventory;
        _listCardInfoUIInventory.emplace_back(tile);
    }
}

// Works out each row's rectangle from the grid settings, tests it against the screen and returns
// the number of cells up to the last row that meets it. Without a grid or a running engine it
// returns the full count, so every card gets a tile.
size_t ModifyCardDialog::InventoryCellsInView() const {
    auto* board = _boardCardsInventory ? AsRect(_boardCardsInventory->gameObject()) : nullptr;
    auto* grid = board ? board->GetComponent<GridLayoutGroup>() : nullptr;
    Engine* engine = Engine::TryCurrent();
    if (!grid || !engine) return _listCardInventory.size();
    // The grid fills rows of `constraintCount` cells from its upper-left corner.
    const size_t columns = static_cast<size_t>(std::max(grid->constraintCount, 1));
    // Rounds up: 10 cards in 4 columns give (10 + 3) / 4 = 3 rows, the last one partly filled.
    const size_t rows = (_listCardInventory.size() + columns - 1) / columns;
    const Rect area = board->rect();
    const Vector2 cell = grid->cellSize, gap = grid->spacing;
    const float left = area.xMin() + static_cast<float>(grid->padding.left);
    // There is one gap fewer than there are columns: 4 cells of 200 with gaps of 10 span 4 * 210 -
    // 10 = 830.
    const float right = left + static_cast<float>(columns) * (cell.x + gap.x) - gap.x;
    const float width = static_cast<float>(engine->screenWidth());
    const float height = static_cast<float>(engine->screenHeight());
    size_t shown = 0;
    for (size_t row = 0; row < rows; ++row) {
        const float top = area.yMax() - static_cast<float>(grid->padding.top) -
                          static_cast<float>(row) * (cell.y + gap.y);
        // The two opposite corners are compared with the screen size directly, so world units are
        // taken as screen pixels. The min and max below make the test independent of which corner
        // ends up lower or further left.
        const Vector3 a = board->TransformPoint({left, top - cell.y, 0});
        const Vector3 b = board->TransformPoint({right, top, 0});
        const bool meets = std::max(a.x, b.x) >= 0 && std::min(a.x, b.x) <= width &&
                           std::max(a.y, b.y) >= 0 && std::min(a.y, b.y) <= height;
        // Takes the row's number instead of counting hits, because rows above the screen need
        // their tiles too: if rows 0 and 1 are off and 2 to 4 are visible, the result is 5 rows.
        if (meets) shown = row + 1;
    }
    // The last row may be short: 3 rows of 4 make 12 cells, cut back to the 10 cards there are.
    return std::min(shown * columns, _listCardInventory.size());
}

// Gives a tile for any inventory card, including those that have none on the board. A single tile
// is reused, so the next call repaints the one returned earlier. An index past the end gives null.
ItemCardInforUI* ModifyCardDialog::SpareInventoryTile(size_t index) {
    if (index >= _listCardInventory.size() || !tileTemplate) return nullptr;
    // Under no canvas: nothing draws it or takes taps on it.
    if (!spareTile_) spareTile_ = Instantiate(*tileTemplate);
    spareTile_->SetInfo(_listCardInventory[index], true);
    spareTile_->StatusCard = EStatusCard::Inventory;
    return spareTile_.get();
}

void ModifyCardDialog::OnInventorySlotClicked(int idCard) {
    Click();
    selectedInventoryID = idCard;
    // -1 accepts a card of any rarity; the overload taking a card narrows it down.
    selectedInventoryRarity_ = -1;
    for (auto& tile : _listCardInfoUIEquipped)
        if (tile && tile->_vfxSelectCard) tile->_vfxSelectCard->SetActive(true);
}

void ModifyCardDialog::OnInventorySlotClicked(const CardDataSO& card) {
    OnInventorySlotClicked(IdOf(card));
    // Must come after the call above, which resets the rarity to -1.
    selectedInventoryRarity_ = card.Rarity;
}

void ModifyCardDialog::OnEquipSlotClicked(int index) {
    // Despite the parameter's name this is a card ID, since SwapCards compares it with the IDs in
    // the deck.
    selectedEquipID = index;
    if (IsCheckCanEquip()) SwapCards();
}

// Looks both picks up in the lists and exchanges them only if both are found. The repaint and the
// reset of the selection happen in either case, so after a failed swap both cards have to be
// picked again.
void ModifyCardDialog::SwapCards() {
    auto deckIt = std::find_if(
        _listCardEquipped.begin(), _listCardEquipped.end(),
        [this](const CardDataSO& c) { return c.ID == std::to_string(selectedEquipID); });
    auto invIt = std::find_if(
        _listCardInventory.begin(), _listCardInventory.end(), [this](const CardDataSO& c) {
            return c.ID == std::to_string(selectedInventoryID) &&
                   (selectedInventoryRarity_ < 0 || c.Rarity == selectedInventoryRarity_);
        });
    // Only an owned card still in the inventory can enter the deck.
    if (deckIt != _listCardEquipped.end() && invIt != _listCardInventory.end()) {
        // The deck card is copied before its slot is overwritten, and the inventory card is read
        // before erase invalidates its iterator. The old card goes to the end: taking B from A, B,
        // C for deck card D leaves A, C, D. Both lists keep their length, so the tiles still fit
        // by index.
        CardDataSO old = *deckIt;
        *deckIt = *invIt;
        _listCardInventory.erase(invIt);
        _listCardInventory.push_back(old);
    }
    for (size_t i = 0; i < _listCardInfoUIEquipped.size() && i < _listCardEquipped.size(); ++i)
        if (auto& tile = _listCardInfoUIEquipped[i]) tile->SetInfo(_listCardEquipped[i], true);
    for (size_t i = 0; i < _listCardInfoUIInventory.size() && i < _listCardInventory.size(); ++i)
        if (auto& tile = _listCardInfoUIInventory[i]) tile->SetInfo(_listCardInventory[i], true);
    for (auto& tile : _listCardInfoUIEquipped)
        if (tile && tile->_vfxSelectCard) tile->_vfxSelectCard->SetActive(false);
    selectedInventoryID = -1;
    selectedEquipID = -1;
    selectedInventoryRarity_ = -1;
}

// Ranks by ATK plus HP, unlike the default deck, which goes by rarity and star. The inventory is
// rebuilt last because it depends on the new deck.
void ModifyCardDialog::AutoFill() {
    GameGlobalManager::LogEventProxy("pvp_modify_screen_click",
                                     {TrackingData::UiNameParamName, "auto_fill"});
    Click();
    ClearDeck();
    std::vector<CardDataSO> strongest = OwnedByStrength();
    for (size_t i = 0;
         i < strongest.size() && i < static_cast<size_t>(GameBattleManager::kDeckSize); ++i)
        AddDeckTile(strongest[i]);
    ShowListCardInventory();
}

void ModifyCardDialog::OnClickClose() {
    Hide(nullptr);
    selectedInventoryID = -1;
    selectedEquipID = -1;
    selectedInventoryRarity_ = -1;
    // Saved before the opponent search opens, so whatever that screen loads already includes the
    // edits.
    if (CardDataManager* cards = Cards()) cards->SaveListCardUseOnBattleMode(_listCardEquipped);
    Brask::RunHook(BattleHooks::Current().setMatchCanvas, GameGlobalManager::isIpad() ? 1 : 0);
    Click();
    Brask::DialogManager::Show<FindOpponentsPVPDialog>(true);
}
