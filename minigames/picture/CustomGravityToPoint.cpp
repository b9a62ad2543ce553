/*
 * Pulls the body along gravityDirection every physics step; scaling the force by mass cancels mass
 * out, so heavy and light bodies accelerate alike.
 */
#include "minigames/picture/CustomGravityToPoint.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void CustomGravityToPoint::Start() {
    if (!rb)
        platform::Debug::LogError("CustomGravityToPoint: '" + gameObject().name() +
                                  "' has no Rigidbody, which this component requires.");
}

void CustomGravityToPoint::FixedUpdate() {
    if (rb) rb->AddForce(gravityDirection * rb->mass() * multiplier, platform::ForceMode::Force);
}
