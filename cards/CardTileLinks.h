#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/CardDataSO.h"

// How a card tile reaches the deck editor and the card popup, which the battle subsystem
// builds above the card screens. The game scene installs every member (InstallGameHooks); one
// set per engine. Unset, the deck editor counts as closed with nothing chosen and the popup
// does not open.
struct CardTileLinks {
    // Whether the deck editor's screen is active, the ID of the inventory card chosen for
    // equipping (-1 for none), and the swap of the deck card with that ID for the chosen one.
    std::function<bool()> deckEditorShowing;
    std::function<int()> deckEditorSelection;
    std::function<void(int idCard)> deckEditorSwap;
    // The card popup with its detail view, shown over the open dialogs; the equip button only
    // when asked.
    std::function<void(const CardDataSO& card, bool isShowBtnEquip)> showCardPopup;

    static CardTileLinks& Current();
    std::vector<std::string_view> Unset() const;
};
