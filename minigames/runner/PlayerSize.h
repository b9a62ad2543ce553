#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"

// A piece of the track kit holding a size and a collection of subscriptions, each an undo
// call, all run and dropped when it is disabled.
class PlayerSize : public platform::Behaviour {
public:
    std::vector<std::function<void()>> subscriptions;
    float currentSize = 1;

    PlayerSize() = default;
    // A copy starts with no subscriptions.
    PlayerSize(const PlayerSize& other) : Behaviour(other), currentSize(other.currentSize) {}

    void OnDisable() override;
};
