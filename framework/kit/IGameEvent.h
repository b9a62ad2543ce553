#pragma once

namespace Brask {

// Marker base of the payloads sent through Brask::EventManager.
class IGameEvent {
public:
    virtual ~IGameEvent() = default;
};

}  // namespace Brask
