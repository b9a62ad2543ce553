/*
 * Forwards Vector4's out-of-line operations to the vector_ops templates, which hold the thresholds
 * and special cases. The fourth component takes part like the other three.
 */
#include "platform/math/Vector4.h"

#include "platform/math/VectorOps.h"

namespace platform {

Vector4 Vector4::normalized() const {
    return vector_ops::Normalized(*this, kNormalizeEpsilon);
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return vector_ops::Distance(a, b);
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target,
                             float maxDistanceDelta) {
    return vector_ops::MoveTowards(current, target, maxDistanceDelta);
}

Vector4 Vector4::ClampMagnitude(const Vector4& v, float maxLength) {
    return vector_ops::ClampMagnitude(v, maxLength);
}

float Vector4::Angle(const Vector4& from, const Vector4& to) {
    return vector_ops::Angle(from, to);
}

Vector4 Vector4::Project(const Vector4& v, const Vector4& onNormal) {
    // Dividing by the squared length makes the length of onNormal irrelevant: (2, 4, 6, 8) onto
    // (0, 0, 0, 2) has dot 16, and 16 / 4 * 2 gives (0, 0, 0, 8).
    return vector_ops::Project(v, onNormal);
}

Vector4 Vector4::SmoothDamp(const Vector4& current, const Vector4& target, Vector4& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return vector_ops::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed,
                                  deltaTime);
}

}  // namespace platform
