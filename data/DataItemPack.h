#pragma once

#include <array>

#include "data/ItemPackShopData.h"

// The catalogue of one store: ten packs per rarity row.
struct DataItemPack {
    std::array<ItemPackShopData, 10> itemPackCommonsSO;
    std::array<ItemPackShopData, 10> itemPackRaresSO;
    std::array<ItemPackShopData, 10> itemPackUniquesSO;
    std::array<ItemPackShopData, 10> itemPackEpicsSO;
    std::array<ItemPackShopData, 10> itemPackLegendariesSO;
    std::array<ItemPackShopData, 10> itemPackUltimatesSO;

    // The row of a rarity; null for a value outside Common to Ultimate.
    std::array<ItemPackShopData, 10>* Row(ECardRarity rarity);
    const std::array<ItemPackShopData, 10>* Row(ECardRarity rarity) const;
};
