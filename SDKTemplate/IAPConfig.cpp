/*
 * Looks up store products and their price texts, and builds the catalogue from JSON. A lookup by
 * in-app identifier goes through the catalogue first and then to the map the store manager filled.
 * Loading checks every entry and stops at the first bad one with an exception, so a caller never
 * receives a partly filled catalogue.
 */
#include "SDKTemplate/IAPConfig.h"

#include <set>

#include "SDKTemplate/QORIAPManager.h"
#include "platform/services/Services.h"

std::optional<platform::SubscriptionInfo> ProductInfo::GetSubscriptionManager() const {
    // Both conditions must hold before the client is asked; a subscription without a receipt gives
    // no details.
    if (!product.hasReceipt || product.definition.type != platform::ProductType::Subscription)
        return std::nullopt;
    return platform::Services::Purchases().GetSubscriptionInfo(product);
}

const IapProductMapping* IAPConfig::FindProductMappingByProductId(std::string_view iapId) const {
    // The result points into listIapProduct, so adding or removing entries can invalidate it.
    for (const IapProductMapping& m : listIapProduct)
        if (m.productId == iapId) return &m;
    return nullptr;
}

const ProductInfo* IAPConfig::FindProductInfoByIapId(std::string_view iapProductId) {
    QORIAPManager* manager = QORIAPManager::InstanceRaw();
    // The map is absent until the store has been initialised, so null can mean "not yet" as well
    // as "not listed".
    if (!manager || !manager->productsInfo) return nullptr;
    auto it = manager->productsInfo->find(std::string(iapProductId));
    return it == manager->productsInfo->end() ? nullptr : &it->second;
}

const ProductInfo* IAPConfig::FindProductInfoByInAppId(std::string_view idInApp) const {
    // A product missing from the catalogue gives null even if the store listed it.
    const IapProductMapping* mapping = FindProductMappingByProductId(idInApp);
    return mapping ? FindProductInfoByIapId(mapping->productId) : nullptr;
}

std::string IAPConfig::GetTextCost(std::string_view idInApp) const {
    // The store's text wins as soon as the product is listed, even if it is empty. With a
    // cachePrice of "$0.99", that text shows until then, and an identifier in neither place gives
    // "".
    if (const ProductInfo* info = FindProductInfoByInAppId(idInApp))
        return info->product.metadata.localizedPriceString;
    if (const IapProductMapping* mapping = FindProductMappingByProductId(idInApp))
        return mapping->cachePrice;
    return "";
}

std::unique_ptr<IAPConfig> IAPConfig::FromJson(const nlohmann::json& document,
                                               std::string_view file) {
    // This always throws, and the code after each call relies on it not returning.
    auto fail = [&](const std::string& where, const std::string& what) {
        throw IAPConfigError(std::string(file) + ": " + where + ": " + what);
    };
    // The key is tested before it is read, because operator[] on a const JSON object must not be
    // given a missing key.
    if (!document.is_object() || !document.contains("listIapProduct") ||
        !document["listIapProduct"].is_array())
        fail("listIapProduct", "missing or not a list");
    auto config = std::make_unique<IAPConfig>();
    std::set<std::string> seen;
    const auto& list = document["listIapProduct"];
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& e = list[i];
        // The position is extended with the identifier once that is known, so a repeated third
        // entry reads: listIapProduct[2] "gold": listed twice.
        std::string where = "listIapProduct[" + std::to_string(i) + "]";
        if (!e.is_object()) fail(where, "not an object");
        IapProductMapping m;
        if (!e.contains("productId") || !e["productId"].is_string() ||
            e["productId"].get<std::string>().empty())
            fail(where, "no productId");
        m.productId = e["productId"].get<std::string>();
        where += " \"" + m.productId + "\"";
        // insert reports false in second when the identifier is already in the set.
        if (!seen.insert(m.productId).second) fail(where, "listed twice");
        if (!e.contains("productType") || !e["productType"].is_string() ||
            !platform::ParseProductType(e["productType"].get<std::string>(), m.productType))
            fail(where, "productType is not Consumable, NonConsumable or Subscription");
        // The text must be present but may be empty, unlike productId.
        if (!e.contains("cachePrice") || !e["cachePrice"].is_string())
            fail(where, "no cachePrice text");
        m.cachePrice = e["cachePrice"].get<std::string>();
        // This field is optional: left out, it stays true, but a value of another type is an
        // error.
        if (e.contains("cacheEnable")) {
            if (!e["cacheEnable"].is_boolean()) fail(where, "cacheEnable is not a boolean");
            m.cacheEnable = e["cacheEnable"].get<bool>();
        }
        config->listIapProduct.push_back(std::move(m));
    }
    return config;
}
