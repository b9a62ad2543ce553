/*
 * Holds the vector algorithms once for all sizes, so a change here alters Vector2, Vector3 and
 * Vector4 together. Each function guards its division by a length or square, and SmoothDamp builds
 * on ClampMagnitude to limit its speed.
 */
#pragma once

#include <cmath>

#include "platform/math/Mathf.h"

// The operations Vector2, Vector3 and Vector4 share, written once for a vector type V with
// zero(), magnitude(), sqrMagnitude(), Dot and the arithmetic operators.
namespace platform::vector_ops {

template <class V>
V Normalized(const V& v, float epsilon) {
    const float mag = v.magnitude();
    // A NaN length fails this comparison as well and gives zero.
    if (mag > epsilon) return v / mag;
    return V::zero();
}

template <class V>
float Distance(const V& a, const V& b) {
    return (a - b).magnitude();
}

template <class V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    const V diff = target - current;
    const float sqrDist = diff.sqrMagnitude();
    // Equal points have no direction to divide by. The sign test keeps a negative step from
    // passing as a positive one once squared.
    if (sqrDist == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    const float dist = std::sqrt(sqrDist);
    return current + diff / dist * maxDistanceDelta;
}

template <class V>
V ClampMagnitude(const V& v, float maxLength) {
    const float sqrMag = v.sqrMagnitude();
    // (3, 4) with limit 2 has square 25 above 4, so it becomes (1.2, 1.6).
    if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
    return v;
}

template <class V>
float Angle(const V& from, const V& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can leave the ratio slightly outside [-1, 1], where acos returns NaN.
    const float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

template <class V>
V Project(const V& v, const V& onNormal) {
    const float sqrMag = onNormal.sqrMagnitude();
    if (sqrMag < 1e-12f) return V::zero();
    return onNormal * (V::Dot(v, onNormal) / sqrMag);
}

template <class V>
V SmoothDamp(const V& current, const V& target, V& currentVelocity, float smoothTime,
             float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x): at x 1 it gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V originalTo = target;
    // Limits speed by shortening the gap; the step then aims at a nearer target in the same
    // direction.
    const V change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const V clampedTarget = current - change;
    // Must use the old velocity, so it comes before the update below.
    const V temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    V output = clampedTarget + (change + temp) * decay;
    // Never overshoot the real target.
    if (V::Dot(originalTo - current, output - originalTo) > 0.0f) {
        // The output has passed the target, so it is pinned there and the velocity cleared to stop
        // the next step drifting on.
        output = originalTo;
        currentVelocity = V::zero();
    }
    return output;
}

}  // namespace platform::vector_ops
