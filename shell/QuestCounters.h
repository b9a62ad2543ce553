#pragma once

#include <optional>

#include "data/ECardRarity.h"
#include "data/EMiniGame.h"

// The player's counters that the quest rules read. The game's own (Stored()) reads them at
// every call from the player data, the card service and the mini-game progress.
class QuestCounters {
public:
    virtual ~QuestCounters() = default;

    // Packs bought in the store's current collection.
    virtual int PacksBought() const = 0;
    // Owned cards of the rarity.
    virtual int OwnedCards(ECardRarity rarity) const = 0;
    // Battles finished.
    virtual int BattlesFinished() const = 0;
    // The level the game plays next, from 1.
    virtual int MiniGameLevel(EMiniGame game) const = 0;
    // Launch days counted.
    virtual int LoginDay() const = 0;
    // Mini-game rounds started.
    virtual int MiniGamesStarted() const = 0;
    // Rounds started from which the game's hub tile unlocks; none when the scene gives no
    // threshold for it.
    virtual std::optional<int> MiniGameUnlock(EMiniGame game) const = 0;

    // DataManager with its card service (else the first CardDataManager of the loaded scenes;
    // no packs and no cards without one) and DataMiniGameManager.
    static const QuestCounters& Stored();
};
