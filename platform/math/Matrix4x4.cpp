/*
 * Builds rotation, placement and projection matrices, inverts them, and reads scale and rotation
 * back out. TRS scales the columns that Rotate produces, and LookAt is a TRS with unit scale. In
 * the other direction, rotation() divides out what lossyScale() measured, so both rely on the same
 * choice of mirrored axis. The determinant and the inverse share one set of 2x2 minors.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>

namespace platform {

// The columns are where q sends the X, Y and Z axes. Nothing divides by the length of q, so it
// must be unit length. For 90 degrees about Y, yy = wy = 0.5, giving r(0, 0) = 0 and r(0, 2) = 1:
// +Z lands on +X.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r = identity();
    r(0, 0) = 1.0f - 2.0f * (yy + zz);
    r(0, 1) = 2.0f * (xy - wz);
    r(0, 2) = 2.0f * (xz + wy);
    r(1, 0) = 2.0f * (xy + wz);
    r(1, 1) = 1.0f - 2.0f * (xx + zz);
    r(1, 2) = 2.0f * (yz - wx);
    r(2, 0) = 2.0f * (xz - wy);
    r(2, 1) = 2.0f * (yz + wx);
    r(2, 2) = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
    Matrix4x4 r = Rotate(rot);
    for (int row = 0; row < 3; ++row) {
        // Scaling columns, not rows, gives rotation * scale, so the scale acts along the object's
        // own axes.
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r(0, 3) = pos.x;
    r(1, 3) = pos.y;
    r(2, 3) = pos.z;
    return r;
}

namespace {

// 2x2 sub-determinants of the top two rows (s) and bottom two rows (c), shared by
// the determinant and the inverse.
struct Minors {
    // Both arrays run over the column pairs 01, 02, 03, 12, 13, 23, so s[i] and c[5 - i] cover
    // complementary columns and are multiplied together in det.
    float s[6];
    float c[6];
    float det;
};

Minors ComputeMinors(const Matrix4x4& a) {
    Minors n{};
    n.s[0] = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    n.s[1] = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    n.s[2] = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    n.s[3] = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    n.s[4] = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    n.s[5] = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    n.c[5] = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    n.c[4] = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    n.c[3] = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    n.c[2] = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    n.c[1] = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    n.c[0] = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    n.det = n.s[0] * n.c[5] - n.s[1] * n.c[4] + n.s[2] * n.c[3] + n.s[3] * n.c[2] -
            n.s[4] * n.c[1] + n.s[5] * n.c[0];
    return n;
}

}  // namespace

float Matrix4x4::determinant() const {
    return ComputeMinors(*this).det;
}

Matrix4x4 Matrix4x4::inverse() const {
    const Matrix4x4& a = *this;
    const Minors n = ComputeMinors(a);
    // The test is for exact zero: a uniform scale of 0.001 has a determinant near 1e-9 and is
    // still inverted.
    if (n.det == 0.0f || !std::isfinite(n.det)) return zero();
    const float* s = n.s;
    const float* c = n.c;
    const float k = 1.0f / n.det;
    Matrix4x4 r;
    // Transposed cofactors over the determinant; result columns 0 and 1 need c, columns 2 and 3
    // need s. For diag(2, 4, 5, 1), c[5] = 5 and det = 40, so r(0, 0) = 4 * 5 / 40 = 0.5.
    r(0, 0) = (a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3]) * k;
    r(0, 1) = (-a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3]) * k;
    r(0, 2) = (a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3]) * k;
    r(0, 3) = (-a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]) * k;
    r(1, 0) = (-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1]) * k;
    r(1, 1) = (a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1]) * k;
    r(1, 2) = (-a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1]) * k;
    r(1, 3) = (a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]) * k;
    r(2, 0) = (a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0]) * k;
    r(2, 1) = (-a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0]) * k;
    r(2, 2) = (a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0]) * k;
    r(2, 3) = (-a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]) * k;
    r(3, 0) = (-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0]) * k;
    r(3, 1) = (a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0]) * k;
    r(3, 2) = (-a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0]) * k;
    r(3, 3) = (a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]) * k;
    return r;
}

bool Matrix4x4::isIdentity() const {
    // Exact comparison, so a product that is off by rounding does not count as identity.
    return *this == identity();
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
    const float inv = 1.0f / r.w;
    return {r.x * inv, r.y * inv, r.z * inv};
}

Vector3 Matrix4x4::lossyScale() const {
    const Vector3 c0{m[0], m[1], m[2]};
    const Vector3 c1{m[4], m[5], m[6]};
    const Vector3 c2{m[8], m[9], m[10]};
    Vector3 scale{c0.magnitude(), c1.magnitude(), c2.magnitude()};
    // Lengths lose the sign, and the triple product shows a mirror but not its axis. A scale of
    // (1, -2, 3) therefore reads back as (-1, 2, 3).
    if (Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0.0f) scale.x = -scale.x;
    return scale;
}

Quaternion Matrix4x4::rotation() const {
    const Vector3 scale = lossyScale();
    if (Mathf::Abs(scale.x) < 1e-12f || Mathf::Abs(scale.y) < 1e-12f ||
        Mathf::Abs(scale.z) < 1e-12f)
        return Quaternion::identity();
    // Dividing by the signed x scale turns a mirrored basis back into a pure rotation, which
    // FromBasis needs.
    const Vector3 right = Vector3{m[0], m[1], m[2]} / scale.x;
    const Vector3 up = Vector3{m[4], m[5], m[6]} / scale.y;
    const Vector3 forward = Vector3{m[8], m[9], m[10]} / scale.z;
    return Quaternion::FromBasis(right, up, forward);
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // With zNear 1 and zFar 3 this row is (-2, -3). At z = -1 it gives -1 over w = 1, and at z =
    // -3 it gives 3 over w = 3, so depth spans -1 to 1.
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = 2.0f * zFar * zNear / depth;
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 r = identity();
    // Each axis is scaled to a width of 2 and then centred: left 0 and right 10 give 0.2 and an
    // offset of -1.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

}  // namespace platform
