#pragma once

#include "SDKTemplate/AdsConfig.h"

// Holds the ads configuration asset of the current engine, loaded from the resource path
// "SDKAdsConfigs".
class SDKAdsConfigLoader {
public:
    // The loaded asset; loaded first when it is missing. Without the resource, an empty
    // configuration (every unit empty), with an error logged once.
    static const AdsConfig& AdsConfigs();
    static void LoadAppSettings();
    // The start-up hook: loads the asset once per launch, before the first scene.
    static void Init();
};
