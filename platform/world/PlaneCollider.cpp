/*
 * Gives the rectangle as a world-space box of zero thickness, flagged one-sided.
 */
#include "platform/world/PlaneCollider.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

Shape PlaneCollider::WorldShape() const {
    Pose p = WorldPose(transform());
    Shape s;
    s.kind = ShapeKind::Box;
    s.oneSided = true;
    s.center = p.position;
    s.axis[0] = p.rotation * Vector3::right();
    s.axis[1] = p.rotation * Vector3::up();
    s.axis[2] = p.rotation * Vector3::forward();
    // size.y runs along local z, so it takes the z scale; abs keeps mirrored objects' extents
    // positive.
    s.half = {std::abs(size.x * p.scale.x) * 0.5f, 0, std::abs(size.y * p.scale.z) * 0.5f};
    s.a = s.b = s.center;
    return s;
}

}  // namespace platform
