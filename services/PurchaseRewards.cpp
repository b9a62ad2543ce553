/*
 * Maps each configured reward to one pop-up row, choosing the row type from the item's category
 * and then its id. Both list builders go through Map and differ in the flag that lets "misc" items
 * count. They push a row for every reward, so an unknown item still takes its place as a default
 * row.
 */
#include "services/PurchaseRewards.h"

#include <array>
#include <utility>

#include "services/CategoryItem.h"

namespace PurchaseRewards {

namespace {

// A custom icon wins even when its reference is empty; there is no fall back to the item's own
// icon then.
platform::Sprite* ItemIcon(const IAPPackReward& reward) {
    if (reward.customIcon) return reward.iconReward.get();
    const BaseItem* item = reward.rewardItem.get();
    return item ? item->Icon() : nullptr;
}

// Ids are compared exactly, including case, so "common" would match nothing.
constexpr std::array<std::pair<std::string_view, RewardItemType>, 6> kPackKinds{{
    {"Common", RewardItemType::Common},
    {"Rare", RewardItemType::Rare},
    {"Unique", RewardItemType::Unique},
    {"Epic", RewardItemType::Epic},
    {"Legend", RewardItemType::Legend},
    {"Ultimate", RewardItemType::Ultimate},
}};

constexpr std::array<std::pair<std::string_view, RewardItemType>, 3> kMiscItems{{
    {"Noads", RewardItemType::NoAds},
    {"description", RewardItemType::Description},
    {"vippack", RewardItemType::VipPack},
}};

}  // namespace

ItemRewardData Map(const IAPPackReward& reward, bool storeProduct) {
    ItemRewardData row;
    const BaseItem* item = reward.rewardItem.get();
    const CategoryItem* category = item ? item->categoryItem.get() : nullptr;
    // A reward with no item, or an item with no category, ends as the default row.
    if (!category) return row;
    const std::string& kind = category->ID;
    if (kind == "currency") {
        row.rewardType = RewardItemType::Currency;
        row.amount = reward.rewardValue;
        row.iconReward = ItemIcon(reward);
    } else if (kind == "typepack") {
        for (const auto& [id, type] : kPackKinds)
            if (item->ID == id) {
                row.rewardType = type;
                row.amount = reward.rewardValue;
                row.iconReward = ItemIcon(reward);
            }
    } else if (kind == "misc" && storeProduct) {
        // No amount is set for these items, so the row keeps its default.
        for (const auto& [id, type] : kMiscItems)
            if (item->ID == id) {
                row.rewardType = type;
                // Unlike ItemIcon, this never uses the item's own icon.
                row.iconReward = reward.customIcon ? reward.iconReward.get() : nullptr;
            }
    }
    return row;
}

std::vector<ItemRewardData> OfGemPack(const IAPPack& pack) {
    std::vector<ItemRewardData> rows;
    for (const IAPPackReward& reward : pack.reward) rows.push_back(Map(reward, false));
    return rows;
}

std::vector<ItemRewardData> OfStoreProduct(const IAPPackConfig& layout,
                                           std::string_view productId) {
    std::vector<ItemRewardData> rows;
    for (const IAPGroupPack& group : layout.iapGroupPacks)
        for (const IAPPack& pack : group.packReward) {
            const IAPPackRequirement& req = pack.iapPackRequirement;
            // The empty-id test keeps an empty `productId` from matching packs that have no store
            // id.
            if (!req.iapProduct || req.idIap.empty() || req.idIap != productId ||
                pack.reward.empty())
                continue;
            for (const IAPPackReward& reward : pack.reward) rows.push_back(Map(reward, true));
        }
    return rows;
}

}  // namespace PurchaseRewards
