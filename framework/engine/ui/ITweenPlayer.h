#pragma once

#include "platform/ui/Event.h"

namespace WispEngine::UI {

// What a panel needs of an authored tween player on a UI object. Implemented by a
// component; the names follow the UI layer's tween player.
class ITweenPlayer {
public:
    virtual ~ITweenPlayer() = default;

    // Stops, puts the time at the start and applies the start state.
    virtual void ResetAndStop() = 0;
    // When not running: starts from the beginning of the current direction.
    virtual void Play() = 0;
    // Direction forward; when not running, starts from the start.
    virtual void PlayForward() = 0;
    // Direction backward; when not running, starts from the end.
    virtual void PlayBackward() = 0;
    virtual void Stop() = 0;
    // Puts the time at t (0..1) and applies that state.
    virtual void SetNormalizedTime(float t) = 0;
    // Applies the state at t (0..1) without moving the player's time.
    virtual void Sample(float t) = 0;

    // Raised when a forward play reaches the end, and a backward one the start.
    platform::Event<> onArrivedAtEnd;
    platform::Event<> onArrivedAtStart;
};

}  // namespace WispEngine::UI
