/*
 * Keeps two JSON lists in PlayerPrefs: the bought reward rows awaiting a claim and the ids of
 * store transactions already rewarded. Load and Transactions both read through ReadList, which
 * sets a damaged value aside and stores what could be rescued, so even a plain query may write.
 * Add reads, extends and rewrites both lists inside one transaction. It does not look for
 * duplicates, so a caller that must not reward a purchase twice has to ask Rewarded first.
 */
#include "services/PendingIapRewards.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/Json.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/world/PictureLibrary.h"

using platform::PlayerPrefs;

namespace {

// A stored reward row: {"type":<RewardItemType>,"amount":<count>,"icon":<picture name>}.
struct StoredRow {
    // The -1 defaults lie outside what Readable accepts, so a number that was not filled in cannot
    // pass as type 0 or amount 0.
    int type = -1;
    int amount = -1;
    std::string icon;
    // These names must match the ones ToJson writes, or rows stored earlier stop reading.
    static constexpr auto jsonFields = std::tuple{platform::JsonField{"type", &StoredRow::type},
                                                  platform::JsonField{"amount", &StoredRow::amount},
                                                  platform::JsonField{"icon", &StoredRow::icon}};
};

// Accepts one stored entry only if it has both numbers and they are in range; the presence check
// does not ask for "icon".
bool Readable(const nlohmann::json& e, StoredRow& row) {
    if (!e.is_object() || !e.contains("type") || !e.contains("amount")) return false;
    auto read = platform::FromJsonValue<StoredRow>(e, {}, platform::JsonRead::Exact);
    if (!read) return false;
    row = std::move(read).Value();
    // Ultimate is the upper bound, so an enumerator placed after it would be refused here until
    // the bound moves. An amount of 0 is accepted.
    return row.type >= 0 && row.type <= static_cast<int>(RewardItemType::Ultimate) &&
           row.amount >= 0;
}

// The stored {"list":[...]} of a key: its items that read, in order. A value of another shape,
// or with an item that does not read, is kept aside first, and the items that read are stored
// again in its place so that they stand; `salvage` gives the items of text that does not parse.
template <class Item, class ReadItem, class Salvage>
std::vector<Item> ReadList(const char* key, const char* what, ReadItem readItem, Salvage salvage,
                           std::string (*format)(const std::vector<Item>&)) {
    // An absent key is the ordinary empty case and returns without setting anything aside.
    std::vector<Item> items;
    if (!PlayerPrefs::HasKey(key)) return items;
    const std::string text = PlayerPrefs::GetString(key);
    // Text of another type was kept aside by the read itself.
    if (!PlayerPrefs::HasKey(key)) return items;
    auto document = platform::ParseJson(text);
    // Points into `document`, which must therefore outlive the loop. It stays null for text that
    // does not parse and for JSON without a "list" array, and that later selects the salvage path.
    const nlohmann::json* list = nullptr;
    if (document && document.Value().is_object()) {
        auto it = document.Value().find("list");
        if (it != document.Value().end() && it->is_array()) list = &*it;
    }
    int unreadable = 0;
    if (list) {
        for (const auto& e : *list) {
            // A fresh item for each entry, so a reader that fails halfway leaves nothing behind
            // for the next one.
            Item item;
            if (readItem(e, item))
                items.push_back(std::move(item));
            else
                ++unreadable;
        }
        // The normal path ends here without touching the store. With three entries of which one
        // fails, `unreadable` is 1 and the two good items go on to be stored again.
        if (unreadable == 0) return items;
    } else {
        items = salvage(text);
    }
    // Groups the copy set aside with the rewritten value. Add calls this within its own
    // transaction, so the two nest.
    PlayerPrefs::Transaction once;
    // Has to come before SetString, which would otherwise overwrite the damaged text before it was
    // kept.
    PlayerPrefs::KeepAside(
        key, std::string(what) + ": " +
                 (list ? std::to_string(unreadable) + " item(s) do not read" : "not a list") +
                 "; " + std::to_string(items.size()) + " item(s) stand");
    if (!items.empty()) PlayerPrefs::SetString(key, format(items));
    return items;
}

std::string WriteIds(const std::vector<std::string>& ids) {
    return nlohmann::json{{"list", ids}}.dump();
}

// Every quoted text of damaged text: an id that was remembered still counts as rewarded.
std::vector<std::string> QuotedTexts(const std::string& text) {
    std::vector<std::string> out;
    // Pairs quotes from left to right. From {"list":["a1","b2 it skips list, keeps a1 and stops at
    // b2, which has no closing quote.
    for (size_t open = text.find('"'); open != std::string::npos;) {
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        std::string id = text.substr(open + 1, close - open - 1);
        // Escapes are not decoded here, so a text with a backslash might not be the real id and is
        // left out.
        if (!id.empty() && id != "list" && id.find('\\') == std::string::npos &&
            out.size() < static_cast<size_t>(PendingIapRewards::kTransactionsKept))
            out.push_back(std::move(id));
        open = text.find('"', close + 1);
    }
    return out;
}

std::vector<std::string> Transactions() {
    return ReadList<std::string>(
        PendingIapRewards::kTransactionsKey, "the store transactions already rewarded",
        [](const nlohmann::json& e, std::string& id) {
            // An empty id counts as unreadable, which matches Rewarded answering false for one.
            if (!e.is_string() || e.get_ref<const std::string&>().empty()) return false;
            id = e.get<std::string>();
            return true;
        },
        QuotedTexts, WriteIds);
}

// Only the picture's name is stored; a row without an icon gets "", which Load turns back into no
// icon.
nlohmann::json ToJson(const ItemRewardData& row) {
    const platform::Sprite* icon = row.iconReward.get();
    return {{"type", static_cast<int>(row.rewardType)},
            {"amount", row.amount},
            {"icon", icon ? icon->name() : std::string()}};
}

std::string WriteRows(const std::vector<ItemRewardData>& rows) {
    // Starts as an explicit array because a default json value is null, and ReadList would take a
    // null "list" for a damaged one.
    nlohmann::json list = nlohmann::json::array();
    for (const ItemRewardData& row : rows) list.push_back(ToJson(row));
    return nlohmann::json{{"list", list}}.dump();
}

}  // namespace

std::vector<ItemRewardData> PendingIapRewards::Load() {
    // Nothing is guessed from rewards that do not parse: they stay kept aside.
    return ReadList<ItemRewardData>(
        kRewardsKey, "the bought rewards not yet claimed",
        [](const nlohmann::json& e, ItemRewardData& row) {
            StoredRow stored;
            if (!Readable(e, stored)) return false;
            row.rewardType = static_cast<RewardItemType>(stored.type);
            row.amount = stored.amount;
            // The sprite is looked up again by its stored name on every load.
            if (!stored.icon.empty())
                row.iconReward = platform::PictureLibrary::LoadSprite(stored.icon);
            return true;
        },
        [](const std::string&) { return std::vector<ItemRewardData>(); }, WriteRows);
}

void PendingIapRewards::ReportKeptAside() {
    for (const auto& [key, what] :
         {std::pair{kRewardsKey, "Bought rewards not yet claimed"},
          std::pair{kTransactionsKey, "The list of store transactions already rewarded"}})
        if (PlayerPrefs::KeptAside(key))
            platform::Debug::LogError(std::string(what) + " (key '" + key +
                                      "') could not be read whole and is kept in the preference "
                                      "store's aside table until it is restored or removed");
}

bool PendingIapRewards::Any() {
    // Runs a full Load, so it can also trigger the repair of a damaged list. A row with amount 0
    // still counts as pending.
    return !Load().empty();
}

std::vector<ItemRewardData> PendingIapRewards::Add(const std::vector<ItemRewardData>& rows,
                                                   std::string_view transactionId) {
    // Opened before Load so that a repair made while reading and both writes below belong to one
    // transaction.
    PlayerPrefs::Transaction write;
    std::vector<ItemRewardData> all = Load();
    all.insert(all.end(), rows.begin(), rows.end());
    PlayerPrefs::SetString(kRewardsKey, WriteRows(all));
    // Without an id the rows are still stored, but nothing is recorded that Rewarded could find
    // later.
    if (!transactionId.empty()) {
        std::vector<std::string> ids = Transactions();
        ids.emplace_back(transactionId);
        // Drops from the front, where the oldest ids are: with 65 ids, begin to end - 64 covers
        // exactly one.
        if (ids.size() > static_cast<size_t>(kTransactionsKept))
            ids.erase(ids.begin(), ids.end() - kTransactionsKept);
        PlayerPrefs::SetString(kTransactionsKey, WriteIds(ids));
    }
    return all;
}

bool PendingIapRewards::Rewarded(std::string_view transactionId) {
    if (transactionId.empty()) return false;
    // An id pushed out by 64 later ones is no longer found and reads as not rewarded.
    const std::vector<std::string> ids = Transactions();
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

void PendingIapRewards::Clear() {
    // The transaction list stays, so a purchase reported again after the claim is still
    // recognised.
    PlayerPrefs::DeleteKey(kRewardsKey);
}
