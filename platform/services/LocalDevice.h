#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/DeviceStatus.h"

namespace platform {

// Settable device status. Safe from any thread.
class LocalDevice : public DeviceStatus {
public:
    Reachability reachability() const override;
    std::optional<std::string> region() const override;

    void SetReachability(Reachability reachability);
    // Any case is accepted; text that is not two ASCII letters makes the region unknown.
    void SetRegion(std::optional<std::string_view> region);

    // Two ASCII letters in upper case, or none.
    static std::optional<std::string> NormalizeRegion(std::string_view text);

private:
    mutable std::mutex mutex_;
    Reachability reachability_ = Reachability::Wifi;
    std::optional<std::string> region_;
};

}  // namespace platform
