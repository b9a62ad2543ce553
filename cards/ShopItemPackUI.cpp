/*
 * Fills the pack shop with a row of tiles for each rarity, a special tile at the front of each,
 * and keeps counters, scrolling and a periodic shine up to date. Show builds the tiles once and
 * afterwards only refreshes them when the theme changes; Update then drives the shine from the
 * timer that Show restarts. The tile lists keep the catalogue's order, with the special at index
 * 0, and the scrolling and unlocking code relies on that place.
 */
#include "cards/ShopItemPackUI.h"

#include <algorithm>
#include <string>

#include "cards/CardLinks.h"
#include "cards/PackPurchase.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/UiTweens.h"

using platform::Ref;
namespace tweens = platform::tweens;

namespace {

constexpr float kShineEvery = 2;
constexpr float kScrollTime = 0.25f;

const std::array<ItemPackShopData, ShopItemPackUI::kTilesPerRow>* RowOf(DataItemPack& catalogue,
                                                                        int row) {
    return catalogue.Row(static_cast<ECardRarity>(row));
}

std::string TileName(ECardRarity rarity, int id) {
    return ToString(rarity) + (id == 0 ? std::string(" special") : " " + std::to_string(id));
}

// Names a tile and its buy button after the pack, so the screen reads "Buy Rare 4".
void NameTile(ItemPackShopUI& tile, ECardRarity rarity, int id) {
    std::string name = TileName(rarity, id);
    tile.gameObject().SetName(name);
    if (tile.buyButton) tile.buyButton->gameObject().SetName("Buy " + name);
}

// Row that scrolling and shining aim at; without card data it is the first. The value is not
// clamped here, so the callers check its range themselves.
int OpenRow() {
    CardDataManager* cards = CardLinks::Cards();
    return cards ? cards->SaveCurrentPackCardUnlock() : 0;
}

}  // namespace

void ShopItemPackUI::Show() {
    DataManager* data = CardLinks::Data();
    CardDataManager* cards = CardLinks::Cards();
    const int theme = data ? data->ThemeSelected() : 0;
    DataItemPack* catalogue = cards ? PackPurchase::Catalogue(*cards) : nullptr;
    // Without a catalogue the theme is not marked as current, so the next Show tries again.
    if (CurrentTheme != theme && catalogue) {
        CurrentTheme = theme;
        for (int row = 0; row < kRows; ++row) {
            const auto* entries = RowOf(*catalogue, row);
            auto& tiles = GetCurrentPack(static_cast<ECardRarity>(row));
            if (isStart)
                RefreshItemPackUI(tiles, *entries, row);
            else
                tiles = AddItemPackUI(*entries, row);
        }
        // Set only after the loop, so that on the first pass every row is built rather than
        // refreshed.
        isStart = true;
    }
    // Runs on each Show, even with the theme unchanged, so that packs bought since the last one
    // are counted.
    for (int row = 0; row < kRows; ++row) UpdateNumberCardBought(static_cast<ECardRarity>(row));
    UpdateAllCardPack();
    timer = platform::Time::time();
}

std::vector<Ref<ItemPackShopUI>> ShopItemPackUI::AddItemPackUI(
    const std::array<ItemPackShopData, kTilesPerRow>& entries, int row) {
    std::vector<Ref<ItemPackShopUI>> tiles;
    platform::RectTransform* parent = _contentItemPack[static_cast<size_t>(row)].get();
    // A row with no parent or prefab yields an empty list, which the methods working on the lists
    // accept.
    if (!parent || !_itemPackUIPrefab || !_itemPackSpecialUIPrefab) return tiles;
    const auto rarity = static_cast<ECardRarity>(row);

    ItemPackShopUI* special = platform::Instantiate(*_itemPackSpecialUIPrefab, parent);
    special->SetData(10, entries[0], true, this);
    special->transform().SetAsFirstSibling();
    NameTile(*special, rarity, entries[0].ID);
    tiles.emplace_back(special);
    for (int i = 1; i < kTilesPerRow; ++i) {
        ItemPackShopUI* tile = platform::Instantiate(*_itemPackUIPrefab, parent);
        tile->SetData(i, entries[static_cast<size_t>(i)], false, this);
        // The tutorial hand is for one tile only: the first regular pack of the Common row in
        // theme 0.
        tile->ActiveHandTut(row == 0 && i == 1 && CurrentTheme == 0);
        NameTile(*tile, rarity, entries[static_cast<size_t>(i)].ID);
        tiles.emplace_back(tile);
    }
    return tiles;
}

// Gives an existing row the new theme's packs: the regular tiles are kept and get new data, while
// the special is destroyed and created afresh. Its list entry has to be replaced too, or the list
// would go on pointing at the destroyed tile.
void ShopItemPackUI::RefreshItemPackUI(std::vector<Ref<ItemPackShopUI>>& tiles,
                                       const std::array<ItemPackShopData, kTilesPerRow>& entries,
                                       int row) {
    platform::RectTransform* parent = _contentItemPack[static_cast<size_t>(row)].get();
    if (!parent || !_itemPackSpecialUIPrefab) return;
    if (!tiles.empty() && tiles[0]) platform::Destroy(&tiles[0]->gameObject());
    ItemPackShopUI* special = platform::Instantiate(*_itemPackSpecialUIPrefab, parent);
    special->SetData(0, entries[0], true, this);
    special->transform().SetAsFirstSibling();
    NameTile(*special, static_cast<ECardRarity>(row), entries[0].ID);
    if (tiles.empty())
        tiles.emplace_back(special);
    else
        tiles[0] = special;
    // Stops at the shorter of the two lists, so a row that was never built gets just its special
    // tile.
    for (size_t i = 1; i < tiles.size() && i < entries.size(); ++i)
        if (tiles[i]) tiles[i]->SetData(static_cast<int>(i), entries[i], false, this);
}

void ShopItemPackUI::UpdateNumberCardBought(ECardRarity rarity) {
    const auto r = static_cast<size_t>(rarity);
    if (r >= numCard.size() || !numCard[r]) return;
    int bought = 0;
    if (CardDataManager* cards = CardLinks::Cards())
        for (const ItemPackShopData& pack : cards->GetListCardBoughtItemShop())
            if (pack.rarityCard == rarity) ++bought;
    numCard[r]->SetText(std::to_string(bought) + "/" + std::to_string(kTilesPerRow));
}

bool ShopItemPackUI::IsOpenPackSpecial(ECardRarity rarity) const {
    int bought = 0;
    if (CardDataManager* cards = CardLinks::Cards())
        for (const ItemPackShopData& pack : cards->GetListCardBoughtItemShop())
            if (pack.rarityCard == rarity) ++bought;
    // True from the ninth recorded pack of this rarity on.
    return bought > 8;
}

void ShopItemPackUI::SetUnlockPackSpecial(ECardRarity rarity) {
    auto& tiles = GetCurrentPack(rarity);
    if (!tiles.empty() && tiles[0]) {
        // Once this button is interactable, UpdateCardPackList leaves the whole row alone.
        if (tiles[0]->buyButton) tiles[0]->buyButton->SetInteractable(true);
        tiles[0]->ActiveVFXSpecial(true);
    }
    ScrollToCardPack(true);
}

void ShopItemPackUI::UpdateAllCardPack() {
    for (int row = 0; row < kRows; ++row) {
        const auto rarity = static_cast<ECardRarity>(row);
        UpdateCardPackList(GetCurrentPack(rarity), rarity);
    }
    ScrollToCardPack(false);
}

void ShopItemPackUI::UpdateCardPackList(std::vector<Ref<ItemPackShopUI>>& tiles,
                                        ECardRarity rarity) {
    if (tiles.empty()) return;
    for (const auto& tile : tiles) {
        // Tested again before each tile, so if a status update enables the special's button, the
        // loop ends before the next tile.
        if (tiles[0] && tiles[0]->buyButton && tiles[0]->buyButton->interactable()) return;
        if (tile && tile->UpdateStatusIsSpecial(rarity)) return;
    }
}

// Rows 0 and 1 stay at the top, row 3 gives three row heights, and rows from 5 on share one fixed
// offset.
float ShopItemPackUI::CalculateTargetYPosition(int row) {
    if (row < 2) return 0;
    if (row < 5) return kRowHeight * static_cast<float>(row);
    return 1765;
}

void ShopItemPackUI::ScrollToCardPack(bool isGoto) {
    const int row = OpenRow();
    platform::RectTransform* content = _scrollRect ? _scrollRect->content.get() : nullptr;
    if (!content) return;
    Ref<ShopItemPackUI> self = this;
    // The sideways move starts only when the vertical one completes, for the row read at the
    // start. The callback holds a Ref and tests it, since the screen may be gone by then.
    tweens::AnchoredMoveY(*content, CalculateTargetYPosition(row), kScrollTime)
        .OnComplete([self, row, isGoto] {
            if (!self) return;
            if (isGoto)
                self->ScrollToPack(row);
            else
                self->ScrollToFirstUnboughtItem(row);
        });
}

void ShopItemPackUI::ScrollToPack(int row) {
    if (row < 0 || row >= kRows) return;
    if (platform::RectTransform* content = _contentItemPack[static_cast<size_t>(row)].get())
        tweens::AnchoredMoveX(*content, 0, kScrollTime);
}

// Brings the first regular tile not yet bought to the front of its row. If all are bought, the row
// stays where it is.
void ShopItemPackUI::ScrollToFirstUnboughtItem(int row) {
    if (row < 0 || row >= kRows) return;
    platform::RectTransform* content = _contentItemPack[static_cast<size_t>(row)].get();
    if (!content || !content->parent()) return;
    auto tiles = content->parent()->gameObject().GetComponentsInChildren<ItemPackShopUI>();
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (tiles[i]->isSpecial || tiles[i]->IsBought) continue;
        // The index counts the special tile in front, hence the minus one: index 1 gives 0 and
        // index 4 gives minus three tile steps. Index 0 is handled apart, as it would otherwise
        // shift the row the other way.
        const float x = i == 0 ? 0 : static_cast<float>(i - 1) * -kTileStep;
        tweens::AnchoredMoveX(*content, x, kScrollTime);
        return;
    }
}

// Returns the list itself, not a copy, because Show assigns newly built tiles through it. Common
// and unlisted values share the last return.
std::vector<Ref<ItemPackShopUI>>& ShopItemPackUI::GetCurrentPack(ECardRarity rarity) {
    switch (rarity) {
        case ECardRarity::Rare:
            return listCardPackRareUI;
        case ECardRarity::Unique:
            return listCardPackUniqueUI;
        case ECardRarity::Epic:
            return listCardPackEpicUI;
        case ECardRarity::Legendary:
            return listCardPackLegendaryUI;
        case ECardRarity::Ultimate:
            return listCardPackUltimateUI;
        case ECardRarity::Common:
            break;
    }
    return listCardPackCommonUI;
}

void ShopItemPackUI::Update() {
    if (platform::Time::time() - timer > kShineEvery) Shine();
}

void ShopItemPackUI::Shine() {
    // Restarted before the early return below, so a row with nothing left to buy is looked at
    // again after the interval and not on every frame.
    timer = platform::Time::time();
    int row = OpenRow();
    // Any row outside 1 to 5 falls back to the Common row.
    if (row < 1 || row > 5) row = 0;
    // One of the row's tiles not bought yet, counted in place (a shine every two seconds).
    const auto& tiles = GetCurrentPack(static_cast<ECardRarity>(row));
    // The special tile can be picked too, as long as it is not bought.
    auto shines = [](const Ref<ItemPackShopUI>& tile) { return tile && !tile->IsBought; };
    const auto count = std::count_if(tiles.begin(), tiles.end(), shines);
    // With no candidates there is no range to draw from.
    if (count == 0) return;
    auto pick = platform::Random::Range(0, static_cast<int>(count));
    for (const auto& tile : tiles)
        if (shines(tile) && pick-- == 0) {
            // The pick counts down on unbought tiles only: with three of them and a pick of 2, the
            // first two lower it to 0 and the third one shines.
            tile->OnPlayVfXGlass();
            return;
        }
}
