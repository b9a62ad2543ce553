/*
 * Looks up the engine's set of screen links, calls the one a caller picks, and finds the card
 * service by searching for its type.
 */
#include "cards/CollectionLinks.h"

#include "data/CardDataManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"

CollectionLinks& CollectionLinks::Current() {
    return platform::Engine::Current().Extension<CollectionLinks>();
}

// Takes a pointer to member, so a caller names the link, as in Run(&CollectionLinks::showHome),
// and the current engine's set supplies the function.
void CollectionLinks::Run(const std::function<void()> CollectionLinks::*link) {
    if (const auto& fn = Current().*link) fn();
}

CardDataManager* CollectionLinks::CardData() {
    return platform::FindObjectOfType<CardDataManager>(true);
}
