#pragma once

#include <map>
#include <string>
#include <string_view>

#include "SDKTemplate/BannerPosition.h"
#include "framework/engine/core/PersistentSingleton.h"
#include "services/EventArg.h"
#include "services/LogEventOption.h"

class QORAdsManager;
class QORFirebaseManager;

// The service-side entries the screens and the ads manager use: the banner and
// medium-rectangle calls with their no-ads and switch tests, and LogAppEvent, which also
// reports each loss and return of the network once.
class QORManager : public WispEngine::Core::PersistentSingleton<QORManager> {
public:
    // An "internet_off" event has been logged and no "internet_on" since.
    bool isLogged = false;
    platform::Ref<QORAdsManager> adsManager;
    platform::Ref<QORFirebaseManager> firebaseManager;

    void ShowBanner(BannerPosition bannerPosition);
    void HideBanner();
    void ShowMrec(BannerPosition bannerPosition);
    void HideMrec();
    // Main thread.
    void LogAppEvent(LogEventOption logEventOption, std::string_view key,
                     const EventArgs& parameter);
    bool IsRewardAdsReady(std::string_view id);

    // An ad revenue record for the attribution client, when the manager exists.
    static void TrackingAF(const std::string& monetizationNetwork, double eventRevenue,
                           const std::string& revenueCurrency,
                           const std::map<std::string, std::string>& additionalParameters);
    void TrackingImpression(const std::string& monetizationNetwork, double eventRevenue,
                            const std::string& revenueCurrency,
                            const std::map<std::string, std::string>& additionalParameters);
};
