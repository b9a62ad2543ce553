/*
 * Stateless vector arithmetic: rotation, bearings, points on a circle and steps along a line.
 * Rotate turns counter-clockwise, whereas Angle and Rotate2DAround measure clockwise from +y.
 */
#include "framework/engine/ultis/VectorExtension.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace WispEngine::Ultis {

using platform::Mathf;

platform::Vector2 VectorExtension::Rotate(platform::Vector2 v, float degrees) {
    float a = degrees * (Mathf::PI / 180.0f);
    float s = std::sin(a);
    float c = std::cos(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float VectorExtension::Angle(platform::Vector2 p) {
    // The arguments are x then y, which puts zero at +y. For (-1, 0) this gives -90, and the next
    // line lifts it to 270.
    float a = std::atan2(p.x, p.y) * Mathf::Rad2Deg;
    return p.x < 0 ? a + 360.0f : a;
}

platform::Vector2 VectorExtension::Rotate2DAround(platform::Vector2 /*v*/, platform::Vector2 pivot,
                                                  float radius, float angle) {
    double a = static_cast<double>(angle) * 3.14159265358979323846 / 180.0;
    return {static_cast<float>(pivot.x + radius * std::sin(a)),
            static_cast<float>(pivot.y + radius * std::cos(a))};
}

platform::Vector3 VectorExtension::changeDestinationByDirection(platform::Vector3 v,
                                                                platform::Vector3 to,
                                                                float distance) {
    // The two points must differ, because the step is divided by their distance. From the origin
    // towards (3, 4, 0), distance 10 gives (6, 8, 0).
    platform::Vector3 d = to - v;
    return v + d * distance / d.magnitude();
}

}  // namespace WispEngine::Ultis
