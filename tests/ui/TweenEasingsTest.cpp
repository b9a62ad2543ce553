/*
 * Checks a family of easing curves against reference numbers, and the lookup that turns an enum
 * value into a curve. One table ties each curve's function to its enum value and its expected
 * results, and two tests walk it: the first compares the function with the numbers, the second
 * compares what GetEasing returns with the function. The remaining tests pin what the table cannot
 * show: the fallback to the identity, the exact end points, and the behaviour outside the range 0
 * to 1.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ui/TweenEasings.h"

using Easings = TweenEasings::Easings;

namespace {

// One curve under test. A new curve needs only a new row, since both table tests loop over all
// rows.
struct CurveRow {
    // Used only in failure messages, so a wrong name here misleads a reader but fails no test.
    const char* name;
    float (*fn)(float);
    // Must name the same curve as fn; the GetEasing test fails if the two disagree.
    Easings value;
    std::array<double, 5> expected;  // at p = 0, 0.25, 0.5, 0.75, 1, from the formulas in double
};

// Reference values of each formula worked out in double precision; the single-precision
// curves agree within a few units of the last place of their largest intermediate term.
const CurveRow kCurves[] = {
    {"QuadraticEaseIn",
     &TweenEasings::QuadraticEaseIn,
     TweenEasings::Easings::QuadraticEaseIn,
     {0, 0.0625, 0.25, 0.5625, 1}},
    {"QuadraticEaseOut",
     &TweenEasings::QuadraticEaseOut,
     TweenEasings::Easings::QuadraticEaseOut,
     {0, 0.4375, 0.75, 0.9375, 1}},
    {"QuadraticEaseInOut",
     &TweenEasings::QuadraticEaseInOut,
     TweenEasings::Easings::QuadraticEaseInOut,
     {0, 0.125, 0.5, 0.875, 1}},
    {"CubicEaseIn",
     &TweenEasings::CubicEaseIn,
     TweenEasings::Easings::CubicEaseIn,
     {0, 0.015625, 0.125, 0.421875, 1}},
    {"CubicEaseOut",
     &TweenEasings::CubicEaseOut,
     TweenEasings::Easings::CubicEaseOut,
     {0, 0.578125, 0.875, 0.984375, 1}},
    {"CubicEaseInOut",
     &TweenEasings::CubicEaseInOut,
     TweenEasings::Easings::CubicEaseInOut,
     {0, 0.0625, 0.5, 0.9375, 1}},
    {"QuarticEaseIn",
     &TweenEasings::QuarticEaseIn,
     TweenEasings::Easings::QuarticEaseIn,
     {0, 0.00390625, 0.0625, 0.31640625, 1}},
    {"QuarticEaseOut",
     &TweenEasings::QuarticEaseOut,
     TweenEasings::Easings::QuarticEaseOut,
     {0, 0.68359375, 0.9375, 0.99609375, 1}},
    {"QuarticEaseInOut",
     &TweenEasings::QuarticEaseInOut,
     TweenEasings::Easings::QuarticEaseInOut,
     {0, 0.03125, 0.5, 0.96875, 1}},
    {"QuinticEaseIn",
     &TweenEasings::QuinticEaseIn,
     TweenEasings::Easings::QuinticEaseIn,
     {0, 0.0009765625, 0.03125, 0.237304688, 1}},
    {"QuinticEaseOut",
     &TweenEasings::QuinticEaseOut,
     TweenEasings::Easings::QuinticEaseOut,
     {0, 0.762695312, 0.96875, 0.999023438, 1}},
    {"QuinticEaseInOut",
     &TweenEasings::QuinticEaseInOut,
     TweenEasings::Easings::QuinticEaseInOut,
     {0, 0.015625, 0.5, 0.984375, 1}},
    {"SineEaseIn",
     &TweenEasings::SineEaseIn,
     TweenEasings::Easings::SineEaseIn,
     {0, 0.0761204675, 0.292893219, 0.617316568, 1}},
    {"SineEaseOut",
     &TweenEasings::SineEaseOut,
     TweenEasings::Easings::SineEaseOut,
     {0, 0.382683432, 0.707106781, 0.923879533, 1}},
    {"SineEaseInOut",
     &TweenEasings::SineEaseInOut,
     TweenEasings::Easings::SineEaseInOut,
     {0, 0.146446609, 0.5, 0.853553391, 1}},
    {"CircularEaseIn",
     &TweenEasings::CircularEaseIn,
     TweenEasings::Easings::CircularEaseIn,
     {0, 0.0317541634, 0.133974596, 0.338562172, 1}},
    {"CircularEaseOut",
     &TweenEasings::CircularEaseOut,
     TweenEasings::Easings::CircularEaseOut,
     {0, 0.661437828, 0.866025404, 0.968245837, 1}},
    {"CircularEaseInOut",
     &TweenEasings::CircularEaseInOut,
     TweenEasings::Easings::CircularEaseInOut,
     {0, 0.0669872981, 0.5, 0.933012702, 1}},
    {"ExponentialEaseIn",
     &TweenEasings::ExponentialEaseIn,
     TweenEasings::Easings::ExponentialEaseIn,
     {0, 0.00552427173, 0.03125, 0.176776695, 1}},
    {"ExponentialEaseOut",
     &TweenEasings::ExponentialEaseOut,
     TweenEasings::Easings::ExponentialEaseOut,
     {0, 0.823223305, 0.96875, 0.994475728, 1}},
    {"ExponentialEaseInOut",
     &TweenEasings::ExponentialEaseInOut,
     TweenEasings::Easings::ExponentialEaseInOut,
     {0, 0.015625, 0.5, 0.984375, 1}},
    {"ElasticEaseIn",
     &TweenEasings::ElasticEaseIn,
     TweenEasings::Easings::ElasticEaseIn,
     {0, -0.00510376158, -0.0220970869, 0.0676495125, 1}},
    {"ElasticEaseOut",
     &TweenEasings::ElasticEaseOut,
     TweenEasings::Easings::ElasticEaseOut,
     {0, 0.932350487, 1.02209709, 1.00510376, 1}},
    {"ElasticEaseInOut",
     &TweenEasings::ElasticEaseInOut,
     TweenEasings::Easings::ElasticEaseInOut,
     {0, -0.0110485435, 0.5, 1.01104854, 1}},
    {"BackEaseIn",
     &TweenEasings::BackEaseIn,
     TweenEasings::Easings::BackEaseIn,
     {0, -0.161151695, -0.375, -0.108455086, 1}},
    {"BackEaseOut",
     &TweenEasings::BackEaseOut,
     TweenEasings::Easings::BackEaseOut,
     {0, 1.10845509, 1.375, 1.1611517, 1}},
    {"BackEaseInOut",
     &TweenEasings::BackEaseInOut,
     TweenEasings::Easings::BackEaseInOut,
     {0, -0.1875, 0.5, 1.1875, 1}},
    {"BounceEaseIn",
     &TweenEasings::BounceEaseIn,
     TweenEasings::Easings::BounceEaseIn,
     {0, 0.0411357341, 0.28125, 0.52734375, 1}},
    {"BounceEaseOut",
     &TweenEasings::BounceEaseOut,
     TweenEasings::Easings::BounceEaseOut,
     {0, 0.47265625, 0.71875, 0.958864266, 1}},
    {"BounceEaseInOut",
     &TweenEasings::BounceEaseInOut,
     TweenEasings::Easings::BounceEaseInOut,
     {0, 0.140625, 0.5, 0.859375, 1}},
};

// In the same order as CurveRow::expected. Quarters are exact in binary, so any rounding comes
// from the curve and not from its argument.
constexpr float kSamples[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
// An absolute bound. It leaves room for single-precision rounding, yet the smallest nonzero value
// in the table, 0.0009765625, is still more than 200 times larger.
constexpr double kTolerance = 4e-6;

}  // namespace

TEST(TweenEasingsTest, EveryCurveMatchesItsFormulaAtTheQuarterPoints) {
    for (const CurveRow& row : kCurves) {
        for (int i = 0; i < 5; ++i) {
            // Index i picks both the sample and its reference: for BackEaseIn, i = 2 means p =
            // 0.5, where p^3 - p * sin(p * pi) = 0.125 - 0.5 = -0.375.
            EXPECT_NEAR(row.fn(kSamples[i]), row.expected[i], kTolerance)
                << row.name << " at " << kSamples[i];
        }
    }
}

TEST(TweenEasingsTest, GetEasingGivesTheCurveOfThatName) {
    for (const CurveRow& row : kCurves) {
        TweenEasings::EasingFunction f = TweenEasings::GetEasing(row.value);
        // Stops the test here, because an empty function could not be called below.
        ASSERT_TRUE(f) << row.name;
        // Points off the quarters, on both sides of the middle where the in-out curves change
        // formula. At 0.25 QuinticEaseInOut and ExponentialEaseInOut both give 0.015625, so a
        // mix-up would not show there; at 0.1 they give about 0.00016 and 0.00195. The results are
        // compared exactly, as both sides should run the same function.
        for (float p : {0.1f, 0.3f, 0.45f, 0.6f, 0.95f})
            EXPECT_EQ(f(p), row.fn(p)) << row.name << " at " << p;
    }
}

TEST(TweenEasingsTest, GetEasingFallsBackToTheIdentity) {
    // Two named values that have no row in the table, and three numbers cast to the enum. For all
    // of them the caller still gets a function it can call.
    for (Easings e : {Easings::Linear, Easings::Custom, static_cast<Easings>(40),
                      static_cast<Easings>(-1), static_cast<Easings>(32)}) {
        TweenEasings::EasingFunction f = TweenEasings::GetEasing(e);
        ASSERT_TRUE(f);
        // The points below 0 and above 1 show that the fallback hands its argument back untouched,
        // with no clamping.
        for (float p : {-0.5f, 0.0f, 0.3f, 1.0f, 1.7f})
            EXPECT_EQ(f(p), p) << "value " << static_cast<int>(e);
    }
    EXPECT_EQ(TweenEasings::LinearInterpolation(0.37f), 0.37f);
}

TEST(TweenEasingsTest, PinnedValuesOfThePart) {
    // Bounce-in at 0.5 is 1 - BounceEaseOut(0.5), not bounce-out.
    EXPECT_NEAR(TweenEasings::GetEasing(Easings::BounceEaseIn)(0.5f), 0.28125f, 1e-6);
    // The counterpart of the check above: 1 - 0.71875 = 0.28125.
    EXPECT_NEAR(TweenEasings::BounceEaseOut(0.5f), 0.71875f, 1e-6);
    // 0.9 takes the last piece, a bounce that touches the target.
    EXPECT_NEAR(TweenEasings::BounceEaseOut(0.9f), 1.0f, 2e-6);
    // After touching 1 at 0.9 the curve dips once more, to 0.973 here, before it ends at 1.
    EXPECT_NEAR(TweenEasings::BounceEaseOut(0.95f), 0.973f, 1e-3);
    // The power 2^(10(p - 1)) alone gives about 0.00098 at p = 0, so an exact 0 needs the end
    // point handled apart; ExponentialEaseOut has the same need at 1.
    EXPECT_EQ(TweenEasings::ExponentialEaseIn(0.0f), 0.0f);
    EXPECT_EQ(TweenEasings::ExponentialEaseOut(1.0f), 1.0f);
    // These ends come out of a sine, so they are held to a small tolerance instead of an exact
    // match.
    EXPECT_NEAR(TweenEasings::SineEaseOut(1.0f), 1.0f, 1e-7);
    EXPECT_NEAR(TweenEasings::SineEaseIn(0.0f), 0.0f, 1e-7);
    EXPECT_NEAR(TweenEasings::ElasticEaseIn(1.0f), 1.0f, 1e-6);
    EXPECT_NEAR(TweenEasings::ElasticEaseOut(0.0f), 0.0f, 1e-6);
}

TEST(TweenEasingsTest, CurvesDoNotClampTheirArgument) {
    // A clamped argument would give 1 here and 0 in the next check. Code that must stay in range
    // has to clamp for itself.
    EXPECT_FLOAT_EQ(TweenEasings::QuadraticEaseIn(2.0f), 4.0f);
    EXPECT_FLOAT_EQ(TweenEasings::CubicEaseIn(-1.0f), -1.0f);
    // The back and elastic curves leave [0, 1] inside the range.
    EXPECT_LT(TweenEasings::BackEaseIn(0.5f), 0.0f);
    // About 1.022 here, and -0.375 for the back curve above: the overshoot belongs to the shape of
    // these curves.
    EXPECT_GT(TweenEasings::ElasticEaseOut(0.5f), 1.0f);
}
