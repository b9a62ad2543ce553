/*
 * Gives the engine's math types a text form and compares two values by reducing their difference
 * to one number held against a tolerance. The vector overloads use the length of the difference,
 * the colour overload the sum of the channel differences, and rotations the angle between them. A
 * failure carries both values, printed through the stream operators defined first.
 */
#pragma once

// Printing of the math types in failure messages, and assertions that two vectors, colours or
// rotations are near each other: EXPECT_TRUE(mathtest::Near(actual, expected, tolerance)).

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace platform {

// These operators sit in the types' own namespace so that argument-dependent lookup finds them
// from GoogleTest's message code and from mathtest.
inline std::ostream& operator<<(std::ostream& os, const Vector2& v) {
    return os << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Vector4& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace platform

namespace mathtest {

inline ::testing::AssertionResult Near(const platform::Vector3& actual,
                                       const platform::Vector3& expected, float tolerance = 1e-5f) {
    // The tolerance bounds the straight-line distance, not each component: being off by 3 in x and
    // 4 in y gives 5, which fails a tolerance of 4.
    const float d = (actual - expected).magnitude();
    // A distance equal to the tolerance passes. A NaN component makes d NaN, the comparison false
    // and the assertion fail.
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is " << d << " away from " << expected
                                         << " (tolerance " << tolerance << ")";
}

inline ::testing::AssertionResult Near(const platform::Vector2& actual,
                                       const platform::Vector2& expected, float tolerance = 1e-5f) {
    const float d = (actual - expected).magnitude();
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is " << d << " away from " << expected
                                         << " (tolerance " << tolerance << ")";
}

inline ::testing::AssertionResult Near(const platform::Vector4& actual,
                                       const platform::Vector4& expected, float tolerance = 1e-5f) {
    // w counts like the other three components; nothing is divided by it.
    const float d = (actual - expected).magnitude();
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is " << d << " away from " << expected
                                         << " (tolerance " << tolerance << ")";
}

inline ::testing::AssertionResult Near(const platform::Color& actual,
                                       const platform::Color& expected, float tolerance = 1e-5f) {
    // The channel differences add up, so the tolerance covers all four together: 0.25 off in each
    // of r, g, b and a gives 1. Alpha weighs as much as a colour channel.
    const float d = std::fabs(actual.r - expected.r) + std::fabs(actual.g - expected.g) +
                    std::fabs(actual.b - expected.b) + std::fabs(actual.a - expected.a);
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << expected;
}

// Same rotation: q and -q are equivalent. Tolerance in degrees.
inline ::testing::AssertionResult SameRotation(const platform::Quaternion& actual,
                                               const platform::Quaternion& expected,
                                               float toleranceDegrees = 1e-3f) {
    const float angle = platform::Quaternion::Angle(actual, expected);
    // The limit is in degrees, unlike the tolerances of Near, so the default allows a thousandth
    // of a degree.
    if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual << " is " << angle << " degrees from " << expected;
}

}  // namespace mathtest
