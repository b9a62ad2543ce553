#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/engine/core/GlobalConfig.h"
#include "platform/services/PurchaseClient.h"

// One store product of the catalogue.
struct IapProductMapping {
    std::string productId;
    platform::ProductType productType = platform::ProductType::Consumable;
    // The price shown while the store has not answered.
    std::string cachePrice;
    bool cacheEnable = true;
};

// A product the store listed.
struct ProductInfo {
    platform::Product product;
    // Subscription details when the product has a receipt and is a subscription.
    std::optional<platform::SubscriptionInfo> GetSubscriptionManager() const;
};

// The store catalogue asset.
class IAPConfig : public WispEngine::Core::GlobalConfig<IAPConfig> {
public:
    std::vector<IapProductMapping> listIapProduct;

    // The first mapping with exactly that product identifier.
    const IapProductMapping* FindProductMappingByProductId(std::string_view iapId) const;
    // What the store manager listed for the product (none before its first initialisation).
    static const ProductInfo* FindProductInfoByIapId(std::string_view iapProductId);
    const ProductInfo* FindProductInfoByInAppId(std::string_view idInApp) const;
    // The store's localized price text, else the cached price, else "".
    std::string GetTextCost(std::string_view idInApp) const;

    // Every entry needs a unique, non-empty "productId", a "productType" (Consumable,
    // NonConsumable or Subscription) and a "cachePrice" text. Throws IAPConfigError
    // "<file>: listIapProduct[<i>] ...: <what>".
    static std::unique_ptr<IAPConfig> FromJson(const nlohmann::json& document,
                                               std::string_view file);
};

class IAPConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
