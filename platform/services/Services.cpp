/*
 * Keeps one set of local service clients in the current engine's extension state and routes the
 * static calls to it. The accessors and the front-end calls go through Local(), which looks first
 * at the calling thread and then at the current engine, and makes a default set on first use;
 * Setup() replaces the set. Screen() gathers what the clients show into one snapshot, which
 * Describe() turns into text lines without asking the clients again.
 */
#include "platform/services/Services.h"

#include <cmath>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/services/LocalAds.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalAttribution.h"
#include "platform/services/LocalConsent.h"
#include "platform/services/LocalDevice.h"
#include "platform/services/LocalPurchases.h"
#include "platform/services/LocalRemoteConfig.h"
#include "platform/services/ServiceRuntime.h"

namespace platform {

namespace {

struct ServicesState {
    std::unique_ptr<LocalServices> local;
};

}  // namespace

LocalServices& Services::Setup(ServicesConfig config) {
    Engine& engine = Engine::Current();
    auto& state = engine.Extension<ServicesState>();
    // Destroys the old clients before the new ones are constructed. With the assignment alone, the
    // new set would be built while the old one still existed.
    state.local.reset();
    state.local = std::make_unique<LocalServices>(engine, std::move(config));
    return *state.local;
}

LocalServices& Services::Local() {
    // On a worker or job thread the clients come from the runtime that owns the thread, so neither
    // the current engine nor its extension state is consulted there.
    if (ServiceRuntime* runtime = ServiceRuntime::ThreadRuntime()) return *runtime->owner();
    Engine& engine = Engine::Current();
    auto& state = engine.Extension<ServicesState>();
    if (!state.local) {
        ServicesConfig config;
        config.dataDir = engine.config().dataDir;
        state.local = std::make_unique<LocalServices>(engine, std::move(config));
    }
    return *state.local;
}

AnalyticsClient& Services::Analytics() {
    return Local().analytics();
}
RemoteConfigClient& Services::RemoteConfig() {
    return Local().remoteConfig();
}
AttributionClient& Services::Attribution() {
    return Local().attribution();
}
AdClient& Services::Ads() {
    return Local().ads();
}
ConsentService& Services::Consent() {
    return Local().consent();
}
PurchaseClient& Services::Purchases() {
    return Local().purchases();
}
DeviceStatus& Services::Device() {
    return Local().device();
}

ServicesScreen Services::Screen() {
    LocalServices& local = Local();
    ServicesScreen screen;
    screen.ad = local.ads().Showing();
    screen.banners = local.ads().VisibleBanners();
    screen.purchase = local.purchases().PendingPurchase();
    screen.form = local.consent().formShown();
    return screen;
}

bool Services::CloseAdEarly() {
    return Local().ads().CloseAdEarly();
}
bool Services::ConfirmPurchase() {
    return Local().purchases().ConfirmPurchase();
}
bool Services::CancelPurchase() {
    return Local().purchases().CancelPurchase();
}

std::vector<std::string> Describe(const ServicesScreen& screen) {
    std::vector<std::string> lines;
    if (screen.ad) {
        std::string line = std::string("ad: ") + ToString(screen.ad->format);
        if (!screen.ad->placement.empty()) line += " \"" + screen.ad->placement + "\"";
        // Whole seconds, rounded up: 6.2 seconds left reads as 7. The small subtraction absorbs
        // rounding error, so 7.0000001 still gives 7 and not 8.
        line += " (" +
                std::to_string(static_cast<long long>(std::ceil(screen.ad->secondsLeft - 1e-6))) +
                " s left)";
        lines.push_back(std::move(line));
    }
    for (const auto& banner : screen.banners) {
        // Every format other than Banner is labelled as a medium rectangle.
        lines.push_back(std::string(banner.format == AdFormat::Banner ? "banner: " : "mrec: ") +
                        ToString(banner.position) + " " + std::to_string(banner.size.width) + "x" +
                        std::to_string(banner.size.height));
    }
    if (screen.purchase) {
        lines.push_back("purchase: \"" + screen.purchase->title + "\" for " +
                        screen.purchase->price + ", waiting for confirmation");
    }
    // The form is a single value, so at most one of these two lines is added, and None adds
    // neither.
    if (screen.form == ConsentForm::Consent) lines.push_back("form: consent");
    if (screen.form == ConsentForm::PrivacyOptions) lines.push_back("form: privacy options");
    return lines;
}

}  // namespace platform
