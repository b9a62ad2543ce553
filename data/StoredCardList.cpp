#include "data/StoredCardList.h"

#include "data/CardDataManager.h"
#include "framework/kit/save/PlayerPrefsUtils.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace {
using CardList = CardDataManager::SerializationWrapper<CardDataSO>;
}  // namespace

std::optional<std::vector<CardDataSO>> StoredCardList::Read() const {
    if (!platform::PlayerPrefs::HasKey(key_)) return std::nullopt;
    std::string text = platform::PlayerPrefs::GetString(key_);
    if (parsed_ && text == text_) return cards_;
    platform::JsonResult<CardList> parsed = platform::FromJson<CardList>(text, key_);
    if (!parsed) {
        // Kept aside under a name of its own: the next save writes over the key. Text of
        // another type reads as empty here: there is nothing to keep.
        const std::string kept =
            text.empty() ? std::string() : Brask::Save::PlayerPrefsUtils::KeepAside(key_, text);
        platform::Debug::LogError("The stored cards under '" + std::string(key_) +
                                  "' cannot be read (" + parsed.Error() + "); read as none" +
                                  (kept.empty() ? std::string() : ", kept under '" + kept + "'") +
                                  ": " + text.substr(0, 200));
        return std::nullopt;
    }
    cards_ = std::move(parsed).Value().items;
    text_ = std::move(text);
    parsed_ = true;
    return cards_;
}

void StoredCardList::Write(const std::vector<CardDataSO>& cards) const {
    std::string text = platform::ToJson(CardList(cards));
    platform::PlayerPrefs::SetString(key_, text);
    platform::PlayerPrefs::Save();
    text_ = std::move(text);
    cards_ = cards;
    parsed_ = true;
}
