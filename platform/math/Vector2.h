/*
 * Defines a two-float vector with its constants, products, interpolation and geometric helpers.
 * Simple arithmetic is inline and constexpr, while work that needs roots or trigonometry is mostly
 * declared here and forwarded to shared templates. Static functions return new values; the
 * non-static Set, Scale and Normalize change the vector in place.
 */
#pragma once

#include <cmath>

#include "platform/math/Components.h"
#include "platform/math/Mathf.h"

namespace platform {

struct Vector2 : VectorComponents<Vector2> {
    // The Components alias below takes pointers to these members, so they have to be declared
    // before it.
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    // Needs no square root, so it stays constexpr and suits length comparisons against a squared
    // limit. A component beyond about 1.8e19 overflows it to infinity.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }
    // The static overload builds its whole result before the assignment, so scaling a vector by
    // itself works: (2, 3) becomes (4, 9).
    constexpr void Scale(const Vector2& s) { *this = Scale(*this, s); }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
        return {a.x * b.x, a.y * b.y};
    }
    static float Distance(const Vector2& a, const Vector2& b);
    // Clamping t keeps the result between the ends: from (0, 0) to (10, 20), t 0.25 gives (2.5, 5)
    // and t 2 gives b.
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // A t outside [0, 1] extrapolates: from (0, 0) to (10, 20), t 2 gives (20, 40).
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target,
                               float maxDistanceDelta);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is (near) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle in degrees, positive counter-clockwise from `from` to `to`.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // `v` turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    // Expects a unit-length normal, since nothing here normalises it. Direction (1, -1) off normal
    // (0, 1) has dot -1, so f is 2 and the result is (1, 1).
    static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
        const float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y};
    }
    // Returns current unchanged when deltaTime <= 0.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target,
                              Vector2& currentVelocity, float smoothTime, float maxSpeed,
                              float deltaTime);
    // Runs without a speed limit. The caller keeps currentVelocity between calls, because each
    // step reads it and writes it back.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target,
                              Vector2& currentVelocity, float smoothTime, float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
    }

    // The components, in index order, for the shared members.
    using Components = ComponentList<&Vector2::x, &Vector2::y>;
    static constexpr const char* kIndexError = "Vector2 index";
};

}  // namespace platform
