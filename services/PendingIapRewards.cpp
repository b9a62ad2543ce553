#include "services/PendingIapRewards.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/world/PictureLibrary.h"

using platform::PlayerPrefs;

namespace {

nlohmann::json Parse(const char* key) {
    if (!PlayerPrefs::HasKey(key)) return nullptr;
    nlohmann::json doc = nlohmann::json::parse(PlayerPrefs::GetString(key), nullptr, false);
    if (!doc.is_object() || !doc.contains("list") || !doc["list"].is_array()) {
        platform::Debug::LogWarning(std::string("PendingIapRewards: the stored ") + key +
                                    " cannot be read; it counts as empty");
        return nullptr;
    }
    return doc;
}

std::vector<std::string> Transactions() {
    std::vector<std::string> out;
    nlohmann::json doc = Parse(PendingIapRewards::kTransactionsKey);
    if (doc.is_null()) return out;
    for (const auto& id : doc["list"])
        if (id.is_string()) out.push_back(id.get<std::string>());
    return out;
}

nlohmann::json ToJson(const ItemRewardData& row) {
    const platform::Sprite* icon = row.iconReward.get();
    return {{"type", static_cast<int>(row.rewardType)},
            {"amount", row.amount},
            {"icon", icon ? icon->name() : std::string()}};
}

}  // namespace

std::vector<ItemRewardData> PendingIapRewards::Load() {
    std::vector<ItemRewardData> rows;
    nlohmann::json doc = Parse(kRewardsKey);
    if (doc.is_null()) return rows;
    for (const auto& e : doc["list"]) {
        if (!e.is_object()) continue;
        ItemRewardData row;
        row.rewardType = static_cast<RewardItemType>(e.value("type", 0));
        row.amount = e.value("amount", 0);
        const std::string icon = e.value("icon", std::string());
        if (!icon.empty()) row.iconReward = platform::PictureLibrary::LoadSprite(icon);
        rows.push_back(std::move(row));
    }
    return rows;
}

bool PendingIapRewards::Any() {
    return !Load().empty();
}

std::vector<ItemRewardData> PendingIapRewards::Add(const std::vector<ItemRewardData>& rows,
                                                   std::string_view transactionId) {
    std::vector<ItemRewardData> all = Load();
    all.insert(all.end(), rows.begin(), rows.end());
    nlohmann::json list = nlohmann::json::array();
    for (const ItemRewardData& row : all) list.push_back(ToJson(row));
    PlayerPrefs::Transaction write;
    PlayerPrefs::SetString(kRewardsKey, nlohmann::json{{"list", list}}.dump());
    if (!transactionId.empty()) {
        std::vector<std::string> ids = Transactions();
        ids.emplace_back(transactionId);
        if (ids.size() > static_cast<size_t>(kTransactionsKept))
            ids.erase(ids.begin(), ids.end() - kTransactionsKept);
        PlayerPrefs::SetString(kTransactionsKey, nlohmann::json{{"list", ids}}.dump());
    }
    return all;
}

bool PendingIapRewards::Rewarded(std::string_view transactionId) {
    if (transactionId.empty()) return false;
    const std::vector<std::string> ids = Transactions();
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

void PendingIapRewards::Clear() {
    PlayerPrefs::DeleteKey(kRewardsKey);
}
