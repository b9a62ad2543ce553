#include "data/StoredCardList.h"

#include "data/CardDataManager.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace {
using CardList = CardDataManager::SerializationWrapper<CardDataSO>;
}  // namespace

const std::vector<CardDataSO>* StoredCardList::Read() const {
    // A key of another type is kept aside by the read and reads as absent.
    const std::string* stored = platform::PlayerPrefs::FindString(key_);
    if (!stored) return nullptr;
    const std::string_view text = *stored;
    if (parsed_ && text == text_) return &cards_;
    platform::JsonResult<CardList> parsed =
        platform::FromJson<CardList>(text, key_, platform::JsonRead::Exact);
    if (!parsed) {
        const std::string bad(text);  // keeping it aside writes to the store
        // Kept aside before the next save writes over the key; the cards that read stand, in
        // the store too.
        std::vector<CardDataSO> readable;
        int dropped = 0;
        if (auto document = platform::ParseJson(bad); document && document.Value().is_object())
            readable = platform::ReadableItems<CardDataSO>(
                document.Value().value("items", nlohmann::json()), dropped);
        platform::PlayerPrefs::KeepAside(
            key_, "not a card list: " + parsed.Error() + "; " + std::to_string(readable.size()) +
                      " card(s) of it are read; it starts '" + bad.substr(0, 80) + "'");
        if (readable.empty()) return nullptr;
        Write(readable);
        return &cards_;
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
