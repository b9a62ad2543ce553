/*
 * Maps progress t to eased progress through Evaluate, which keeps no state and returns exactly 0
 * up to the start and 1 from the end on. In between, elastic and back curves can leave that range.
 * The power, bounce, elastic and flash shapes come from the helpers here. One optional parameter,
 * overshootOrAmplitude, is the amplitude for elastic, the overshoot for back and the flash count
 * for flash curves.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = kPi * 2.0f;

// Multiplies n - 1 times, so an n of 1 or less gives t itself.
float InPow(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}
// InPow turned by half a turn: OutPow(0.5, 2) is 1 - 0.25 = 0.75.
float OutPow(float t, int n) {
    return 1.0f - InPow(1.0f - t, n);
}
float InOutPow(float t, int n) {
    // The factor 2^(n - 1) makes the halves meet: for n = 3 at t = 0.5, 4 * 0.125 and 1 - 1 / 2
    // both give 0.5.
    if (t < 0.5f) return static_cast<float>(1 << (n - 1)) * InPow(t, n);
    return 1.0f - InPow(2.0f - 2.0f * t, n) / 2.0f;
}

// Four parabolas of equal steepness, shifted in time and raised. Since k is d squared, the first
// reaches 1 at t = 1 / d, and the second starts there at k * (0.5 / d)^2 + 0.75 = 1. The lifts
// 0.9375 and 0.984375 close the later joins the same way, so changing one constant alone makes the
// curve jump.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

struct Elastic {
    float a, p, q;
};
Elastic ElasticShape(const EaseParams& params, float defaultPeriod) {
    float a = params.overshootOrAmplitude.value_or(1.0f);
    float p = params.period.value_or(defaultPeriod);
    // The negated comparisons here and below also replace NaN. A period of 0 would be a division
    // by zero in the callers.
    if (!(p > 0.0f)) p = defaultPeriod;
    // An amplitude below 1 would push 1 / a out of the range of asin.
    if (!(a >= 1.0f)) a = 1.0f;
    // The shift q makes a * sin(q * kTwoPi / p) equal 1, so the curve meets its end value where
    // the decay factor is 1. With a = 1 and p = 0.3 it is a quarter period, 0.075.
    return {a, p, p / kTwoPi * std::asin(1.0f / a)};
}

float FlashStep(float f, Ease ease) {
    switch (ease) {
        case Ease::InFlash:
            return f * f;
        case Ease::OutFlash:
            return 1.0f - (1.0f - f) * (1.0f - f);
        case Ease::InOutFlash:
            return InOutPow(f, 2);
        default:
            return f;
    }
}
// n flashes make 2n - 1 steps, alternately rising and falling; the odd count makes the last one
// rise to 1. For n = 2, t = 0.4 gives s = 1.2, so step 1 is 0.2 done and plain Flash returns 1 -
// 0.2 = 0.8.
float FlashCurve(float t, Ease ease, const EaseParams& params) {
    long n = std::lround(params.overshootOrAmplitude.value_or(1.0f));
    if (n < 1) n = 1;
    const int steps = static_cast<int>(2 * n - 1);
    const float s = t * static_cast<float>(steps);
    int k = static_cast<int>(std::floor(s));
    // For t just under 1, rounding can bring s up to steps; the last step is then taken at f = 1.
    if (k >= steps) k = steps - 1;
    const float f = FlashStep(s - static_cast<float>(k), ease);
    return k % 2 == 0 ? f : 1.0f - f;
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseParams& params) {
    // The negation sends NaN to 0 as well. The fixed ends matter because some formulas miss them:
    // InExpo would give 2^-10 at t = 0.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return (1.0f - std::cos(t * kPi)) / 2.0f;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            return std::exp2(10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t < 0.5f) return std::exp2(20.0f * t - 10.0f) / 2.0f;
            return (2.0f - std::exp2(10.0f - 20.0f * t)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: {
            const float u = 1.0f - t;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc:
            if (t < 0.5f) return (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f;
            return (1.0f + std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t))) / 2.0f;
        case Ease::InElastic: {
            const Elastic e = ElasticShape(params, 0.3f);
            const float v = t - 1.0f;
            return -e.a * std::exp2(10.0f * v) * std::sin((v - e.q) * kTwoPi / e.p);
        }
        case Ease::OutElastic: {
            const Elastic e = ElasticShape(params, 0.3f);
            return e.a * std::exp2(-10.0f * t) * std::sin((t - e.q) * kTwoPi / e.p) + 1.0f;
        }
        case Ease::InOutElastic: {
            const Elastic e = ElasticShape(params, 0.45f);
            // v runs from -1 to 1. At v = 0 the wave is -1 / a, so both halves give 0.5.
            const float v = 2.0f * t - 1.0f;
            const float wave = std::sin((v - e.q) * kTwoPi / e.p);
            if (v < 0.0f) return -e.a * std::exp2(10.0f * v) * wave / 2.0f;
            return e.a * std::exp2(-10.0f * v) * wave / 2.0f + 1.0f;
        }
        case Ease::InBack: {
            const float s = params.overshootOrAmplitude.value_or(kDefaultBackOvershoot);
            // Below zero while t < s / (s + 1): with s = 1, t = 0.25 gives 0.0625 * -0.5 =
            // -0.03125.
            return t * t * ((s + 1.0f) * t - s);
        }
        case Ease::OutBack: {
            const float s = params.overshootOrAmplitude.value_or(kDefaultBackOvershoot);
            const float v = t - 1.0f;
            return 1.0f + v * v * ((s + 1.0f) * v + s);
        }
        case Ease::InOutBack: {
            const float r = params.overshootOrAmplitude.value_or(kDefaultBackOvershoot) * 1.525f;
            const float v = 2.0f * t;
            if (v < 1.0f) return v * v * ((r + 1.0f) * v - r) / 2.0f;
            // At t = 0.5, w is -1 and the terms in r cancel, so the halves join at 0.5 for every
            // overshoot.
            const float w = v - 2.0f;
            return (w * w * ((r + 1.0f) * w + r) + 2.0f) / 2.0f;
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return InBounce(2.0f * t) / 2.0f;
            return OutBounce(2.0f * t - 1.0f) / 2.0f + 0.5f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash:
            return FlashCurve(t, ease, params);
    }
    // Reached only by a value that matches no case; it is eased linearly.
    return t;
}

// Returns string literals, so the pointer stays valid and must not be freed; a value that matches
// no case gives "?".
const char* ToString(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InSine:
            return "InSine";
        case Ease::OutSine:
            return "OutSine";
        case Ease::InOutSine:
            return "InOutSine";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::InCubic:
            return "InCubic";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::InOutCubic:
            return "InOutCubic";
        case Ease::InQuart:
            return "InQuart";
        case Ease::OutQuart:
            return "OutQuart";
        case Ease::InOutQuart:
            return "InOutQuart";
        case Ease::InQuint:
            return "InQuint";
        case Ease::OutQuint:
            return "OutQuint";
        case Ease::InOutQuint:
            return "InOutQuint";
        case Ease::InExpo:
            return "InExpo";
        case Ease::OutExpo:
            return "OutExpo";
        case Ease::InOutExpo:
            return "InOutExpo";
        case Ease::InCirc:
            return "InCirc";
        case Ease::OutCirc:
            return "OutCirc";
        case Ease::InOutCirc:
            return "InOutCirc";
        case Ease::InElastic:
            return "InElastic";
        case Ease::OutElastic:
            return "OutElastic";
        case Ease::InOutElastic:
            return "InOutElastic";
        case Ease::InBack:
            return "InBack";
        case Ease::OutBack:
            return "OutBack";
        case Ease::InOutBack:
            return "InOutBack";
        case Ease::InBounce:
            return "InBounce";
        case Ease::OutBounce:
            return "OutBounce";
        case Ease::InOutBounce:
            return "InOutBounce";
        case Ease::Flash:
            return "Flash";
        case Ease::InFlash:
            return "InFlash";
        case Ease::OutFlash:
            return "OutFlash";
        case Ease::InOutFlash:
            return "InOutFlash";
    }
    return "?";
}

}  // namespace platform
