#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/world/Collider.h"
#include "platform/world/RaycastHit.h"

// 2D physics helpers over the colliders' extents in the x-y plane.
class PhysicsHelper {
public:
    static bool IsInLayerMask(const platform::GameObject& gameObject, int layerMask) {
        return layerMask == (layerMask | (1 << gameObject.layer()));
    }
    // The hits of the collider's box moved along direction for distance, nearest first: non-
    // trigger colliders on layers that collide with the collider's own, at most 10.
    static std::vector<platform::RaycastHit> CheckCollisions(const platform::Collider& collider,
                                                             platform::Vector2 direction,
                                                             float distance);
    // end - start normalised; zero when not longer than 0.00001.
    static platform::Vector2 ReverseVector(platform::Vector2 start, platform::Vector2 end);
    static platform::Vector3 ReverseVector(platform::Vector3 start, platform::Vector3 end);
};
