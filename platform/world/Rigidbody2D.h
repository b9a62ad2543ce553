#pragma once

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"

namespace platform {

// A body of the 2D plane (x, y; rotation about z in degrees). There is no 2D simulation:
// the body is kinematic and its moves take effect on its transform at once.
class Rigidbody2D : public Component {
public:
    // The transform's world x and y.
    Vector2 position() const;
    void SetPosition(Vector2 p);
    // The transform's world angle about z, degrees.
    float rotation() const;
    void SetRotation(float degrees);

    void MovePosition(Vector2 p) { SetPosition(p); }
    void MoveRotation(float degrees) { SetRotation(degrees); }
    // The angle about z of the rotation.
    void MoveRotation(const Quaternion& q);
};

}  // namespace platform
