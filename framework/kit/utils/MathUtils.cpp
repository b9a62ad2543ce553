/*
 * Converts between angles and direction vectors, turns vectors and transforms' rotations, and
 * reads and writes numbers as text. Every method works from its arguments alone except the two
 * look-at methods, which also read the frame time through a shared step helper. They return a
 * rotation for the caller to apply, so a smooth turn needs a call and an assignment each frame.
 */
#include "framework/kit/utils/MathUtils.h"

#include <cmath>
#include <stdexcept>

#include "framework/common/NumberFormat.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace Brask::Utils {

using platform::Mathf;
using platform::Vector2;
using platform::Vector3;

std::string MathUtils::FloatToString(float value, int decim) {
    return framework::NumberFormat::Fixed(value, decim);
}

Vector3 MathUtils::GetVectorFromAngle(float angle) {
    float a = angle * (Mathf::PI / 180.0f);
    return {std::cos(a), std::sin(a), 0.0f};
}

float MathUtils::GetAngleFromVectorFloat(Vector3 dir) {
    Vector3 d = dir.normalized();
    // atan2 gives negative angles for directions below the x axis, and these are moved up by a
    // full turn: (0, -1) gives -90 and then 270.
    float n = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    if (n < 0) n += 360.0f;
    return n;
}

float MathUtils::GetAngle(Vector3 start, Vector3 end) {
    // The difference runs from end to start, so the angle is that of start as seen from end: start
    // (0, 0, 0) and end (1, 0, 0) give 180, not 0. Negative angles are kept, unlike in
    // GetAngleFromVectorFloat.
    return std::atan2(start.z - end.z, start.x - end.x) * Mathf::Rad2Deg;
}

float MathUtils::GetAngle(Vector2 start, Vector2 end) {
    return std::atan2(start.y - end.y, start.x - end.x) * Mathf::Rad2Deg;
}

std::int64_t MathUtils::Lerp(double a, double b, float t) {
    // The sum is formed in double before the cast cuts the fraction: 10 and 15 at 0.25 give 11.25
    // and then 11, while -10 and -15 give -11.
    return static_cast<std::int64_t>(a + (b - a) * Mathf::Clamp01(t));
}

std::string MathUtils::IntToHex(std::uint32_t crc) {
    return framework::NumberFormat::HexUpper(crc);
}

std::uint32_t MathUtils::HexToInt(std::string_view crc) {
    if (crc.empty()) throw std::invalid_argument("not hexadecimal digits: ''");
    std::uint64_t value = 0;
    for (char c : crc) {
        int d = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (d < 0)
            throw std::invalid_argument("not hexadecimal digits: '" + std::string(crc) + "'");
        value = value * 16 + static_cast<std::uint64_t>(d);
        // Checking after every digit keeps value within 32 bits before the next multiplication, so
        // the 64-bit sum cannot wrap however long the text is. Leading zeros are harmless because
        // the value is tested, not the digit count.
        if (value > 0xFFFFFFFFull)
            throw std::out_of_range("hexadecimal value beyond 32 bits: '" + std::string(crc) + "'");
    }
    return static_cast<std::uint32_t>(value);
}

Vector2 MathUtils::Rotate(Vector2 v, float degrees) {
    float a = degrees * (Mathf::PI / 180.0f);
    float s = std::sin(a);
    float c = std::cos(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector2 MathUtils::RotateAround(Vector2 center, Vector2 point, float angleInRadians) {
    return Rotate(point - center, angleInRadians);
}

namespace {
platform::Quaternion StepToward(const platform::Transform& transform, Vector3 forward,
                                float speed) {
    platform::Quaternion look = platform::Quaternion::LookRotation(forward, Vector3::up());
    // The step is a share of the turn still left: 0.02 s at speed 5 covers a tenth of it, so the
    // motion slows as it nears the target. The clamp makes a long frame land on the target
    // rotation instead of passing it.
    return platform::Quaternion::Slerp(transform.rotation(), look,
                                       Mathf::Clamp01(platform::Time::deltaTime() * speed));
}
}  // namespace

platform::Quaternion MathUtils::LookAtToTarget2D(const platform::Transform& transform,
                                                 const platform::Transform& target,
                                                 float speedSmoothLookAt) {
    Vector3 d = (target.position() - transform.position()).normalized();
    return StepToward(transform, {0.0f, d.y, 0.0f}, speedSmoothLookAt);
}

platform::Quaternion MathUtils::LookAtToTarget3D(const platform::Transform& transform,
                                                 const platform::Transform& target,
                                                 float speedSmoothLookAt) {
    Vector3 d = (target.position() - transform.position()).normalized();
    return StepToward(transform, {d.x, 0.0f, d.z}, speedSmoothLookAt);
}

}  // namespace Brask::Utils
