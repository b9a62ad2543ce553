/*
 * Holds the network state and region behind one mutex, so that setters and readers may run on
 * different threads; a region is normalised before it is stored.
 */
#include "platform/services/LocalDevice.h"

namespace platform {

Reachability LocalDevice::reachability() const {
    std::lock_guard lock(mutex_);
    return reachability_;
}

std::optional<std::string> LocalDevice::region() const {
    std::lock_guard lock(mutex_);
    return region_;
}

void LocalDevice::SetReachability(Reachability reachability) {
    std::lock_guard lock(mutex_);
    reachability_ = reachability;
}

void LocalDevice::SetRegion(std::optional<std::string_view> region) {
    // Normalising needs no shared state, so it runs before the lock is taken.
    auto normalized = region ? NormalizeRegion(*region) : std::nullopt;
    std::lock_guard lock(mutex_);
    region_ = std::move(normalized);
}

std::optional<std::string> LocalDevice::NormalizeRegion(std::string_view text) {
    // Length is checked first, then letters: "ch" gives "CH", while "c1" and "che" give none.
    if (text.size() != 2) return std::nullopt;
    std::string out;
    for (char c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') return std::nullopt;
        out += c;
    }
    return out;
}

}  // namespace platform
