/*
 * Registers the loaders of the JSON configuration that the game's services read, prices the local
 * store from the product catalogue, and then starts the services' hooks. The order counts: pricing
 * loads the catalogue, so it follows that asset's registration, and the shop layout's loader reads
 * the item catalogue registered just before it.
 */
#include "app/GameServices.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "SDKTemplate/AdsConfig.h"
#include "SDKTemplate/IAPConfig.h"
#include "SDKTemplate/SDKServiceObjects.h"
#include "app/Program.h"
#include "data/AssetFiles.h"
#include "home/GameHooks.h"
#include "platform/core/Resources.h"
#include "platform/services/Services.h"
#include "services/SDKConstants.h"
#include "services/ServiceStartup.h"
#include "services/ShopAssets.h"

namespace tallyfold {

namespace {

constexpr const char* kAdsConfigFile = "SDKAdsConfigs.json";
constexpr const char* kIapConfigFile = "IAPConfig.json";
constexpr const char* kShopItemsFile = "shop_items.json";
constexpr const char* kShopLayoutFile = "IAPPackConfig.json";

// The local store lists each product at the catalogue's price, as a real store would list the
// prices set for the game: "$2.99" is 2.99 USD; a text of another form is shown as it stands.
void PriceLocalStoreFromCatalogue() {
    // Without a catalogue the local store keeps the prices it has.
    const auto* catalogue = platform::Resources::Load<IAPConfig>(SDKServiceObjects::kIapConfigPath);
    if (!catalogue) return;
    platform::LocalPurchases& store = platform::Services::Local().purchases();
    for (const IapProductMapping& product : catalogue->listIapProduct) {
        const std::string& text = product.cachePrice;
        char* end = nullptr;
        // Parsing skips a leading dollar sign, and `end` marks where the number stopped: "$2.99"
        // gives 2.99 with `end` at the terminator.
        const double price = text.size() > 1 && text[0] == '$' ? std::strtod(text.c_str() + 1, &end)
                                                               : std::strtod(text.c_str(), &end);
        // The number must reach the end of the text, so "$2.99 off" is not taken as a plain dollar
        // price and is shown as written.
        const bool dollars = text.size() > 1 && text[0] == '$' && end && *end == '\0';
        if (dollars) {
            store.SetPrice(product.productId, price);
        } else {
            platform::ProductMetadata metadata;
            metadata.localizedPriceString = text;
            metadata.localizedTitle = product.productId;
            metadata.isoCurrencyCode = "USD";
            // A leading number is kept even when text follows it, so "4.99 a month" gives 4.99.
            // "Free" parses nothing, leaves `end` at the start and gives 0.
            metadata.localizedPrice = end && end != text.c_str() ? price : 0;
            store.SetMetadata(product.productId, std::move(metadata));
        }
    }
}

}  // namespace

void RegisterGameServiceAssets() {
    ServiceStartup::RegisterAssets();
    platform::Resources::RegisterAsset<AdsConfig>(SDKConstants::SDK_ADS_CONFIG_NAME, [] {
        return AdsConfig::FromJson(AssetFiles::ReadJson(kAdsConfigFile), kAdsConfigFile);
    });

    IAPConfig::RegisterAsset(SDKServiceObjects::kIapConfigPath, [] {
        return IAPConfig::FromJson(AssetFiles::ReadJson(kIapConfigFile), kIapConfigFile);
    });
    // Loads the catalogue at once, so it has to stay below the registration above.
    PriceLocalStoreFromCatalogue();

    platform::Resources::RegisterAsset<ItemCatalogue>(ServiceStartup::kShopItemsPath, [] {
        return ItemCatalogue::FromJson(AssetFiles::ReadJson(kShopItemsFile), kShopItemsFile);
    });
    platform::Resources::RegisterAsset<IAPPackConfigVariable>(ServiceStartup::kShopLayoutPath, [] {
        // The layout is built against the item catalogue, so that asset must be registered under
        // its path before this loader runs.
        auto* items = platform::Resources::Load<ItemCatalogue>(ServiceStartup::kShopItemsPath);
        auto layout = std::make_unique<IAPPackConfigVariable>();
        layout->SetValue(
            ShopLayoutFromJson(AssetFiles::ReadJson(kShopLayoutFile), kShopLayoutFile, *items));
        return layout;
    });
}

void InstallGameServices(Program& /*program*/) {
    // The assets come first, so that whatever the hooks below start finds them registered.
    RegisterGameServiceAssets();

    // The splash screen makes its app-open offer before the game scene is built.
    InstallServiceHooks();

    SDKServiceObjects::RunStartupHooks();
}

}  // namespace tallyfold
