#pragma once

#include "platform/world/Collider.h"

namespace platform {

// A ball around the local `center`; the radius grows with the largest scale axis.
class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    Shape WorldShape() const override;
};

}  // namespace platform
