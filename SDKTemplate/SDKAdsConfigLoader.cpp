/*
 * Keeps the ads configuration in an extension of the current engine and hands it out by reference,
 * loading it on first need if the start-up hook has not done so.
 */
#include "SDKTemplate/SDKAdsConfigLoader.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "services/SDKConstants.h"

namespace {

struct LoadedAdsConfig {
    platform::Ref<AdsConfig> adsConfigs;
    // Returned by reference when the resource is missing, so it has to outlive the call.
    AdsConfig empty;
    bool reportedMissing = false;
};

LoadedAdsConfig& Loaded() {
    return platform::Engine::Current().Extension<LoadedAdsConfig>();
}

}  // namespace

const AdsConfig& SDKAdsConfigLoader::AdsConfigs() {
    LoadedAdsConfig& loaded = Loaded();
    // A failed load leaves the reference null, so the next call tries again; only the error
    // message is limited to one.
    if (!loaded.adsConfigs) LoadAppSettings();
    if (AdsConfig* config = loaded.adsConfigs.get()) return *config;
    if (!loaded.reportedMissing) {
        loaded.reportedMissing = true;
        platform::Debug::LogError(std::string("The ads configuration \"") +
                                  SDKConstants::SDK_ADS_CONFIG_NAME + "\" is missing");
    }
    return loaded.empty;
}

void SDKAdsConfigLoader::LoadAppSettings() {
    Loaded().adsConfigs = platform::Resources::Load<AdsConfig>(SDKConstants::SDK_ADS_CONFIG_NAME);
}

void SDKAdsConfigLoader::Init() {
    LoadAppSettings();
}
