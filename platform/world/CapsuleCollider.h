#pragma once

#include "platform/world/Collider.h"

namespace platform {

// A segment along the local axis `direction` (0 x, 1 y, 2 z) swept by `radius`; `height`
// is the full length including both caps.
class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    Shape WorldShape() const override;
};

}  // namespace platform
