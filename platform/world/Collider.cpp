/*
 * Ties collision shapes to the physics world and answers queries about a single shape.
 * Construction, copying included, adds the collider to the current world if there is one, and
 * destruction removes it from that same world. Each query asks WorldShape anew, so it follows the
 * object's present pose.
 */
#include "platform/world/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/world/PhysicsWorld.h"
#include "platform/world/RaycastHit.h"
#include "platform/world/Rigidbody.h"

namespace platform {

Collider::Collider() : world_(PhysicsWorld::TryCurrent()) {
    // The derived part isn't built yet, so Add must not call WorldShape.
    if (world_) world_->Add(*this);
}

// The last centre isn't copied, so a copy starts without a swept-test history.
Collider::Collider(const Collider& other)
    : Component(other),
      material(other.material),
      world_(PhysicsWorld::TryCurrent()),
      enabled_(other.enabled_),
      isTrigger_(other.isTrigger_) {
    if (world_) world_->Add(*this);
}

Collider::~Collider() {
    if (world_) world_->Remove(*this);
}

bool Collider::isLive() const {
    return enabled_ && gameObject().HooksLive();
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>(true);
}

Bounds Collider::bounds() const {
    return WorldShape().Aabb();
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    return ClosestPointOnShape(WorldShape(), position);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    ShapeHit h;
    if (!RaycastShape(WorldShape(), ray, maxDistance, h)) return false;
    hit.point = h.point;
    hit.normal = h.normal;
    hit.distance = h.distance;
    hit.collider = const_cast<Collider*>(this);
    return true;
}

}  // namespace platform
