#pragma once

#include "platform/world/Collider.h"

namespace platform {

// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();

    Shape WorldShape() const override;
};

}  // namespace platform
