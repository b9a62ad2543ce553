#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace platform {

class RectTransform;

// Clips the UI below it to its own rect: graphics outside are neither hit nor shown.
class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
};

// True when an enabled mask above the object (not on it) leaves none of its rect showing.
bool IsClippedOut(RectTransform& rect);
// True when the world point (on the canvas plane) lies inside every enabled mask above
// the object.
bool InsideMasks(RectTransform& rect, Vector3 worldPoint);

}  // namespace platform
