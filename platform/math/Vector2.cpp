/*
 * Connects Vector2's out-of-line operations to the shared templates in vector_ops, which decide
 * thresholds and edge cases; the signed angle alone adds a step of its own.
 */
#include "platform/math/Vector2.h"

#include "platform/math/VectorOps.h"

namespace platform {

Vector2 Vector2::normalized() const {
    return vector_ops::Normalized(*this, kNormalizeEpsilon);
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return vector_ops::Distance(a, b);
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target,
                             float maxDistanceDelta) {
    return vector_ops::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    return vector_ops::ClampMagnitude(v, maxLength);
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    return vector_ops::Angle(from, to);
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // Positive when `to` lies counter-clockwise of `from`: (1, 0) to (0, 1) gives 1, hence +90
    // degrees, and the reverse gives -90. Opposite vectors give 0, so the sign of their 180
    // degrees is whatever Mathf::Sign returns for 0.
    const float cross = from.x * to.y - from.y * to.x;
    return Angle(from, to) * Mathf::Sign(cross);
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return vector_ops::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed,
                                  deltaTime);
}

}  // namespace platform
