#pragma once

#include "platform/math/Vector2.h"
#include "platform/world/Collider.h"

namespace platform {

// A flat rectangle of `size` (local x by local z) through the object's origin, facing its
// up axis. It blocks and is hit only from the side it faces, so bodies resting on it can
// never end up underneath.
class PlaneCollider : public Collider {
public:
    Vector2 size{10, 10};

    Shape WorldShape() const override;
};

}  // namespace platform
