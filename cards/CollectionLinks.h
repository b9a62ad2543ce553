#pragma once

#include <functional>

#include "data/CardDataSO.h"

class CardDataManager;

// How the shelf, the shelf screen and the album reach screens that other subsystems build and
// that are not in the game yet: the home screen, the card store, the gift button, and the deck
// editor with its card popup. One set per engine; an unset link does nothing (the deck editor
// then counts as closed with nothing chosen).
struct CollectionLinks {
    std::function<void()> showHome;        // every dialog hidden, then the home screen
    std::function<void()> showCardStore;   // every dialog hidden, then the card store
    std::function<void()> showGiftButton;  // the gift-box button, other dialogs left open
    std::function<void()> hideGiftButton;

    // The deck editor: whether its screen is active, the ID of the inventory card chosen for
    // equipping (-1 for none), and the swap of the deck card with that ID for the chosen one.
    std::function<bool()> deckEditorShowing;
    std::function<int()> deckEditorSelection;
    std::function<void(int idCard)> deckEditorSwap;
    // The card popup with its detail view, shown over the open dialogs; the equip button only
    // when asked.
    std::function<void(const CardDataSO& card, bool isShowBtnEquip)> showCardPopup;

    static CollectionLinks& Current();
    // Runs the link when it is set.
    static void Run(const std::function<void()> CollectionLinks::*link);

    // The card service of the game scene (the player-data root holds it), or null.
    static CardDataManager* CardData();
};
