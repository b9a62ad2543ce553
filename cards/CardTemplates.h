#pragma once

#include "cards/ItemPackShopUI.h"
#include "cards/PromoCard.h"
#include "platform/core/GameObject.h"

// The authored templates of the card screens, by resource path, registered for the current
// engine on first use: the revealed card, the two pack models and the two store tiles.
class CardTemplates {
public:
    static constexpr const char* kPromoCard = "Cards/PromoCard";
    static constexpr const char* kCardPack = "Cards/CardPack";
    static constexpr const char* kCardPackSpecial = "Cards/CardPackSpecial";
    static constexpr const char* kPackTile = "Cards/ItemPackShopUI";
    static constexpr const char* kSpecialPackTile = "Cards/ItemPackShopSpecialUI";

    // Once per engine; later calls do nothing.
    static void Register();

    static PromoCard* Card();
    static platform::GameObject* Pack(bool special);
    static ItemPackShopUI* Tile(bool special);
};
