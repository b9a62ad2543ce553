#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/AdClient.h"
#include "platform/services/DeviceStatus.h"

namespace platform {

class Engine;
class ServiceRuntime;
class LocalDevice;
class LocalAnalytics;
class LocalRemoteConfig;
class LocalAttribution;
class LocalAds;
class LocalConsent;
class LocalPurchases;

struct ServicesConfig {
    // Where the clients keep their files; empty: nothing is written or read.
    std::filesystem::path dataDir = {};
    AdFillMode adFill = AdFillMode::Fill;
    Reachability reachability = Reachability::Wifi;
    // Two letters; none: the device names no region.
    std::optional<std::string> region = std::nullopt;
};

// The local service clients of one engine, with their shared clock and threads. Destroying it
// stops their timers and joins their threads before the clients go.
class LocalServices {
public:
    LocalServices(Engine& engine, ServicesConfig config);
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    const ServicesConfig& config() const { return config_; }
    ServiceRuntime& runtime() { return *runtime_; }

    LocalDevice& device() { return *device_; }
    LocalAnalytics& analytics() { return *analytics_; }
    LocalRemoteConfig& remoteConfig() { return *remoteConfig_; }
    LocalAttribution& attribution() { return *attribution_; }
    LocalAds& ads() { return *ads_; }
    LocalConsent& consent() { return *consent_; }
    LocalPurchases& purchases() { return *purchases_; }

private:
    ServicesConfig config_;
    std::shared_ptr<ServiceRuntime> runtime_;
    std::unique_ptr<LocalDevice> device_;
    std::unique_ptr<LocalAnalytics> analytics_;
    std::unique_ptr<LocalRemoteConfig> remoteConfig_;
    std::unique_ptr<LocalAttribution> attribution_;
    std::shared_ptr<LocalAds> ads_;
    std::unique_ptr<LocalConsent> consent_;
    std::unique_ptr<LocalPurchases> purchases_;
};

}  // namespace platform
