/*
 * Implements Vector3's heavier operations. Most go straight to the vector_ops templates; the code
 * particular to three dimensions is the axis-signed angle, the plane projection and the spherical
 * interpolation, which build on the cross product or on Project.
 */
#include "platform/math/Vector3.h"

#include "platform/math/VectorOps.h"

namespace platform {

Vector3 Vector3::normalized() const {
    return vector_ops::Normalized(*this, kNormalizeEpsilon);
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return vector_ops::Distance(a, b);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                             float maxDistanceDelta) {
    return vector_ops::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    return vector_ops::ClampMagnitude(v, maxLength);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    return vector_ops::Angle(from, to);
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the side of `axis` matters, not its length. From right() to up() the cross product is
    // forward(), so axis forward() gives +90 degrees and back() gives -90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    return vector_ops::Project(v, onNormal);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // With a (near) zero normal, Project returns zero and v comes back unchanged.
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // A vector this short has no usable direction to turn, so the blend falls back to a straight
    // line.
    if (lengthA <= kNormalizeEpsilon || lengthB <= kNormalizeEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float length = lengthA + (lengthB - lengthA) * t;
    // Rounding can push the dot of two unit vectors just past 1, where acos would return NaN.
    const float cosine = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    const float theta = std::acos(cosine);
    // Nearly parallel directions give a cross product too short for a reliable axis, so they are
    // blended and renormalised.
    if (theta < 1e-4f) return LerpUnclamped(dirA, dirB, t).normalized() * length;
    // Turn about an axis perpendicular to both; for opposite vectors any perpendicular works.
    Vector3 axis = Cross(dirA, dirB);
    if (axis.sqrMagnitude() < 1e-12f) {
        // right() would be almost parallel to a dirA lying near the x axis, so up() replaces it
        // there.
        axis = Cross(dirA, Mathf::Abs(dirA.x) < 0.9f ? right() : up());
    }
    axis.Normalize();
    // A unit vector 90 degrees from dirA in the plane of the turn. From right() to 3 * up() at t
    // 0.5, the angle is 45 degrees and the length 2, giving about (1.41, 1.41, 0).
    const Vector3 ortho = Cross(axis, dirA);
    const float angle = theta * t;
    return (dirA * std::cos(angle) + ortho * std::sin(angle)) * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return vector_ops::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed,
                                  deltaTime);
}

}  // namespace platform
