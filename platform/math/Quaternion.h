#pragma once

#include "platform/math/Components.h"
#include "platform/math/Vector3.h"

namespace platform {

// Rotation quaternion, left-handed (+Z forward, +Y up, +X right), angles in degrees.
// Default-constructed it is the identity.
struct Quaternion : IndexedComponents<Quaternion> {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // Rotation by z about Z, then x about X, then y about Y (q = qy * qx * qz).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // Angles (x, y, z) for Euler(), each in [0, 360). At +-90 degrees about X the
    // Z angle is reported as 0 and the whole turn about the vertical goes into Y.
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }

    // Identity when the axis is (near) zero.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // Angle in [0, 360]; axis (1, 0, 0) for the identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // Rotation whose +Z faces `forward` and +Y leans towards `upwards`. Identity for a
    // zero forward; when forward and upwards are parallel the shortest turn from +Z.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up()) {
        *this = LookRotation(view, up);
    }
    // Rotation whose columns are the given orthonormal right, up and forward axes.
    static Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward);
    // Shortest rotation taking the direction of `from` to the direction of `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    void SetFromToRotation(const Vector3& from, const Vector3& to) {
        *this = FromToRotation(from, to);
    }

    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Inverse(const Quaternion& q);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations, [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                    float maxDegreesDelta);
    // Unit length; identity when (near) zero.
    static Quaternion Normalize(const Quaternion& q);
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // The components, in index order, for the shared members.
    using Components =
        ComponentList<&Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w>;
    static constexpr const char* kIndexError = "Quaternion index";
};

// a * b applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates the vector (q assumed unit length).
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

constexpr Quaternion& operator*=(Quaternion& a, const Quaternion& b) {
    return a = a * b;
}

constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b) > 0.999999f;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}

}  // namespace platform
