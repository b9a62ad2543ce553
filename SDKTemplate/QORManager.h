#pragma once

#include <map>
#include <string>
#include <string_view>

#include "SDKTemplate/BannerPosition.h"
#include "framework/engine/core/PersistentSingleton.h"
#include "platform/core/Routine.h"
#include "services/EventArg.h"
#include "services/LogEventOption.h"

class AttributionManager;
class QORAdsManager;
class QORFirebaseManager;
class QORIAPManager;

// Starts the services once per launch in a fixed order (analytics, ads, store, one second,
// attribution) and offers the screens the banner and medium-rectangle calls with their no-ads
// and switch tests, LogAppEvent, which also reports each loss and return of the network once,
// and the ad-revenue record for the attribution client.
class QORManager : public WispEngine::Core::PersistentSingleton<QORManager> {
public:
    // An "internet_off" event has been logged and no "internet_on" since.
    bool isLogged = false;
    platform::Ref<QORAdsManager> adsManager;
    platform::Ref<QORFirebaseManager> firebaseManager;
    platform::Ref<QORIAPManager> iapManager;
    platform::Ref<AttributionManager> appFlyerManager;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // The start chain; a missing manager skips its step.
    platform::Routine QOR_Init();

    void ShowBanner(BannerPosition bannerPosition);
    void HideBanner();
    void ShowMrec(BannerPosition bannerPosition);
    void HideMrec();
    // Main thread.
    void LogAppEvent(LogEventOption logEventOption, std::string_view key,
                     const EventArgs& parameter);
    bool IsRewardAdsReady(std::string_view id);

    // An ad revenue record for the attribution client, when the manager and its attribution
    // component exist. Main thread.
    static void TrackingAF(const std::string& monetizationNetwork, double eventRevenue,
                           const std::string& revenueCurrency,
                           const std::map<std::string, std::string>& additionalParameters);
    void TrackingImpression(const std::string& monetizationNetwork, double eventRevenue,
                            const std::string& revenueCurrency,
                            const std::map<std::string, std::string>& additionalParameters);
    void OnAppFlyerReceiveLogStringEvent();
};
