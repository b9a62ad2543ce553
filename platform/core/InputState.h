#pragma once

#include <vector>

#include "platform/core/Input.h"
#include "platform/math/Vector2.h"

namespace platform {

struct PointerState {
    Vector2 position;
    bool held = false, down = false, up = false;
};

// The pointer and keys as the current frame sees them. What the device (or a script) does
// between frames is queued and becomes visible when the next frame begins: a press is "down"
// for that one frame, held until released, and "up" in the frame after its release.
class InputState {
public:
    // Called by the frame loop before any hook of the frame runs.
    void BeginFrame();

    const PointerState& pointer() const { return pointer_; }
    bool KeyDown(KeyCode key) const;
    bool KeyHeld(KeyCode key) const;
    bool KeyUp(KeyCode key) const;
    bool AnyKeyDown() const { return !keysDown_.empty() || pointer_.down; }
    bool AnyKeyHeld() const { return !keysHeld_.empty() || pointer_.held; }

    // From the device, for the next frame.
    void SetPointerPosition(Vector2 screen) { injectedPointer_ = screen; }
    void SetPointerDown(bool down) { injectedDown_ = down; }
    // A key pressed and released within the next frame.
    void PressKey(KeyCode key) { keysDownQueued_.push_back(key); }
    // A key held (or let go) from now on, without a down or up edge.
    void SetKeyHeld(KeyCode key, bool held);

private:
    PointerState pointer_;
    Vector2 injectedPointer_;
    bool injectedDown_ = false;
    bool prevDown_ = false;
    std::vector<KeyCode> keysDownQueued_;
    std::vector<KeyCode> keysHeld_;
    std::vector<KeyCode> keysDown_;
    std::vector<KeyCode> keysUp_;
    std::vector<KeyCode> keysReleaseNext_;
};

}  // namespace platform
