/*
 * Fetches the engine's set of card tile hooks and reports by name which of them hold no function.
 */
#include "cards/CardTileLinks.h"

#include "framework/kit/Hooks.h"
#include "platform/core/Engine.h"

CardTileLinks& CardTileLinks::Current() {
    return platform::Engine::Current().Extension<CardTileLinks>();
}

std::vector<std::string_view> CardTileLinks::Unset() const {
    // The bool conversion only tests whether a std::function holds a target and does not call it.
    // A hook added to the struct needs its own entry here to be reported.
    return Brask::UnsetHooks({{"deckEditorShowing", bool(deckEditorShowing)},
                              {"deckEditorSelection", bool(deckEditorSelection)},
                              {"deckEditorSwap", bool(deckEditorSwap)},
                              {"showCardPopup", bool(showCardPopup)}});
}
