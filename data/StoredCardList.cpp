#include "data/StoredCardList.h"

#include "data/CardDataManager.h"
#include "framework/kit/save/PlayerPrefsUtils.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace {
using CardList = CardDataManager::SerializationWrapper<CardDataSO>;
}  // namespace

const std::vector<CardDataSO>* StoredCardList::Read() const {
    if (!platform::PlayerPrefs::HasKey(key_)) return nullptr;
    // A key of another type reads as empty text.
    const std::string* stored = platform::PlayerPrefs::FindString(key_);
    const std::string_view text = stored ? std::string_view(*stored) : std::string_view();
    if (parsed_ && text == text_) return &cards_;
    platform::JsonResult<CardList> parsed = platform::FromJson<CardList>(text, key_);
    if (!parsed) {
        const std::string bad(text);  // keeping it aside writes to the store
        // Kept aside under a name of its own: the next save writes over the key. Text of
        // another type reads as empty here: there is nothing to keep.
        const std::string kept =
            bad.empty() ? std::string() : Brask::Save::PlayerPrefsUtils::KeepAside(key_, bad);
        platform::Debug::LogError("The stored cards under '" + std::string(key_) +
                                  "' cannot be read (" + parsed.Error() + "); read as none" +
                                  (kept.empty() ? std::string() : ", kept under '" + kept + "'") +
                                  ": " + bad.substr(0, 200));
        return nullptr;
    }
    cards_ = std::move(parsed).Value().items;
    text_ = text;
    parsed_ = true;
    return &cards_;
}

void StoredCardList::Write(const std::vector<CardDataSO>& cards) const {
    std::string text = platform::ToJson(CardList(cards));
    platform::PlayerPrefs::SetString(key_, text);
    platform::PlayerPrefs::Save();
    text_ = std::move(text);
    cards_ = cards;
    parsed_ = true;
}
