#include "platform/math/Bounds.h"

namespace platform {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    float tEnter = Mathf::NegativeInfinity;
    float tExit = Mathf::Infinity;
    distance = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        if (d == 0.0f) {
            // Parallel to this slab: inside it everywhere or nowhere.
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        if (t0 > t1) {
            const float t = t0;
            t0 = t1;
            t1 = t;
        }
        tEnter = Mathf::Max(tEnter, t0);
        tExit = Mathf::Min(tExit, t1);
        if (tEnter > tExit) return false;
    }
    if (tExit < 0.0f) return false;
    // A zero direction only "hits" when the origin is in the box.
    distance = tEnter == Mathf::NegativeInfinity ? 0.0f : tEnter;
    return true;
}

}  // namespace platform
