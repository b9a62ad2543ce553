#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/tween/TweenOptions.h"

namespace platform::detail {

// A polyline of offsets from a resting value, walked at even speed from the first point
// (zero) to the last (zero). Shakes and punches are such paths.
struct OffsetPath {
    std::vector<Vector3> points;

    // Progress t in [0, 1] (clamped).
    Vector3 At(float t) const;

    // Directions are drawn from the engine's global generator now.
    static OffsetPath Shake(const Vector3& strength, float duration, const ShakeOptions& options);
    static OffsetPath Punch(const Vector3& punch, float duration, const PunchOptions& options);
};

}  // namespace platform::detail
