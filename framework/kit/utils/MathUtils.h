#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Brask::Utils {

// Angles (degrees), rotations and number conversions.
class MathUtils {
public:
    // Fixed-point text with decim decimals ("F2" for 2).
    static std::string FloatToString(float value, int decim);
    static std::int64_t IntToLong(int value) { return value; }
    // (cos a, sin a, 0).
    static platform::Vector3 GetVectorFromAngle(float angle);
    // The direction's angle in [0, 360); 0 for the zero vector.
    static float GetAngleFromVectorFloat(platform::Vector3 dir);
    // On the ground plane x-z (y ignored).
    static float GetAngle(platform::Vector3 start, platform::Vector3 end);
    static float GetAngle(platform::Vector2 start, platform::Vector2 end);
    // a + (b - a) * t with t clamped to [0, 1], truncated toward zero.
    static std::int64_t Lerp(double a, double b, float t);
    // 1 for values >= 0, else -1.
    static int Sign(double value) { return value >= 0 ? 1 : -1; }
    // Upper-case hexadecimal without leading zeros.
    static std::string IntToHex(std::uint32_t crc);
    // Hexadecimal digits only; throws std::invalid_argument for other text and
    // std::out_of_range beyond 32 bits.
    static std::uint32_t HexToInt(std::string_view crc);
    // Counter-clockwise.
    static platform::Vector2 Rotate(platform::Vector2 v, float degrees);
    // The offset point - center turned by the angle, which is converted from degrees like
    // Rotate's despite its name; the result is not moved back by center.
    static platform::Vector2 RotateAround(platform::Vector2 center, platform::Vector2 point,
                                          float angleInRadians);
    // The rotation a step (frame time * speed) from the transform's toward looking along
    // (0, d.y, 0), d the direction to the target; nothing is applied.
    static platform::Quaternion LookAtToTarget2D(const platform::Transform& transform,
                                                 const platform::Transform& target,
                                                 float speedSmoothLookAt);
    // The same toward (d.x, 0, d.z): a turn about the vertical only.
    static platform::Quaternion LookAtToTarget3D(const platform::Transform& transform,
                                                 const platform::Transform& target,
                                                 float speedSmoothLookAt);
};

}  // namespace Brask::Utils
