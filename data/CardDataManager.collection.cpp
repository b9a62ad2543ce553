#include "data/CardDataManager.h"

#include "framework/kit/CustomDebug.h"
#include "framework/kit/save/PlayerPrefsUtils.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using CardList = CardDataManager::SerializationWrapper<CardDataSO>;

// The stored list, or nothing when the key is absent. Text that does not read as a list is
// kept aside under a name of its own (the next save writes over the key), reported in one
// line and read as nothing.
std::optional<std::vector<CardDataSO>> ReadCards(const char* key) {
    if (!platform::PlayerPrefs::HasKey(key)) return std::nullopt;
    std::string text = platform::PlayerPrefs::GetString(key);
    platform::JsonResult<CardList> parsed = platform::FromJson<CardList>(text, key);
    if (!parsed) {
        // Text of another type reads as empty here: there is nothing to keep.
        const std::string kept =
            text.empty() ? std::string() : Brask::Save::PlayerPrefsUtils::KeepAside(key, text);
        platform::Debug::LogError("The stored cards under '" + std::string(key) +
                                  "' cannot be read (" + parsed.Error() + "); read as none" +
                                  (kept.empty() ? std::string() : ", kept under '" + kept + "'") +
                                  ": " + text.substr(0, 200));
        return std::nullopt;
    }
    return std::move(parsed).Value().items;
}

void WriteCards(const char* key, const std::vector<CardDataSO>& cards) {
    platform::PlayerPrefs::SetString(key, platform::ToJson(CardList(cards)));
    platform::PlayerPrefs::Save();
}

}  // namespace

std::vector<CardDataSO> CardDataManager::GetListCardUnlock() const {
    if (!platform::PlayerPrefs::HasKey(C_ListCardsUnlock)) {
        platform::Debug::LogWarning("No data found in PlayerPrefs");
        return {};
    }
    return ReadCards(C_ListCardsUnlock).value_or(std::vector<CardDataSO>{});
}

bool CardDataManager::AddCardUnlock(const CardDataSO& cardSO) {
    std::vector<CardDataSO> cards = GetListCardUnlock();
    for (const CardDataSO& owned : cards)
        if (owned.ID == cardSO.ID && owned.Rarity == cardSO.Rarity) return false;
    cards.push_back(cardSO);
    SaveToPlayerPrefs(cards);
    return true;
}

void CardDataManager::SaveToPlayerPrefs(const std::vector<CardDataSO>& cards) {
    WriteCards(C_ListCardsUnlock, cards);
    platform::Debug::Log("Saved to PlayerPrefs");
}

void CardDataManager::SaveListCardUseOnBattleMode(const std::vector<CardDataSO>& cards) {
    WriteCards(C_ListCardBattleMode, cards);
    Brask::CustomDebug::Log("Saved to PlayerPrefs");
}

std::optional<std::vector<CardDataSO>> CardDataManager::GetListCardUseOnBattleMode() const {
    if (!platform::PlayerPrefs::HasKey(C_ListCardBattleMode)) {
        Brask::CustomDebug::Log("No data found in PlayerPrefs");
        return std::nullopt;
    }
    return ReadCards(C_ListCardBattleMode);
}
