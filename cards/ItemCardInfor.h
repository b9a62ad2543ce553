#pragma once

#include "cards/EmptyCard.h"
#include "cards/ItemCardInforUI.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

// One cell of the album: an owned card's tile or a missing card's empty card, each made on
// first need and shown one at a time.
class ItemCardInfor : public platform::Behaviour {
public:
    platform::Ref<ItemCardInforUI> itemCard;
    platform::Ref<EmptyCard> emptyCard;

    // Hides the tile and the empty card.
    void Clear();
    // The tile, made from the template when the cell has none, shown as the cell's first child;
    // the empty card hidden.
    ItemCardInforUI* GetItemCard(const ItemCardInforUI& itemCardPref);
    // The same for the empty card; the tile hidden.
    EmptyCard* GetEmptyCard(const EmptyCard& emptyCardPref);
};
