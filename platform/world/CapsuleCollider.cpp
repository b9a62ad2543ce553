/*
 * Builds a world-space capsule whose length follows the scale along its axis and whose radius
 * follows the larger of the other two scales, so the cross-section stays round.
 */
#include "platform/world/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

Shape CapsuleCollider::WorldShape() const {
    Pose p = WorldPose(transform());
    int d = std::clamp(direction, 0, 2);
    Vector3 local = d == 0 ? Vector3::right() : d == 1 ? Vector3::up() : Vector3::forward();
    float along = std::abs(p.scale[d]);
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != d) across = std::max(across, std::abs(p.scale[i]));
    Shape s;
    s.kind = ShapeKind::Capsule;
    s.center = p.TransformPoint(center);
    s.radius = std::abs(radius) * across;
    // The caps come out of the height: height 2 and radius 0.5 at scale 1 leave 0.5 on each side.
    // A height below the diameter gives a sphere.
    float halfSegment = std::max(0.0f, std::abs(height) * along * 0.5f - s.radius);
    Vector3 axis = p.rotation * local;
    s.a = s.center - axis * halfSegment;
    s.b = s.center + axis * halfSegment;
    s.half = {s.radius, halfSegment + s.radius, s.radius};
    return s;
}

}  // namespace platform
