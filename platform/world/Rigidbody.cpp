/*
 * Holds a body's motion settings and gathers the pushes given to it. The constructors enlist the
 * body in the current physics world and the destructor takes it out of that same world. Forces and
 * torques do not touch the velocities here; they add up in pending sums, one pair for continuous
 * pushes and one for instant changes. Position and rotation are not stored but read from and
 * written to the transform.
 */
#include "platform/world/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/world/PhysicsWorld.h"
#include "platform/world/Shape.h"

namespace platform {

Rigidbody::Rigidbody() : world_(PhysicsWorld::TryCurrent()) {
    if (world_) world_->Add(*this);
}

// The pending sums are not in this list, so pushes waiting on the original do not carry over to
// the copy.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      world_(PhysicsWorld::TryCurrent()),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      detectCollisions_(other.detectCollisions_),
      constraints_(other.constraints_),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_),
      gravityPoint_(other.gravityPoint_) {
    if (world_) world_->Add(*this);
}

Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(*this);
}

// The floor also catches zero and negative values, keeping the divisions by mass_ finite for
// ordinary forces.
void Rigidbody::SetMass(float value) {
    mass_ = value < 1e-7f ? 1e-7f : value;
}

// Becoming kinematic discards motion and pending pushes, and switching back does not restore them.
void Rigidbody::SetIsKinematic(bool value) {
    if (value == isKinematic_) return;
    isKinematic_ = value;
    if (value) {
        velocity_ = angularVelocity_ = Vector3::zero();
        deltaV_ = acceleration_ = deltaW_ = angularAcceleration_ = Vector3::zero();
    }
}

Vector3 Rigidbody::position() const {
    return WorldPose(transform()).position;
}

void Rigidbody::SetPosition(Vector3 p) {
    transform().SetPosition(p);
}

Quaternion Rigidbody::rotation() const {
    return WorldPose(transform()).rotation;
}

void Rigidbody::SetRotation(Quaternion q) {
    transform().SetRotation(q);
}

// With mass 2, a force of 10 adds 5 to acceleration_ as Force, 10 as Acceleration, and 5 to
// deltaV_ as Impulse. The mass is read now, so a later SetMass does not rescale what is already
// summed.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            acceleration_ += force / mass_;
            break;
        case ForceMode::Acceleration:
            acceleration_ += force;
            break;
        case ForceMode::Impulse:
            deltaV_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            deltaV_ += force;
            break;
    }
}

// The local force is turned to world space with the rotation at the time of the call.
void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic_) return;
    // Spin takes the mass as its inertia about every axis.
    switch (mode) {
        case ForceMode::Force:
            angularAcceleration_ += torque / mass_;
            break;
        case ForceMode::Acceleration:
            angularAcceleration_ += torque;
            break;
        case ForceMode::Impulse:
            deltaW_ += torque / mass_;
            break;
        case ForceMode::VelocityChange:
            deltaW_ += torque;
            break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::SetGravityPoint(Vector3 point, float acceleration) {
    gravityPoint_ = GravityPoint{point, acceleration};
}

bool Rigidbody::isLive() const {
    return gameObject().HooksLive();
}

}  // namespace platform
