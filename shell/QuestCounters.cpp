/*
 * Answers the quest rules' questions about the player by asking the data singletons at each call.
 * Nothing is cached here, so a counter that changes between two calls shows at once. DataManager's
 * instance must exist before a counter that reads it is asked for.
 */
#include "shell/QuestCounters.h"

#include <algorithm>

#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "data/DataMiniGameManager.h"
#include "platform/core/Objects.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

// The service held by DataManager comes first; only without it are the scenes searched, and that
// result is not stored, so the search repeats at each call. May return null, which the callers
// count as 0.
const CardDataManager* CardService() {
    if (CardDataManager* cards = DataManager::Instance()->cardData.get()) return cards;
    return platform::FindObjectOfType<CardDataManager>(true);
}

class StoredQuestCounters final : public QuestCounters {
public:
    int PacksBought() const override {
        const CardDataManager* cards = CardService();
        return cards ? static_cast<int>(cards->GetListCardBoughtItemShop().size()) : 0;
    }
    int OwnedCards(ECardRarity rarity) const override {
        const CardDataManager* cards = CardService();
        // No collection yet: nothing owned (and no warning from the card service per quest).
        if (!cards || !platform::PlayerPrefs::HasKey(CardDataManager::C_ListCardsUnlock)) return 0;
        const auto& owned = cards->ListCardUnlock();
        return static_cast<int>(std::count_if(owned.begin(), owned.end(), [&](const auto& c) {
            return c.Rarity == static_cast<int>(rarity);
        }));
    }
    int BattlesFinished() const override { return DataManager::Instance()->CountPlayPVP(); }
    int MiniGameLevel(EMiniGame game) const override {
        switch (game) {
            case EMiniGame::CardEvolution:
                return DataMiniGameManager::CardEvolutionLevel();
            case EMiniGame::MatchPair:
                return DataMiniGameManager::MemCardLevel();
            case EMiniGame::SortPuzzle:
                return DataMiniGameManager::SortCardLevel();
            case EMiniGame::JigsawPuzzles:
                return DataMiniGameManager::CombineCardLevel();
        }
        return 0;
    }
    int LoginDay() const override { return DataManager::Instance()->LoginDay(); }
    int MiniGamesStarted() const override { return DataManager::Instance()->CountPlayMiniGame(); }
    std::optional<int> MiniGameUnlock(EMiniGame game) const override {
        const auto& thresholds = DataMiniGameManager::Instance()->MiniGameUnlock;
        const auto i = static_cast<size_t>(game);
        // The enum value is the index into the list: with two thresholds, value 2 has none. A
        // negative value turns into a huge size_t and is caught here as well.
        if (i >= thresholds.size()) return std::nullopt;
        return thresholds[i];
    }
};

}  // namespace

const QuestCounters& QuestCounters::Stored() {
    // Made at the first call and shared from then on; it has no fields, so sharing it carries no
    // state between readers.
    static const StoredQuestCounters stored;
    return stored;
}
