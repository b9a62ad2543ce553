#pragma once

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"
#include "platform/world/Shape.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;
struct RaycastHit;

// Surface response of a collider; two touching colliders use the average of each value.
struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0;
};

// Base of the collision shapes. A collider takes part in ray casts, physics and trigger
// events while it is enabled and its object is active in a loaded scene (template objects
// never do). A trigger reports overlaps and blocks nothing.
class Collider : public Component {
public:
    ~Collider() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }
    bool isLive() const;

    PhysicMaterial material;

    // The rigid body on this object or the nearest parent that has one.
    Rigidbody* attachedRigidbody() const;
    // World axis-aligned box around the shape.
    Bounds bounds() const;
    Vector3 ClosestPoint(Vector3 position) const;
    // This collider alone (enabled or not); a ray starting inside does not hit it.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    virtual Shape WorldShape() const = 0;

protected:
    Collider();
    Collider(const Collider& other);

private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;
    bool enabled_ = true;
    bool isTrigger_ = false;
    // Runtime: the shape centre at the last physics step, for swept trigger tests.
    Vector3 lastCenter_;
    bool hasLast_ = false;
};

}  // namespace platform
