#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

class PhysicsWorld;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Bit flags; combine with |.
enum RigidbodyConstraints : int {
    FreezeNone = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

// A body moved by the physics step on the fixed time step. Its shape is the first enabled,
// solid collider on its own object. A kinematic body is not moved by physics; it is an
// obstacle for the others and follows its transform (or MovePosition). Forces and
// impulses are gathered and applied at the next step. Contacts change the velocity only,
// never the spin: bodies slide to rest rather than topple.
class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float value);
    float drag() const { return drag_; }
    void SetDrag(float value) { drag_ = value < 0 ? 0 : value; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value) { angularDrag_ = value < 0 ? 0 : value; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value) { useGravity_ = value; }
    // Becoming kinematic drops the velocity, the spin and any gathered force.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool value) { detectCollisions_ = value; }
    int constraints() const { return constraints_; }
    void SetConstraints(int flags) { constraints_ = flags; }

    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 v) { velocity_ = v; }
    // Radians per second about world axes.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vector3 w) { angularVelocity_ = w; }

    // World pose of the body's transform; the setters move it at once.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    // Moves to the pose at the next physics step.
    void MovePosition(Vector3 p) { pendingPosition_ = p; }
    void MoveRotation(Quaternion q) { pendingRotation_ = q; }

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // Extra pull of `acceleration` (units per second squared) towards a world point, on
    // top of gravity when that is on.
    void SetGravityPoint(Vector3 point, float acceleration);
    void ClearGravityPoint() { gravityPoint_.reset(); }
    bool hasGravityPoint() const { return gravityPoint_.has_value(); }

    bool isLive() const;

private:
    friend class PhysicsWorld;

    struct GravityPoint {
        Vector3 point;
        float acceleration;
    };

    PhysicsWorld* world_ = nullptr;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    int constraints_ = FreezeNone;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    std::optional<GravityPoint> gravityPoint_;
    // Gathered until the next step: velocity changes and accelerations.
    Vector3 deltaV_;
    Vector3 acceleration_;
    Vector3 deltaW_;
    Vector3 angularAcceleration_;
    std::optional<Vector3> pendingPosition_;
    std::optional<Quaternion> pendingRotation_;
};

}  // namespace platform
