/*
 * Sweeps a collider's box through the x-y plane to find the boxes in its way, and computes unit
 * vectors between two points. The sweep compares bounds() alone, not exact shapes, and ignores z.
 * Each candidate narrows one travel interval on x and then on y; what is left of it is the time of
 * contact, expressed as a distance.
 */
#include "framework/common/PhysicsHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Objects.h"
#include "platform/world/Physics.h"

namespace {

// Entry distance of a moving box [amin, amax] along d into the box [bmin, bmax] on one axis.
bool Slab(float amin, float amax, float bmin, float bmax, float d, float& enter, float& leave) {
    // Without movement on this axis the boxes must already overlap or touch there; the interval
    // stays as it is and a division by almost zero is avoided.
    if (std::fabs(d) < 1e-12f) return amax >= bmin && amin <= bmax;
    // Example: [0, 1] moving with d = 1 towards [3, 4] touches after 2 and has passed after 4.
    // With d = -1 the values are -2 and -4, swapped below, and leave falls under 0: no hit.
    float t0 = (bmin - amax) / d;
    float t1 = (bmax - amin) / d;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    return enter <= leave;
}

}  // namespace

std::vector<platform::RaycastHit> PhysicsHelper::CheckCollisions(const platform::Collider& collider,
                                                                 platform::Vector2 direction,
                                                                 float distance) {
    std::vector<platform::RaycastHit> hits;
    float len = direction.magnitude();
    if (len <= 0) return hits;
    platform::Vector2 d = direction / len;
    platform::Bounds self = collider.bounds();
    int ownLayer = collider.gameObject().layer();
    for (platform::Collider* other : platform::FindObjectsOfType<platform::Collider>()) {
        if (other == &collider || other->isTrigger() || !other->enabled()) continue;
        if (platform::Physics::GetIgnoreLayerCollision(ownLayer, other->gameObject().layer()))
            continue;
        platform::Bounds b = other->bounds();
        // Starting at 0 makes a box that already overlaps a hit at distance 0.
        float enter = 0, leave = distance;
        if (!Slab(self.min().x, self.max().x, b.min().x, b.max().x, d.x, enter, leave)) continue;
        if (!Slab(self.min().y, self.max().y, b.min().y, b.max().y, d.y, enter, leave)) continue;
        platform::RaycastHit hit;
        hit.collider = other;
        hit.distance = enter;
        // This is the centre of the moved box at contact, not the spot where the boxes touch.
        hit.point = self.center + platform::Vector3(d.x, d.y, 0) * enter;
        hits.push_back(hit);
    }
    // Sorting comes before the cut so that the ten kept are the nearest; equal distances keep the
    // order in which they were found.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.distance < b.distance; });
    if (hits.size() > 10) hits.resize(10);
    return hits;
}

platform::Vector2 PhysicsHelper::ReverseVector(platform::Vector2 start, platform::Vector2 end) {
    platform::Vector2 v = end - start;
    float m = v.magnitude();
    return m > 0.00001f ? v / m : platform::Vector2{0, 0};
}

platform::Vector3 PhysicsHelper::ReverseVector(platform::Vector3 start, platform::Vector3 end) {
    platform::Vector3 v = end - start;
    float m = v.magnitude();
    return m > 0.00001f ? v / m : platform::Vector3{0, 0, 0};
}
