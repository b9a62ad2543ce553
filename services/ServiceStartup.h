#pragma once

class QORFirebaseManager;
class GameGlobalManager;

// The process-wide service objects as the splash scene makes them, and the start of the
// services in their fixed order: the analytics step (dependency check, then remote fetch), the
// ads and store steps once their managers exist, one second, then the attribution client.
// Nothing waits for the chain: events logged before analytics is ready are dropped.
class ServiceStartup {
public:
    static constexpr const char* kGlobalVariablesPath = "GlobalVariables";
    static constexpr const char* kBoughtNoAdsPath = "Variables/boughtNoAds";
    static constexpr const char* kPopupRewardPath = "Variables/eventPopupRewardVariable";
    static constexpr const char* kShowLoadingPath = "Events/eventCommandShowLoading";
    static constexpr const char* kHideLoadingPath = "Events/eventCommandHideLoading";
    // The shop's item assets (an ItemCatalogue) and its layout (an IAPPackConfigVariable),
    // registered by the program from their files.
    static constexpr const char* kShopItemsPath = "Shop/Items";
    static constexpr const char* kShopLayoutPath = "Shop/IAPPackConfig";

    // The data assets the service objects refer to (the shared-values asset with its two
    // values, the loading-overlay events), for the current engine. Call once per engine.
    static void RegisterAssets();

    struct Objects {
        QORFirebaseManager* firebase = nullptr;
        GameGlobalManager* facade = nullptr;
    };
    // Makes the analytics manager and the service facade on objects of the current scene (they
    // survive scene loads), with the facade's scene values set, and starts the chain.
    static Objects CreateServiceObjects();
    // The same objects without the chain, for a start-up that runs its own.
    static Objects CreateAnalyticsAndFacade();
};
