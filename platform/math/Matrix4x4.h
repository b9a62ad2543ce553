#pragma once

#include <cassert>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace platform {

// 4x4 matrix acting on column vectors, stored column-major:
// element (row, col) is m[col * 4 + row].
struct Matrix4x4 {
    float m[16] = {};

    constexpr Matrix4x4() = default;
    // From four columns.
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w,
            c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    }

    constexpr float& operator()(int row, int col) {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4);
        return m[col * 4 + row];
    }
    constexpr float operator()(int row, int col) const {
        assert(row >= 0 && row < 4 && col >= 0 && col < 4);
        return m[col * 4 + row];
    }

    constexpr Vector4 GetColumn(int col) const {
        return {(*this)(0, col), (*this)(1, col), (*this)(2, col), (*this)(3, col)};
    }
    constexpr Vector4 GetRow(int row) const {
        return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
    }
    constexpr void SetColumn(int col, const Vector4& v) {
        (*this)(0, col) = v.x;
        (*this)(1, col) = v.y;
        (*this)(2, col) = v.z;
        (*this)(3, col) = v.w;
    }
    constexpr void SetRow(int row, const Vector4& v) {
        (*this)(row, 0) = v.x;
        (*this)(row, 1) = v.y;
        (*this)(row, 2) = v.z;
        (*this)(row, 3) = v.w;
    }
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // Translation * rotation * scale.
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale);
    void SetTRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
        *this = TRS(pos, rot, scale);
    }
    static constexpr Matrix4x4 Translate(const Vector3& v) {
        Matrix4x4 r = identity();
        r.m[12] = v.x;
        r.m[13] = v.y;
        r.m[14] = v.z;
        return r;
    }
    static Matrix4x4 Rotate(const Quaternion& q);
    static constexpr Matrix4x4 Scale(const Vector3& v) {
        Matrix4x4 r;
        r.m[0] = v.x;
        r.m[5] = v.y;
        r.m[10] = v.z;
        r.m[15] = 1.0f;
        return r;
    }

    float determinant() const;
    // General inverse; the zero matrix when singular.
    Matrix4x4 inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& matrix) { return matrix.inverse(); }
    constexpr Matrix4x4 transpose() const {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) r(col, row) = (*this)(row, col);
        return r;
    }
    static constexpr Matrix4x4 Transpose(const Matrix4x4& matrix) { return matrix.transpose(); }
    bool isIdentity() const;

    // Full transform of a point, divided by the resulting w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform of a point (bottom row ignored).
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Direction transform (upper 3x3 only).
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    // Rotation part of a TRS matrix (scale divided out; a mirrored matrix has its x
    // scale taken as negative).
    Quaternion rotation() const;
    // Lengths of the first three columns, x negated when the matrix mirrors.
    Vector3 lossyScale() const;

    // Clip-space projections, OpenGL convention: camera looks down -Z, NDC z in [-1, 1].
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    // Object-to-world placement at `from` with +Z facing `to` and +Y leaning to `up`
    // (not a view matrix; invert it for one).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
};

constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            r(row, col) = sum;
        }
    }
    return r;
}

constexpr Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
            a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
            a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
            a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}
constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

}  // namespace platform
