/*
 * Defines a four-float vector whose arithmetic treats w as a plain fourth component, with no
 * homogeneous divide. It converts implicitly to and from Vector3, which discards or zeroes w.
 * Short formulas are inline and constexpr, while the longer operations are declared here and run
 * through templates shared with the smaller vectors.
 */
#pragma once

#include <cmath>

#include "platform/math/Components.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

namespace platform {

struct Vector4 : VectorComponents<Vector4> {
    // Each component defaults to 0, which the shorter constructors rely on for those they leave
    // out. The order matches the Components list below.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector4(float x_, float y_) : x(x_), y(y_) {}
    // Implicit both ways with Vector3: w is 0 on the way in, dropped on the way out.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT
    // w is simply dropped, not divided by. Reaching Vector2 takes a second user-defined
    // conversion, which C++ does not chain implicitly, so go through Vector3 explicitly.
    constexpr operator Vector3() const { return {x, y, z}; }         // NOLINT

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Vector4 up() { return {0.0f, 1.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 down() { return {0.0f, -1.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 left() { return {-1.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 right() { return {1.0f, 0.0f, 0.0f, 0.0f}; }

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    // w counts towards the length: one() gives 4, so its magnitude is 2. Convert to Vector3 first
    // when only x, y and z should be measured.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const;
    void Normalize() { *this = normalized(); }
    // The two-argument overload returns a separate value, so passing this vector as `s` squares
    // each component correctly.
    constexpr void Scale(const Vector4& s) { *this = Scale(*this, s); }

    // Includes the product of the w values: (1, 2, 3, 1) with (4, 5, 6, 1) gives 4 + 10 + 18 + 1 =
    // 33.
    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static float Distance(const Vector4& a, const Vector4& b);
    // Clamps t and leaves the arithmetic to LerpUnclamped, so a change to the formula there
    // reaches both.
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // w is blended too: w 0 to w 1 at t 0.25 gives w 0.25, and t 2 extrapolates to w 2.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t};
    }
    // The step is measured across all four components, so a difference in w uses up part of it.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target,
                               float maxDistanceDelta);
    // Shortens v to maxLength without turning it; a vector already within the limit comes back
    // unchanged.
    static Vector4 ClampMagnitude(const Vector4& v, float maxLength);
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z),
                Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z),
                Mathf::Max(a.w, b.w)};
    }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is (near) zero.
    static float Angle(const Vector4& from, const Vector4& to);
    // Returns zero when onNormal is (near) zero, as there is no direction to project onto.
    static Vector4 Project(const Vector4& v, const Vector4& onNormal);
    // Returns current unchanged when deltaTime <= 0.
    static Vector4 SmoothDamp(const Vector4& current, const Vector4& target,
                              Vector4& currentVelocity, float smoothTime, float maxSpeed,
                              float deltaTime);
    // Uses no speed limit. currentVelocity is both input and output and has to survive from one
    // call to the next.
    static Vector4 SmoothDamp(const Vector4& current, const Vector4& target,
                              Vector4& currentVelocity, float smoothTime, float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
    }

    // The components, in index order, for the shared members.
    using Components = ComponentList<&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w>;
    static constexpr const char* kIndexError = "Vector4 index";
};

}  // namespace platform
