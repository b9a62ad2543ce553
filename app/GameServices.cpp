#include "app/GameServices.h"

#include "SDKTemplate/AdsConfig.h"
#include "SDKTemplate/IAPConfig.h"
#include "SDKTemplate/SDKServiceObjects.h"
#include "app/Program.h"
#include "data/AssetFiles.h"
#include "home/GameHooks.h"
#include "platform/core/Resources.h"
#include "services/SDKConstants.h"
#include "services/ServiceStartup.h"
#include "services/ShopAssets.h"

namespace tallyfold {

namespace {

constexpr const char* kAdsConfigFile = "SDKAdsConfigs.json";
constexpr const char* kIapConfigFile = "IAPConfig.json";
constexpr const char* kShopItemsFile = "shop_items.json";
constexpr const char* kShopLayoutFile = "IAPPackConfig.json";

}  // namespace

void RegisterGameServiceAssets() {
    ServiceStartup::RegisterAssets();
    platform::Resources::RegisterAsset<AdsConfig>(SDKConstants::SDK_ADS_CONFIG_NAME, [] {
        return AdsConfig::FromJson(AssetFiles::ReadJson(kAdsConfigFile), kAdsConfigFile);
    });

    IAPConfig::RegisterAsset(SDKServiceObjects::kIapConfigPath, [] {
        return IAPConfig::FromJson(AssetFiles::ReadJson(kIapConfigFile), kIapConfigFile);
    });

    platform::Resources::RegisterAsset<ItemCatalogue>(ServiceStartup::kShopItemsPath, [] {
        return ItemCatalogue::FromJson(AssetFiles::ReadJson(kShopItemsFile), kShopItemsFile);
    });
    platform::Resources::RegisterAsset<IAPPackConfigVariable>(ServiceStartup::kShopLayoutPath, [] {
        auto* items = platform::Resources::Load<ItemCatalogue>(ServiceStartup::kShopItemsPath);
        auto layout = std::make_unique<IAPPackConfigVariable>();
        layout->SetValue(
            ShopLayoutFromJson(AssetFiles::ReadJson(kShopLayoutFile), kShopLayoutFile, *items));
        return layout;
    });
}

void InstallGameServices(Program& /*program*/) {
    RegisterGameServiceAssets();

    // The splash screen makes its app-open offer before the game scene is built.
    InstallServiceHooks();

    SDKServiceObjects::RunStartupHooks();
}

}  // namespace tallyfold
