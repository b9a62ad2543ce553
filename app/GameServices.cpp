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

namespace tallyfold {

namespace {

constexpr const char* kAdsConfigFile = "SDKAdsConfigs.json";
constexpr const char* kIapConfigFile = "IAPConfig.json";

}  // namespace

void InstallGameServices(Program& /*program*/) {
    ServiceStartup::RegisterAssets();
    platform::Resources::RegisterAsset<AdsConfig>(SDKConstants::SDK_ADS_CONFIG_NAME, [] {
        return AdsConfig::FromJson(AssetFiles::ReadJson(kAdsConfigFile), kAdsConfigFile);
    });

    IAPConfig::RegisterAsset(SDKServiceObjects::kIapConfigPath, [] {
        return IAPConfig::FromJson(AssetFiles::ReadJson(kIapConfigFile), kIapConfigFile);
    });

    // The splash screen makes its app-open offer before the game scene is built.
    InstallServiceHooks();

    SDKServiceObjects::RunStartupHooks();
}

}  // namespace tallyfold
