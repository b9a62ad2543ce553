/*
 * Finds the body, transform and object of a hit through its collider at each call, giving null
 * when the hit has no collider.
 */
#include "platform/world/RaycastHit.h"

#include "platform/core/GameObject.h"
#include "platform/world/Collider.h"
#include "platform/world/Rigidbody.h"

namespace platform {

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

}  // namespace platform
