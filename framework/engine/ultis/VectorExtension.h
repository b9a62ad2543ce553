#pragma once

#include "framework/engine/ultis/Pos.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace WispEngine::Ultis {

struct VectorExtension {
    // (v1.x, v1.y, v.z).
    static platform::Vector3 insert(platform::Vector3 v, platform::Vector2 v1) {
        return {v1.x, v1.y, v.z};
    }
    // Counter-clockwise by degrees.
    static platform::Vector2 Rotate(platform::Vector2 v, float degrees);
    // x and y truncated toward zero.
    static Pos ConvetPos(platform::Vector2 v) {
        return {static_cast<int>(v.x), static_cast<int>(v.y)};
    }
    // Compass bearing in [0, 360): (0, 1) is 0, (1, 0) is 90.
    static float Angle(platform::Vector2 p_vector2);
    // (pivot.x + radius sin a, pivot.y + radius cos a); v is not used.
    static platform::Vector2 Rotate2DAround(platform::Vector2 v, platform::Vector2 pivot,
                                            float radius, float angle);
    // The point at distance from v along the direction to `to` (may lie beyond it).
    static platform::Vector3 changeDestinationByDirection(platform::Vector3 v, platform::Vector3 to,
                                                          float distance);
};

}  // namespace WispEngine::Ultis
