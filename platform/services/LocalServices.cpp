/*
 * Builds the local service clients of one engine around a single shared runtime. The runtime and
 * the device state are set up first because the clients receive them in their constructors, and
 * the destructor stops the runtime while the clients still exist.
 */
#include "platform/services/LocalServices.h"

#include "platform/services/LocalAds.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalAttribution.h"
#include "platform/services/LocalConsent.h"
#include "platform/services/LocalDevice.h"
#include "platform/services/LocalPurchases.h"
#include "platform/services/LocalRemoteConfig.h"
#include "platform/services/ServiceRuntime.h"

namespace platform {

LocalServices::LocalServices(Engine& engine, ServicesConfig config)
    : config_(std::move(config)), runtime_(std::make_shared<ServiceRuntime>(engine, this)) {
    // Needs the shared pointer to exist already, since Attach takes a weak pointer to the runtime.
    runtime_->Attach();
    device_ = std::make_unique<LocalDevice>();
    device_->SetReachability(config_.reachability);
    if (config_.region) device_->SetRegion(*config_.region);
    const auto& dir = config_.dataDir;
    analytics_ = std::make_unique<LocalAnalytics>(runtime_, dir);
    remoteConfig_ = std::make_unique<LocalRemoteConfig>(runtime_, *device_, dir);
    attribution_ = std::make_unique<LocalAttribution>(runtime_, dir);
    ads_ = std::make_shared<LocalAds>(runtime_, *device_, config_.adFill);
    consent_ = std::make_unique<LocalConsent>(runtime_, *device_, dir);
    purchases_ = std::make_unique<LocalPurchases>(runtime_, *device_, dir);
}

LocalServices::~LocalServices() {
    // Pending timers can hold plain pointers to the clients, which are destroyed only after this
    // body.
    runtime_->Shutdown();
}

}  // namespace platform
