#pragma once

#include <functional>

namespace platform {

// Pointer hooks on colliders. Each frame (input phase) a press of the first button casts a
// ray from the main camera through the pointer (camera culling mask, default ray-cast
// layers, triggers as the global setting says). The behaviours of the nearest hit
// collider's object (and of its rigid body's object) get OnMouseDown; while held, from the
// next frame on, OnMouseDrag; at the release OnMouseUp, then OnMouseUpAsButton when the
// pointer is still over the same collider.
class ColliderEvents {
public:
    // When set, a press for which the test answers true (the pointer is over UI) reaches
    // no collider. The world layer does not know the UI; the game or the program installs
    // the UI event system's answer here.
    static void SetPointerOverUiTest(std::function<bool()> test);
    static void ClearPointerOverUiTest() { SetPointerOverUiTest(nullptr); }
};

}  // namespace platform
