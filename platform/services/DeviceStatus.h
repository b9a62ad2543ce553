#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How the device reaches the network.
enum class Reachability { None, Carrier, Wifi };

const char* ToString(Reachability reachability);

// What the device says about its network and region.
class DeviceStatus {
public:
    virtual ~DeviceStatus() = default;
    virtual Reachability reachability() const = 0;
    bool hasNetwork() const { return reachability() != Reachability::None; }
    // Two upper-case ASCII letters ("FR"), or none when the device names no region.
    virtual std::optional<std::string> region() const = 0;
};

}  // namespace platform
