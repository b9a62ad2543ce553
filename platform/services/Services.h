#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/AdClient.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/AttributionClient.h"
#include "platform/services/ConsentService.h"
#include "platform/services/DeviceStatus.h"
#include "platform/services/LocalAds.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalAttribution.h"
#include "platform/services/LocalConsent.h"
#include "platform/services/LocalDevice.h"
#include "platform/services/LocalPurchases.h"
#include "platform/services/LocalRemoteConfig.h"
#include "platform/services/LocalServices.h"
#include "platform/services/PurchaseClient.h"
#include "platform/services/RemoteConfigClient.h"

namespace platform {

// What the services put on the screen, for the front end.
struct ServicesScreen {
    std::optional<ShownAd> ad;              // a full-screen ad on show
    std::vector<ShownBanner> banners;       // banners and medium rectangles on show
    std::optional<ShownPurchase> purchase;  // the store's screens, waiting for the buyer
    ConsentForm form = ConsentForm::None;   // a consent or privacy-options form on show
};

// One line per item on the screen, e.g.
//   ad: rewarded "default" (7 s left)
//   banner: Bottom 360x54
//   purchase: "Remove ads" for $0.99, waiting for confirmation
//   form: consent
std::vector<std::string> Describe(const ServicesScreen& screen);

// The service clients of the current engine. The program (or a test) sets them up with its
// data directory; otherwise the first use makes them with the engine's data directory and
// default settings. The clients and their objects belong to the engine and go with it.
// The accessors are safe on the main thread and inside the clients' own callbacks.
class Services {
public:
    // Makes fresh local clients for the current engine (the old ones stop first). Call it
    // between frames, never from a service callback.
    static LocalServices& Setup(ServicesConfig config);

    static AnalyticsClient& Analytics();
    static RemoteConfigClient& RemoteConfig();
    static AttributionClient& Attribution();
    static AdClient& Ads();
    static ConsentService& Consent();
    static PurchaseClient& Purchases();
    static DeviceStatus& Device();

    // The local implementations behind them, with their test controls.
    static LocalServices& Local();

    // For the front end.
    static ServicesScreen Screen();
    // The viewer closes the full-screen ad; false when none is on show.
    static bool CloseAdEarly();
    // The buyer confirms or cancels the purchase on show; false when none is.
    static bool ConfirmPurchase();
    static bool CancelPurchase();
};

}  // namespace platform
