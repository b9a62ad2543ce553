/*
 * Checks the maths helpers against hand-worked values, mostly at their edges: zero vectors,
 * rounding ties, clamping and malformed text. Angles are in degrees and turn counter-clockwise,
 * with 0 along positive x.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/kit/utils/MathUtils.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

using Brask::Utils::MathUtils;
using platform::Vector2;
using platform::Vector3;

TEST(MathUtils, AnglesOfVectors) {
    struct Case {
        Vector3 dir;
        float degrees;
    };
    // Results are brought into 0 to 360, so straight down is 270 rather than -90; a zero vector
    // gives 0.
    for (Case c : {Case{{1, 0, 0}, 0}, Case{{0, 1, 0}, 90}, Case{{-1, 0, 0}, 180},
                   Case{{0, -1, 0}, 270}, Case{{0, 0, 0}, 0}, Case{{5, 5, 0}, 45}})
        EXPECT_NEAR(MathUtils::GetAngleFromVectorFloat(c.dir), c.degrees, 1e-4f);
    // The direction runs from the second point to the first. In 3D it uses x and z, so (0, 9, 1)
    // seen from the origin is 90; in 2D below, (0, 0) seen from (1, 0) is 180.
    EXPECT_NEAR(MathUtils::GetAngle(Vector3{0, 9, 1}, Vector3{0, 0, 0}), 90.0f, 1e-4f)
        << "y is ignored";
    EXPECT_NEAR(MathUtils::GetAngle(Vector2{0, 0}, Vector2{1, 0}), 180.0f, 1e-4f);
    Vector3 v = MathUtils::GetVectorFromAngle(90);
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_NEAR(v.y, 1.0f, 1e-6f);
}

TEST(MathUtils, LerpSignAndConversions) {
    // The factor is clamped, so 2 acts as 1. The result is an integer with its fraction cut off:
    // 9.9 becomes 9 and -5.5 becomes -5.
    EXPECT_EQ(MathUtils::Lerp(0, 10, 2), 10);
    EXPECT_EQ(MathUtils::Lerp(0, 10, 0.99f), 9);
    EXPECT_EQ(MathUtils::Lerp(0, -10, 0.55f), -5) << "truncated toward zero";
    // Zero counts as positive, so the sign is never 0 here.
    EXPECT_EQ(MathUtils::Sign(0), 1);
    EXPECT_EQ(MathUtils::Sign(-0.5), -1);
    EXPECT_EQ(MathUtils::IntToLong(-7), -7);
    EXPECT_EQ(MathUtils::FloatToString(3.14159f, 2), "3.14");
    // 2.5 and -0.125 are exact in binary, so these are true ties; they round away from zero, where
    // rounding half to even would give 2 and -0.12.
    EXPECT_EQ(MathUtils::FloatToString(2.5f, 0), "3");
    EXPECT_EQ(MathUtils::FloatToString(-0.125f, 2), "-0.13");
    EXPECT_EQ(MathUtils::FloatToString(7, 1), "7.0");
}

TEST(MathUtils, HexTextBothWays) {
    EXPECT_EQ(MathUtils::IntToHex(0), "0");
    EXPECT_EQ(MathUtils::IntToHex(0xBEEF), "BEEF");
    EXPECT_EQ(MathUtils::IntToHex(0xFFFFFFFFu), "FFFFFFFF");
    EXPECT_EQ(MathUtils::HexToInt("beef"), 0xBEEFu);
    EXPECT_EQ(MathUtils::HexToInt("FFFFFFFF"), 0xFFFFFFFFu);
    // Only bare hex digits are accepted. The prefix, leading space and minus sign are all forms
    // that the standard strtoul would let through.
    for (const char* bad : {"", "0x1F", " 1F", "-1", "G"})
        EXPECT_THROW(MathUtils::HexToInt(bad), std::invalid_argument) << bad;
    // Nine digits need 33 bits, one more than the result can hold, and this fails with a different
    // exception from malformed text.
    EXPECT_THROW(MathUtils::HexToInt("100000000"), std::out_of_range);
}

TEST(MathUtils, RotationsAreCounterClockwiseAndRotateAroundKeepsTheOffset) {
    Vector2 r = MathUtils::Rotate({1, 0}, 90);
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, 1.0f, 1e-6f);
    // The first argument is the centre: the offset (1, 0) turns to (0, 1) and is returned as it
    // is. Callers who want a position must add the centre themselves.
    Vector2 o = MathUtils::RotateAround({10, 10}, {11, 10}, 90);
    EXPECT_NEAR(o.x, 0.0f, 1e-6f) << "not moved back by the centre";
    EXPECT_NEAR(o.y, 1.0f, 1e-6f);
}

TEST(MathUtils, LookAtTurnsOnlyAboutTheVerticalIn3D) {
    platform::Engine engine;
    // Runs one frame first, since the turn is limited by speed per frame.
    engine.Step();
    auto* self = platform::GameObject::Create("self");
    auto* target = platform::GameObject::Create("target");
    // The target is above as well as ahead; keeping that height would tilt the forward vector up
    // by about 0.45, and dropping it leaves (0, 0, 1).
    target->transform().SetPosition({0, 5, 10});
    // A speed large enough to reach the goal in one frame.
    platform::Quaternion q =
        MathUtils::LookAtToTarget3D(self->transform(), target->transform(), 1e6f);
    Vector3 forward = q * Vector3::forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 1.0f, 1e-5f);
    EXPECT_EQ(self->transform().rotation().w, 1.0f) << "nothing is applied";
}
