/*
 * Builds the collider's world-space sphere from its transform's composed pose for the shape
 * queries.
 */
#include "platform/world/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

Shape SphereCollider::WorldShape() const {
    Pose p = WorldPose(transform());
    Shape s;
    s.kind = ShapeKind::Sphere;
    s.center = p.TransformPoint(center);
    s.a = s.b = s.center;
    // The largest axis scale keeps it round: scale (1, -3, 2) turns radius 0.5 into 1.5.
    float k = std::max({std::abs(p.scale.x), std::abs(p.scale.y), std::abs(p.scale.z)});
    s.radius = std::abs(radius) * k;
    s.half = {s.radius, s.radius, s.radius};
    return s;
}

}  // namespace platform
