#include "app/GameServices.h"

#include "SDKTemplate/AdsConfig.h"
#include "SDKTemplate/AppOpenAdManager.h"
#include "SDKTemplate/QORAdsManager.h"
#include "SDKTemplate/SDKConstants.h"
#include "SDKTemplate/ServiceStartup.h"
#include "app/Program.h"
#include "data/AssetFiles.h"
#include "platform/core/Resources.h"
#include "shell/ShellServices.h"
#include "shell/SplashManager.h"

namespace tallyfold {

namespace {

constexpr const char* kAdsConfigFile = "SDKAdsConfigs.json";

}  // namespace

void InstallGameServices(Program& /*program*/) {
    ServiceStartup::RegisterAssets();
    platform::Resources::RegisterAsset<AdsConfig>(SDKConstants::SDK_ADS_CONFIG_NAME, [] {
        return AdsConfig::FromJson(AssetFiles::ReadJson(kAdsConfigFile), kAdsConfigFile);
    });

    // The shell's banner toggle and the splash screen's app-open offer reach the ads layer.
    ShellServices& shell = ShellServices::Current();
    shell.hideBanner = [] { QORAdsManager::Instance()->HideBanner(); };
    shell.showBannerBottom = [] { QORAdsManager::Instance()->ShowBanner(BannerPosition::Bottom); };
    SplashManager::SetAppOpenOffer([] { AppOpenAdManager::Instance().ShowAdIfAvailable(); });

    ServiceStartup::RunStartupHooks();
}

}  // namespace tallyfold
