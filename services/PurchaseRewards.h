#pragma once

#include <string_view>
#include <vector>

#include "services/IAPPackConfig.h"
#include "services/ItemRewardData.h"

// Turns the rewards of a bought shop pack into reward pop-up rows, by the reward item's
// category ("currency", "typepack", "misc") and id. A kind or item it does not know gives an
// empty currency row of 0.
namespace PurchaseRewards {

// One row. The "misc" items (no-ads, VIP pack, description) count only for store products.
ItemRewardData Map(const IAPPackReward& reward, bool storeProduct);
// The rows of a pack bought with gems, in reward order.
std::vector<ItemRewardData> OfGemPack(const IAPPack& pack);
// The rows of every store-product pack of the layout whose idIap is `productId`, in group
// and then pack order.
std::vector<ItemRewardData> OfStoreProduct(const IAPPackConfig& layout, std::string_view productId);

}  // namespace PurchaseRewards
