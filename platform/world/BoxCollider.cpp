/*
 * Turns a local box into a world-space one: the pose moves the centre, its rotation gives the axes
 * and its scale stretches the size.
 */
#include "platform/world/BoxCollider.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

Shape BoxCollider::WorldShape() const {
    Pose p = WorldPose(transform());
    Shape s;
    s.kind = ShapeKind::Box;
    s.center = p.TransformPoint(center);
    s.axis[0] = p.rotation * Vector3::right();
    s.axis[1] = p.rotation * Vector3::up();
    s.axis[2] = p.rotation * Vector3::forward();
    // Half extents stay positive under mirrored scales: size 2 at scale -3 gives 3.
    s.half = {std::abs(size.x * p.scale.x) * 0.5f, std::abs(size.y * p.scale.y) * 0.5f,
              std::abs(size.z * p.scale.z) * 0.5f};
    s.a = s.b = s.center;
    return s;
}

}  // namespace platform
