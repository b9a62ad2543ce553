/*
 * Keeps the owned cards and the battle deck as two lists under separate preference keys, through
 * ownedCards_ and deckCards_. Adding a card reads the collection, looks for a duplicate and writes
 * the whole list back. A missing collection reads as empty, a missing deck as nullopt.
 */
#include "data/CardDataManager.h"

#include "framework/kit/CustomDebug.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

std::vector<CardDataSO> CardDataManager::GetListCardUnlock() const {
    return ListCardUnlock();
}

const std::vector<CardDataSO>& CardDataManager::ListCardUnlock() const {
    if (!platform::PlayerPrefs::HasKey(C_ListCardsUnlock)) {
        platform::Debug::LogWarning("No data found in PlayerPrefs");
        return noCards_;
    }
    const std::vector<CardDataSO>* cards = ownedCards_.Read();
    return cards ? *cards : noCards_;
}

// ID and rarity together identify an owned card: card 3 can be held at two rarities, but a second
// one at the same rarity is refused whatever its star.
bool CardDataManager::AddCardUnlock(const CardDataSO& cardSO) {
    // A copy, because the reference from ListCardUnlock does not outlast the write below.
    std::vector<CardDataSO> cards = GetListCardUnlock();
    for (const CardDataSO& owned : cards)
        if (owned.ID == cardSO.ID && owned.Rarity == cardSO.Rarity) return false;
    cards.push_back(cardSO);
    SaveToPlayerPrefs(cards);
    return true;
}

void CardDataManager::SaveToPlayerPrefs(const std::vector<CardDataSO>& cards) {
    ownedCards_.Write(cards);
    platform::Debug::Log("Saved to PlayerPrefs");
}

void CardDataManager::SaveListCardUseOnBattleMode(const std::vector<CardDataSO>& cards) {
    deckCards_.Write(cards);
    Brask::CustomDebug::Log("Saved to PlayerPrefs");
}

std::optional<std::vector<CardDataSO>> CardDataManager::GetListCardUseOnBattleMode() const {
    if (!platform::PlayerPrefs::HasKey(C_ListCardBattleMode)) {
        Brask::CustomDebug::Log("No data found in PlayerPrefs");
        return std::nullopt;
    }
    const std::vector<CardDataSO>* cards = deckCards_.Read();
    if (!cards) return std::nullopt;
    return *cards;
}
