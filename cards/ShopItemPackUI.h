#pragma once

#include <array>
#include <vector>

#include "cards/ItemPackShopUI.h"
#include "data/ECardRarity.h"
#include "data/ItemPackShopData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

// The grid of the card store: six rows (Common to Ultimate) of ten tiles, the row's special
// pack first, built on the first show and rebuilt when the store moves to the next
// collection. It scrolls to the highest open row, unlocks a row's special pack once nine
// packs of the row are bought, and every 2 s makes a random unbought tile of that row shine.
class ShopItemPackUI : public platform::Behaviour {
public:
    static constexpr int kRows = 6;
    static constexpr int kTilesPerRow = 10;
    static constexpr float kRowHeight = 550;
    static constexpr float kTileStep = 250;

    platform::Ref<platform::ScrollRect> _scrollRect;
    platform::Ref<ItemPackShopUI> _itemPackUIPrefab;
    platform::Ref<ItemPackShopUI> _itemPackSpecialUIPrefab;
    // Per row (index = rarity) the horizontally scrolled parent of its tiles.
    std::array<platform::Ref<platform::RectTransform>, kRows> _contentItemPack;
    std::array<platform::Ref<platform::Text>, kRows> numCard;  // "3/10"
    std::vector<platform::Ref<ItemPackShopUI>> listCardPackCommonUI;
    std::vector<platform::Ref<ItemPackShopUI>> listCardPackRareUI;
    std::vector<platform::Ref<ItemPackShopUI>> listCardPackUniqueUI;
    std::vector<platform::Ref<ItemPackShopUI>> listCardPackEpicUI;
    std::vector<platform::Ref<ItemPackShopUI>> listCardPackLegendaryUI;
    std::vector<platform::Ref<ItemPackShopUI>> listCardPackUltimateUI;
    int CurrentTheme = -1;
    bool isStart = false;
    float timer = 0;

    void Show();
    std::vector<platform::Ref<ItemPackShopUI>> AddItemPackUI(
        const std::array<ItemPackShopData, kTilesPerRow>& entries, int row);
    void RefreshItemPackUI(std::vector<platform::Ref<ItemPackShopUI>>& tiles,
                           const std::array<ItemPackShopData, kTilesPerRow>& entries, int row);
    void UpdateNumberCardBought(ECardRarity rarity);
    void UpdateAllCardPack();
    void UpdateCardPackList(std::vector<platform::Ref<ItemPackShopUI>>& tiles, ECardRarity rarity);
    // More than 8 packs of the row bought in the current collection.
    bool IsOpenPackSpecial(ECardRarity rarity) const;
    void SetUnlockPackSpecial(ECardRarity rarity);
    void ScrollToCardPack(bool isGoto);
    // 0 below row 2, 550 per row for rows 2 to 4, 1765 from row 5.
    static float CalculateTargetYPosition(int row);
    void ScrollToPack(int row);
    void ScrollToFirstUnboughtItem(int row);
    // The row's tiles; Common for any other value.
    std::vector<platform::Ref<ItemPackShopUI>>& GetCurrentPack(ECardRarity rarity);

    void Update() override;

private:
    void Shine();
};
