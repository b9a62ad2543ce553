/*
 * Converts rotations between quaternions and Euler angles, angle and axis, or basis vectors, and
 * blends and measures them. Angles enter and leave in degrees but are worked on as half angles in
 * radians. LookRotation builds a frame for FromBasis, or uses FromToRotation when the up vector
 * gives no sideways axis; RotateTowards turns the result of Angle into a fraction for
 * SlerpUnclamped. Since q and -q are the same rotation, the blends and Angle pick the sign that
 * gives the shorter arc.
 */
#include "platform/math/Quaternion.h"

#include <cmath>

namespace platform {

namespace {

// Within about 1.4e-6 rad of a pole the Euler decomposition treats the rotation as
// gimbal locked; the roll it drops there moves the result by under 1e-5 rad.
constexpr float kGimbalNorm = 1e-6f;

float WrapDegrees(float radians) {
    float degrees = std::fmod(radians * Mathf::Rad2Deg, 360.0f);
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270.
    if (degrees < 0.0f) degrees += 360.0f;
    // A tiny negative angle plus 360 rounds to exactly 360 in float, which would break the [0,
    // 360) range.
    if (degrees >= 360.0f) degrees = 0.0f;
    return degrees;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    // With half angles (hx, hy, hz) of q = qy * qx * qz:
    //   (w + x, y - z) = (cos, sin)(hy - hz) * (cos hx + sin hx)
    //   (w - x, y + z) = (cos, sin)(hy + hz) * (cos hx - sin hx)
    // so the lengths give the pitch and the angles give yaw +- roll, each well
    // conditioned right up to the poles.
    const Quaternion q = Normalize(*this);
    const float plus = std::hypot(q.w + q.x, q.y - q.z);
    const float minus = std::hypot(q.w - q.x, q.y + q.z);
    // The two lengths are the sine and cosine of hx + 45 degrees, both times sqrt(2). At pitch 0
    // both are 1, so this is 2 * 45 - 90 = 0. The result stays within +-90 degrees before
    // wrapping.
    const float pitch = 2.0f * std::atan2(plus, minus) - Mathf::PI * 0.5f;
    float yaw = 0.0f;
    float roll = 0.0f;
    if (minus < kGimbalNorm) {
        // Pitch +90: only yaw - roll is defined; report it all as yaw.
        yaw = 2.0f * std::atan2(q.y - q.z, q.w + q.x);
    } else if (plus < kGimbalNorm) {
        // Pitch -90: only yaw + roll is defined.
        yaw = 2.0f * std::atan2(q.y + q.z, q.w - q.x);
    } else {
        // These are half-angle sums, so adding them already yields the full yaw. Yaw 90 and roll
        // 30 give 60 and 30, hence 90 and 30 again.
        const float sum = std::atan2(q.y + q.z, q.w - q.x);
        const float difference = std::atan2(q.y - q.z, q.w + q.x);
        yaw = sum + difference;
        roll = sum - difference;
    }
    return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const float sqrMag = axis.sqrMagnitude();
    if (sqrMag < 1e-20f) return identity();
    const Vector3 unit = axis / std::sqrt(sqrMag);
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    // Rounding can leave w just outside +-1, where acos and the square root below would give NaN.
    const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    const float s = std::sqrt(1.0f - w * w);
    // Here s is the sine of the half angle. Near 0 or 360 degrees the axis is undefined, and
    // dividing by s would only magnify noise.
    if (s < 1e-6f) {
        axis = Vector3::right();
        return;
    }
    axis = Vector3{q.x, q.y, q.z} / s;
}

// Picks a component that is at least about 0.5 in size, so that s, four times that component, is a
// sound divisor. For a half turn about Y the diagonal is (-1, 1, -1) and the trace is -1; the m11
// branch gets s = 4 and y = 1, where the first branch would divide by zero.
Quaternion Quaternion::FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalize(q);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(upwards, f);
    // The cross product also vanishes for a zero upwards vector, so that case takes this path too.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
    r.Normalize();
    // Recomputed because upwards need not be perpendicular to f; it only sets the lean.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    const float d = Vector3::Dot(a, b);
    // Near opposition both the cross product and 1 + d approach zero, leaving no usable axis
    // below.
    if (d < -0.999999f) {
        // Opposite: half a turn about any perpendicular axis.
        Vector3 axis = Vector3::Cross(Mathf::Abs(a.x) < 0.9f ? Vector3::right() : Vector3::up(), a);
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The parts have sizes sin and 1 + cos of the angle, whose ratio is the tangent of half of it,
    // so no trigonometry is needed. At 90 degrees both are 1, normalised to 0.7071.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = Dot(a, b);
    Quaternion end = b;
    if (cosine < 0.0f) {
        cosine = -cosine;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa = 1.0f - t;
    float wb = t;
    // Closer than this the sine is almost zero, so the linear weights are kept. It also keeps acos
    // away from arguments above 1.
    if (cosine < 0.9995f) {
        const float theta = std::acos(cosine);
        const float sine = std::sin(theta);
        wa = std::sin(wa * theta) / sine;
        wb = std::sin(wb * theta) / sine;
    }
    return Normalize({a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb,
                      a.w * wa + end.w * wb});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Flipping the weight of b has the same effect as negating b, which keeps the blend on the
    // shorter arc.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Normalize(
        {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float n = Dot(q, q);
    // Dividing by the squared length inverts non-unit input as well; the negated test also catches
    // NaN.
    if (!(n > 0.0f)) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // Angle of the relative rotation; atan2 keeps precision for tiny angles.
    const Quaternion d = Inverse(Normalize(a)) * Normalize(b);
    const float v = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Abs makes d and -d agree: w = -0.5 gives 120 degrees, not 240.
    return 2.0f * std::atan2(v, Mathf::Abs(d.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. Min stops it at the target, while a
    // negative limit turns away from it.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float mag = std::sqrt(Dot(q, q));
    if (!(mag > 1e-12f)) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

}  // namespace platform
