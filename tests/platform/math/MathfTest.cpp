/*
 * Checks the scalar maths helpers, mostly through tables of inputs and expected results. The cases
 * concentrate on edges: ties, negative and huge values, NaN, equal endpoints and a zero time step.
 * SmoothDamp is the one function here with state, a velocity that the caller passes back in each
 * frame, so its tests run loops of frames. The noise tests combine properties over a grid with
 * fixed sample values.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <type_traits>

namespace platform {
namespace {

TEST(MathfTest, RoundHalvesGoToEven) {
    struct Case {
        float in;
        int expected;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Near 1e7 floats are 1 apart,
    // so rounding by adding 0.5 in float would turn 10000001 into 10000002.
    const Case cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},           {3.5f, 4},  {-0.5f, 0},
                          {-1.5f, -2}, {-2.5f, -2}, {0.49f, 0},          {0.51f, 1}, {-0.51f, -1},
                          {2.0f, 2},   {-3.0f, -3}, {1e7f + 1, 10000001}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.expected) << c.in;
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.expected)) << c.in;
    }
}

TEST(MathfTest, IntConversionsFloorCeilAndSaturate) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.9f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.1f), 3);
    // Converting an out-of-range float to int with a plain cast is undefined in C++, so these
    // results require an explicit limit; NaN is mapped to 0.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, RepeatWrapsIntoRange) {
    struct Case {
        float t, length, expected;
    };
    // Negative input wraps upwards: -1 with length 3 gives 2, where fmod would give -1. The length
    // itself wraps to 0, so the range excludes its upper end.
    const Case cases[] = {{3.0f, 2.5f, 0.5f},     {-1.0f, 3.0f, 2.0f},  {5.0f, 5.0f, 0.0f},
                          {7.5f, 2.5f, 0.0f},     {0.25f, 1.0f, 0.25f}, {-0.25f, 1.0f, 0.75f},
                          {370.0f, 360.0f, 10.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.expected, 1e-5f) << c.t << " " << c.length;
}

TEST(MathfTest, PingPongBouncesBetweenZeroAndLength) {
    struct Case {
        float t, expected;
    };
    // With length 2 the pattern repeats every 4: 3 is one past the peak and gives 1, and -1 is
    // equivalent to 3.
    const Case cases[] = {{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 2.0f},  {3.0f, 1.0f},
                          {4.0f, 0.0f}, {5.0f, 1.0f}, {-1.0f, 1.0f}, {2.5f, 1.5f}};
    for (const Case& c : cases) EXPECT_NEAR(Mathf::PingPong(c.t, 2.0f), c.expected, 1e-5f) << c.t;
}

TEST(MathfTest, DeltaAngleIsShortestSignedDifference) {
    struct Case {
        float current, target, expected;
    };
    // From 0 to 270 the short way is 270 - 360 = -90. Exactly half a turn is reported as +180 in
    // both directions, so -180 is not returned for it.
    const Case cases[] = {{0, 90, 90},    {0, 270, -90}, {350, 10, 20},
                          {10, 350, -20}, {0, 180, 180}, {0, -180, 180},
                          {1080, 90, 90}, {-45, 45, 90}, {720, -720, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f)
            << c.current << " -> " << c.target;
}

TEST(MathfTest, AngleLerpAndMoveTakeTheShortWayRound) {
    // The result is not wrapped: 350 plus half of the 20-degree difference is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10.0f, 350.0f, 2.0f), -10.0f, 1e-4f);  // t clamped
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // The limit exceeds the 20 degrees remaining, so the target itself comes back as 10, not as
    // 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f, 1e-4f);
}

TEST(MathfTest, InterpolationHelpers) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 2.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Equal endpoints would mean dividing by zero; 0 is returned instead.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The factor 0.25 is smoothed to 3/16 - 2/64 = 0.15625 and then scaled by 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathfTest, ClampOverloads) {
    // Being static_asserts, these also require the functions to stay constexpr.
    static_assert(Mathf::Clamp(5, 0, 3) == 3);
    static_assert(Mathf::Clamp(1.5f, 0, 1) == 1.0f);  // mixed arguments clamp as float
    static_assert(Mathf::Clamp(-0.5f, 0.0f, 1.0f) == 0.0f);
    static_assert(Mathf::Min(3, 5) == 3);
    // Two ints must give an int, so that integer callers do not pass through float and lose
    // precision in large values.
    static_assert(std::is_same_v<decltype(Mathf::Max(3, 5)), int>);
    static_assert(Mathf::Min(2.5f, 1) == 1.0f);
    static_assert(Mathf::Max(2, 2.5) == 2.5f);
    static_assert(Mathf::Abs(-2.5) == 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-2.0f), 0.0f);
}

TEST(MathfTest, SignAndApproximately) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero counts as positive too, so a test of the sign bit would not do.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Around zero the tolerance is tiny but not nil: it admits the smallest denormal and rejects
    // 1e-30.
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    // The tolerance grows with the operands: 0.5 in a million is accepted, while 0.00001 next to 1
    // is not.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
}

TEST(MathfTest, PowersOfTwo) {
    struct Case {
        int value, next;
        bool isPower;
    };
    // Zero and negatives give 1. Above 2^30 the next power, 2^31, does not fit in an int, so 2^30
    // is expected.
    const Case cases[] = {
        {0, 1, false},  {1, 1, true},     {2, 2, true},   {3, 4, false},
        {64, 64, true}, {65, 128, false}, {-4, 1, false}, {(1 << 30) + 1, 1 << 30, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    }
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    const float dt = 1.0f / 60.0f;
    float previous = value;
    for (int frame = 0; frame < 120; ++frame) {
        // The velocity is read and updated on every call, so the same variable must be carried
        // through the whole motion. 120 frames are 2 seconds, many times the 0.3 smoothing time.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, dt);
        EXPECT_LE(value, 10.0f);
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-2f);
    EXPECT_NEAR(velocity, 0.0f, 0.1f);
}

TEST(MathfTest, SmoothDampRespectsMaxSpeedAndZeroDeltaTime) {
    float value = 0.0f;
    float velocity = 0.0f;
    const float dt = 0.1f;
    for (int frame = 0; frame < 10; ++frame) {
        const float next = Mathf::SmoothDamp(value, 100.0f, velocity, 0.5f, 2.0f, dt);
        // A maximum speed of 2 over 0.1 seconds allows 0.2 per frame; the small extra covers
        // rounding.
        EXPECT_LE(next - value, 2.0f * dt + 1e-4f);
        value = next;
    }
    velocity = 1.0f;
    // A zero time step must leave value and velocity alone; deriving the velocity by dividing by
    // it would give NaN.
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.5f, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 1.0f);
}

TEST(MathfTest, PerlinNoiseIsDeterministicSmoothAndInRange) {
    // The extremes start at the opposite ends, so samples can only widen the observed range.
    float minSeen = 1.0f;
    float maxSeen = 0.0f;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            // Fractional steps place samples at varied positions inside the lattice cells, and x
            // runs from -17 to about 17.4, covering negative coordinates.
            const float x = i * 0.173f - 17.0f;
            const float y = j * 0.219f + 3.0f;
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
            ASSERT_NEAR(n, Mathf::PerlinNoise(x + 1e-3f, y), 0.01f);
            minSeen = Mathf::Min(minSeen, n);
            maxSeen = Mathf::Max(maxSeen, n);
        }
    }
    // Rules out a flat field, which would pass all the checks in the loop.
    EXPECT_LT(minSeen, 0.25f);
    EXPECT_GT(maxSeen, 0.75f);
    // At whole coordinates gradient noise is zero, which corresponds to the middle of the 0 to 1
    // range.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, 7.0f), 0.5f);
    // The field is fixed: these values must not drift between builds.
    EXPECT_NEAR(Mathf::PerlinNoise(0.3f, 0.51f), 0.3951854f, 1e-6f);
    EXPECT_NEAR(Mathf::PerlinNoise(-9.1f, 3.5f), 0.4493583f, 1e-6f);
    // The lattice repeats every 256 units.
    EXPECT_NEAR(Mathf::PerlinNoise(0.3f, 0.7f), Mathf::PerlinNoise(256.3f, 256.7f), 1e-4f);
    // Such coordinates do not fit in an integer, so finding the cell must cope with them and still
    // stay in range.
    const float far = Mathf::PerlinNoise(1e30f, -1e30f);
    EXPECT_GE(far, 0.0f);
    EXPECT_LE(far, 1.0f);
    EXPECT_EQ(Mathf::PerlinNoise(std::nanf(""), 0.0f), 0.5f);
}

TEST(MathfTest, ConstantsMatchTheUsualValues) {
    // This is the smallest positive float, not the gap above 1 that numeric_limits::epsilon gives.
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::PI, 180.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
    EXPECT_LT(Mathf::NegativeInfinity, 0.0f);
}

}  // namespace
}  // namespace platform
