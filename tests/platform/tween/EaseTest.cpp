/*
 * Computes the easing curves a second time in double precision and compares them with what
 * Evaluate returns in float. Curves() pairs an Ease value with a reference function, partly built
 * from the helpers above it, and the first test feeds both sides the same sample times. The two
 * later tests leave that table and probe the overshoot of Back and the optional shape parameters.
 * They share no state, so their order doesn't matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/tween/Ease.h"

using namespace platform;

namespace {

// Reference curves in double precision, written from the formulas in Ease.h.
constexpr double kPi = 3.14159265358979323846;
constexpr double kS = 1.70158;

double InPow(double t, int n) {
    return std::pow(t, n);
}
double OutPow(double t, int n) {
    return 1 - std::pow(1 - t, n);
}
double InOutPow(double t, int n) {
    return t < 0.5 ? std::pow(2, n - 1) * std::pow(t, n) : 1 - std::pow(2 - 2 * t, n) / 2;
}
// Four parabolas that join without a gap because k is d squared: at t = 1 / d the first gives 1
// and the second gives 0.25 + 0.75 = 1. The added constants are the low points of the three
// rebounds.
double OutBounce(double t) {
    const double k = 7.5625, d = 2.75;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) return k * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
    if (t < 2.5 / d) return k * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
    return k * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}
// The phase shift q makes the formula arrive at 1 for t = 1 whatever the amplitude. It needs a >=
// 1, since asin(1 / a) is NaN for an amplitude between 0 and 1.
double ElasticIn(double t, double a, double p) {
    // The ends are fixed by hand because the decaying sine doesn't vanish there: with a = 1 and p
    // = 0.3 the formula gives about -0.0005 at t = 0, far outside the tolerance of 2e-6.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double q = p / (2 * kPi) * std::asin(1 / a);
    return -a * std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - q) * 2 * kPi / p);
}
double ElasticOut(double t, double a, double p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double q = p / (2 * kPi) * std::asin(1 / a);
    return a * std::pow(2, -10 * t) * std::sin((t - q) * 2 * kPi / p) + 1;
}
double ElasticInOut(double t, double a, double p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double q = p / (2 * kPi) * std::asin(1 / a);
    const double v = 2 * t - 1;
    const double w = std::sin((v - q) * 2 * kPi / p);
    return v < 0 ? -a * std::pow(2, 10 * v) * w / 2 : a * std::pow(2, -10 * v) * w / 2 + 1;
}
// form picks the curve: 0 is in, 1 is out, other values are in-out. The bare power misses the ends
// (2^-10 is about 0.001 at t = 0), hence the two early returns.
double Expo(double t, int form) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (form == 0) return std::pow(2, 10 * (t - 1));
    if (form == 1) return 1 - std::pow(2, -10 * t);
    return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, 10 - 20 * t)) / 2;
}

struct Curve {
    Ease ease;
    std::function<double(double)> f;
};

std::vector<Curve> Curves() {
    return {
        {Ease::Linear, [](double t) { return t; }},
        {Ease::InSine, [](double t) { return 1 - std::cos(t * kPi / 2); }},
        {Ease::OutSine, [](double t) { return std::sin(t * kPi / 2); }},
        {Ease::InOutSine, [](double t) { return (1 - std::cos(t * kPi)) / 2; }},
        {Ease::InQuad, [](double t) { return InPow(t, 2); }},
        {Ease::OutQuad, [](double t) { return OutPow(t, 2); }},
        {Ease::InOutQuad, [](double t) { return InOutPow(t, 2); }},
        {Ease::InCubic, [](double t) { return InPow(t, 3); }},
        {Ease::OutCubic, [](double t) { return OutPow(t, 3); }},
        {Ease::InOutCubic, [](double t) { return InOutPow(t, 3); }},
        {Ease::InQuart, [](double t) { return InPow(t, 4); }},
        {Ease::OutQuart, [](double t) { return OutPow(t, 4); }},
        {Ease::InOutQuart, [](double t) { return InOutPow(t, 4); }},
        {Ease::InQuint, [](double t) { return InPow(t, 5); }},
        {Ease::OutQuint, [](double t) { return OutPow(t, 5); }},
        {Ease::InOutQuint, [](double t) { return InOutPow(t, 5); }},
        {Ease::InExpo, [](double t) { return Expo(t, 0); }},
        {Ease::OutExpo, [](double t) { return Expo(t, 1); }},
        {Ease::InOutExpo, [](double t) { return Expo(t, 2); }},
        {Ease::InCirc, [](double t) { return 1 - std::sqrt(1 - t * t); }},
        {Ease::OutCirc, [](double t) { return std::sqrt(1 - (1 - t) * (1 - t)); }},
        {Ease::InOutCirc,
         [](double t) {
             return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (1 + std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t))) / 2;
         }},
        {Ease::InElastic, [](double t) { return ElasticIn(t, 1, 0.3); }},
        {Ease::OutElastic, [](double t) { return ElasticOut(t, 1, 0.3); }},
        {Ease::InOutElastic, [](double t) { return ElasticInOut(t, 1, 0.45); }},
        {Ease::InBack, [](double t) { return t * t * ((kS + 1) * t - kS); }},
        {Ease::OutBack,
         [](double t) {
             const double v = t - 1;
             return 1 + v * v * ((kS + 1) * v + kS);
         }},
        {Ease::InOutBack,
         [](double t) {
             const double r = kS * 1.525, v = 2 * t;
             if (v < 1) return v * v * ((r + 1) * v - r) / 2;
             const double w = v - 2;
             return (w * w * ((r + 1) * w + r) + 2) / 2;
         }},
        {Ease::InBounce, [](double t) { return 1 - OutBounce(1 - t); }},
        {Ease::OutBounce, [](double t) { return OutBounce(t); }},
        {Ease::InOutBounce,
         [](double t) {
             return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : OutBounce(2 * t - 1) / 2 + 0.5;
         }},
        {Ease::Flash, [](double t) { return t; }},
        {Ease::InFlash, [](double t) { return InPow(t, 2); }},
        {Ease::OutFlash, [](double t) { return OutPow(t, 2); }},
        {Ease::InOutFlash, [](double t) { return InOutPow(t, 2); }},
    };
}

}  // namespace

TEST(EaseTest, EveryCurveMatchesItsFormula) {
    const auto curves = Curves();
    // Relies on InOutFlash being the last enumerator: an Ease added before it without a table row
    // makes the sizes differ and stops the test here.
    ASSERT_EQ(curves.size(), static_cast<size_t>(Ease::InOutFlash) + 1);
    for (const Curve& c : curves) {
        SCOPED_TRACE(ToString(c.ease));
        // These times are exact in binary, so the cast to float doesn't shift t between the two
        // sides.
        for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            SCOPED_TRACE(t);
            EXPECT_NEAR(Evaluate(c.ease, static_cast<float>(t)), c.f(t), 2e-6);
        }
        // The ends are exact, and progress outside [0, 1] is clamped.
        EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f);
    }
}

TEST(EaseTest, OutBackOvershootsBeforeSettling) {
    EXPECT_GT(Evaluate(Ease::OutBack, 0.75f), 1.05f);
    float peak = 0;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, i / 100.0f));
    EXPECT_NEAR(peak, 1.1f, 0.005f);  // the default overshoot is about 10 %
    EXPECT_LT(Evaluate(Ease::InBack, 0.25f), 0.0f);
}

TEST(EaseTest, ShapeParameters) {
    // Back with a given overshoot; 0 turns it into a cubic.
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, {0.0f, {}}), 0.125f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.75f, {3.0f, {}}), 1 + 0.0625 * (4.0 * -0.25 + 3.0), 1e-6);
    // Elastic with amplitude and period; an amplitude below 1 counts as 1.
    for (double t : {0.25, 0.5, 0.75}) {
        EXPECT_NEAR(Evaluate(Ease::OutElastic, static_cast<float>(t), {2.0f, 0.5f}),
                    ElasticOut(t, 2, 0.5), 2e-6);
        // The reference gets amplitude 1, not 0.5, because asin(1 / 0.5) has no real value.
        EXPECT_NEAR(Evaluate(Ease::InElastic, static_cast<float>(t), {0.5f, 0.4f}),
                    ElasticIn(t, 1, 0.4), 2e-6);
    }
    // Three flashes: up, down, up, down, up in five even steps.
    const EaseParams three{3.0f, {}};
    // A step lasts 0.2, so the first peak is at 0.2, 0.3 is halfway down and 0.4 is back at zero.
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.2f, three), 1.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.3f, three), 0.5f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.4f, three), 0.0f, 1e-5f);
    // 0.5 is halfway up the third step, and the quadratic form squares that to 0.25. The fifth
    // step also goes up, so the curve ends at 1.
    EXPECT_NEAR(Evaluate(Ease::InFlash, 0.5f, three), 0.25f, 1e-5f);
    EXPECT_EQ(Evaluate(Ease::OutFlash, 1.0f, three), 1.0f);
}
