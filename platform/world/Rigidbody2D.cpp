/*
 * Reads and writes the body's pose directly through its transform, keeping no state of its own;
 * angles are degrees about z.
 */
#include "platform/world/Rigidbody2D.h"

#include "platform/core/Transform.h"

namespace platform {

Vector2 Rigidbody2D::position() const {
    return transform().position();
}

void Rigidbody2D::SetPosition(Vector2 p) {
    // Keeps the world z, which a Vector2 cannot carry.
    Vector3 world = transform().position();
    transform().SetPosition({p.x, p.y, world.z});
}

float Rigidbody2D::rotation() const {
    return transform().eulerAngles().z;
}

void Rigidbody2D::SetRotation(float degrees) {
    transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
}

void Rigidbody2D::MoveRotation(const Quaternion& q) {
    SetRotation(q.eulerAngles().z);
}

}  // namespace platform
