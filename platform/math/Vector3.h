/*
 * Defines a three-float vector for positions, directions and scales, with inline arithmetic and
 * declarations of the costlier geometry. It converts implicitly to and from Vector2, so the two
 * types mix freely in calls. Static functions leave their inputs alone, apart from SmoothDamp,
 * which updates the velocity passed to it. Pointers to the components feed the members shared
 * through the base class.
 */
#pragma once

#include <cmath>

#include "platform/math/Components.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

namespace platform {

// Left-handed: +X right, +Y up, +Z forward.
struct Vector3 : VectorComponents<Vector3> {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // z keeps its default of 0.
    constexpr Vector3(float x_, float y_) : x(x_), y(y_) {}
    // Implicit both ways with Vector2: z is 0 on the way in, dropped on the way out.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor)
    // Because this is implicit, a Vector3 passed to a Vector2 function such as Vector2::Distance
    // compiles and silently ignores z.
    constexpr operator Vector2() const { return {x, y}; }    // NOLINT(google-explicit-constructor)

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    constexpr void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    // Compare this with a squared limit to avoid the root in magnitude(): a length below 5 means a
    // value below 25.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const;
    void Normalize() { *this = normalized(); }
    // `s` may be this same vector, since the static overload finishes its result before anything
    // is assigned.
    constexpr void Scale(const Vector3& s) { *this = Scale(*this, s); }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // The result is perpendicular to both inputs and changes sign when they are swapped: right()
    // with up() gives forward(), up() with right() gives back(). Parallel inputs give zero, so
    // callers needing an axis must handle that case.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Returns a normalised copy, unlike the member without arguments, which overwrites the vector.
    static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    static float Distance(const Vector3& a, const Vector3& b);
    // t is clamped before the shared formula, so values below 0 give a and values above 1 give b,
    // up to rounding.
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Follows the line through a and b without limits: from zero to (2, 4, 8), t 0.5 gives (1, 2,
    // 4) and t -1 gives (-2, -4, -8).
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Lands exactly on target once the step covers the remaining distance; a negative step moves
    // away from it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                               float maxDistanceDelta);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // Works per component, so the result can differ from both inputs: (1, 5, 0) and (3, 2, 4) give
    // (1, 2, 0).
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is (near) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, signed by the side of `axis` the turn from -> to winds around.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // Zero when onNormal is (near) zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    // Removes the part of v along planeNormal, which need not be unit length: (1, 2, 3) with up()
    // gives (1, 0, 3).
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // Needs a unit-length normal. Direction (0, -2, 1) off up() has dot -2, so f is 4 and the
    // result is (0, 2, 1).
    static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
        const float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y, f * normal.z + direction.z};
    }
    // Turns the direction along the great circle and interpolates the length.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    // Turn and length both continue past b when t exceeds 1: with 90 degrees between lengths 1 and
    // 2, t 2 gives 180 degrees and length 3.
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Returns current unchanged when deltaTime <= 0.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target,
                              Vector3& currentVelocity, float smoothTime, float maxSpeed,
                              float deltaTime);
    // Passes an infinite maxSpeed, so the gap to the target is never shortened. Keep one
    // currentVelocity per smoothed value and pass it again on the next step.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target,
                              Vector3& currentVelocity, float smoothTime, float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
    }

    // The components, in index order, for the shared members.
    using Components = ComponentList<&Vector3::x, &Vector3::y, &Vector3::z>;
    static constexpr const char* kIndexError = "Vector3 index";
};

}  // namespace platform
