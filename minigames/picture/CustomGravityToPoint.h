#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/world/Rigidbody.h"

// A gravity of its own for a body: every physics step the force gravityDirection x mass x
// multiplier. The body is required; without one the first frame logs an error.
class CustomGravityToPoint : public platform::Behaviour {
public:
    platform::Ref<platform::Rigidbody> rb;
    float multiplier = 1;
    platform::Vector3 gravityDirection{0, -9.81f, 0};

    void Start() override;
    void FixedUpdate() override;
};
