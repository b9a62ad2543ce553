/*
 * Maps a rarity to its row of ten packs through one switch in the const overload, which the
 * mutable overload reuses.
 */
#include "data/DataItemPack.h"

#include <utility>

std::array<ItemPackShopData, 10>* DataItemPack::Row(ECardRarity rarity) {
    // The object is not const here, so the const may be cast away; a null passes through.
    return const_cast<std::array<ItemPackShopData, 10>*>(std::as_const(*this).Row(rarity));
}

const std::array<ItemPackShopData, 10>* DataItemPack::Row(ECardRarity rarity) const {
    switch (rarity) {
        case ECardRarity::Common:
            return &itemPackCommonsSO;
        case ECardRarity::Rare:
            return &itemPackRaresSO;
        case ECardRarity::Unique:
            return &itemPackUniquesSO;
        case ECardRarity::Epic:
            return &itemPackEpicsSO;
        case ECardRarity::Legendary:
            return &itemPackLegendariesSO;
        case ECardRarity::Ultimate:
            return &itemPackUltimatesSO;
    }
    return nullptr;
}
