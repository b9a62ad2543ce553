#pragma once

#include "platform/math/Vector3.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Where a ray met a collider. The pointers stay valid until the collider is destroyed.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
    GameObject* gameObject() const;
};

}  // namespace platform
