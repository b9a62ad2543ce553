#include "platform/math/Vector4.h"

namespace platform {

Vector4 Vector4::normalized() const {
    const float mag = magnitude();
    if (mag > kNormalizeEpsilon) return *this / mag;
    return zero();
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).magnitude();
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target,
                             float maxDistanceDelta) {
    const Vector4 diff = target - current;
    const float sqrDist = diff.sqrMagnitude();
    if (sqrDist == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    const float dist = std::sqrt(sqrDist);
    return current + diff / dist * maxDistanceDelta;
}

Vector4 Vector4::ClampMagnitude(const Vector4& v, float maxLength) {
    const float sqrMag = v.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
    return v;
}

float Vector4::Angle(const Vector4& from, const Vector4& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

Vector4 Vector4::Project(const Vector4& v, const Vector4& onNormal) {
    const float sqrMag = onNormal.sqrMagnitude();
    if (sqrMag < 1e-12f) return zero();
    return onNormal * (Dot(v, onNormal) / sqrMag);
}

Vector4 Vector4::SmoothDamp(const Vector4& current, const Vector4& target, Vector4& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector4 originalTo = target;
    const Vector4 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector4 clampedTarget = current - change;
    const Vector4 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector4 output = clampedTarget + (change + temp) * decay;
    // Never overshoot the real target.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = zero();
    }
    return output;
}

}  // namespace platform
