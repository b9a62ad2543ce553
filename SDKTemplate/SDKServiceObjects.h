#pragma once

class AttributionManager;
class GameGlobalManager;
class GoogleMobileAdsConsentController;
class QORAdsManager;
class QORFirebaseManager;
class QORIAPManager;
class QORManager;

// The game's service objects as the splash scene makes them: the analytics manager and the
// facade, the ads, store and attribution managers, the pause watcher, the consent step and the
// service manager, which starts the services in their fixed order as it wakes.
class SDKServiceObjects {
public:
    // The store catalogue asset (the program registers it from its file).
    static constexpr const char* kIapConfigPath = "IAPConfig";

    // The hooks that run once per launch before the first scene: the ads configuration is
    // loaded, then (from the second launch of an install on) an app-open ad is requested.
    static void RunStartupHooks();

    struct Objects {
        QORFirebaseManager* firebase = nullptr;
        GameGlobalManager* facade = nullptr;
        QORAdsManager* ads = nullptr;
        QORIAPManager* iap = nullptr;
        AttributionManager* attribution = nullptr;
        GoogleMobileAdsConsentController* consent = nullptr;
        QORManager* manager = nullptr;
    };
    // On objects of the current scene; they survive scene loads.
    static Objects CreateServiceObjects();
};
