/*
 * Holds the easing formulas as stateless functions, and GetEasing, which picks one by enumerator
 * for a tween to store. The families are built on one pattern: Out is In turned around, 1 - In(1 -
 * p), and InOut plays In at half size up to p = 0.5 and Out at half size after it. Most formulas
 * are written out in simplified form, so a change to one member of a family has to be carried over
 * to the other two by hand. Elastic and Back leave the range 0 to 1 on the way; TweenAction::Lerp
 * cuts that off unless an authored curve drives the tween.
 */
#include "ui/TweenEasings.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2.0f;

float Sin(float x) {
    return std::sin(x);
}
float Cos(float x) {
    return std::cos(x);
}
float Sqrt(float x) {
    return std::sqrt(x);
}
float Pow2(float x) {
    return std::pow(2.0f, x);
}

}  // namespace

// Each case names its function, so the enumerator values do not matter here. A new enumerator
// without a case falls through to the default and runs linear without an error.
TweenEasings::EasingFunction TweenEasings::GetEasing(Easings easing) {
    switch (easing) {
        case Easings::QuadraticEaseIn:
            return &QuadraticEaseIn;
        case Easings::QuadraticEaseOut:
            return &QuadraticEaseOut;
        case Easings::QuadraticEaseInOut:
            return &QuadraticEaseInOut;
        case Easings::CubicEaseIn:
            return &CubicEaseIn;
        case Easings::CubicEaseOut:
            return &CubicEaseOut;
        case Easings::CubicEaseInOut:
            return &CubicEaseInOut;
        case Easings::QuarticEaseIn:
            return &QuarticEaseIn;
        case Easings::QuarticEaseOut:
            return &QuarticEaseOut;
        case Easings::QuarticEaseInOut:
            return &QuarticEaseInOut;
        case Easings::QuinticEaseIn:
            return &QuinticEaseIn;
        case Easings::QuinticEaseOut:
            return &QuinticEaseOut;
        case Easings::QuinticEaseInOut:
            return &QuinticEaseInOut;
        case Easings::SineEaseIn:
            return &SineEaseIn;
        case Easings::SineEaseOut:
            return &SineEaseOut;
        case Easings::SineEaseInOut:
            return &SineEaseInOut;
        case Easings::CircularEaseIn:
            return &CircularEaseIn;
        case Easings::CircularEaseOut:
            return &CircularEaseOut;
        case Easings::CircularEaseInOut:
            return &CircularEaseInOut;
        case Easings::ExponentialEaseIn:
            return &ExponentialEaseIn;
        case Easings::ExponentialEaseOut:
            return &ExponentialEaseOut;
        case Easings::ExponentialEaseInOut:
            return &ExponentialEaseInOut;
        case Easings::ElasticEaseIn:
            return &ElasticEaseIn;
        case Easings::ElasticEaseOut:
            return &ElasticEaseOut;
        case Easings::ElasticEaseInOut:
            return &ElasticEaseInOut;
        case Easings::BackEaseIn:
            return &BackEaseIn;
        case Easings::BackEaseOut:
            return &BackEaseOut;
        case Easings::BackEaseInOut:
            return &BackEaseInOut;
        case Easings::BounceEaseIn:
            return &BounceEaseIn;
        case Easings::BounceEaseOut:
            return &BounceEaseOut;
        case Easings::BounceEaseInOut:
            return &BounceEaseInOut;
        default:
            return &LinearInterpolation;
    }
}

float TweenEasings::LinearInterpolation(float p) {
    return p;
}

float TweenEasings::QuadraticEaseIn(float p) {
    return p * p;
}
float TweenEasings::QuadraticEaseOut(float p) {
    // For p = 0.25 this is -(0.25 * -1.75) = 0.4375, the same as 1 - 0.75 squared.
    return -(p * (p - 2.0f));
}
float TweenEasings::QuadraticEaseInOut(float p) {
    if (p < 0.5f) return 2.0f * p * p;
    // Both halves meet at p = 0.5: 2 * 0.25 = 0.5, and -0.5 + 2 - 1 = 0.5.
    return (-2.0f * p * p) + (4.0f * p) - 1.0f;
}

float TweenEasings::CubicEaseIn(float p) {
    return p * p * p;
}
float TweenEasings::CubicEaseOut(float p) {
    // f runs from -1 to 0, and an odd power keeps its sign: p = 0.5 gives -0.125 + 1 = 0.875.
    const float f = p - 1.0f;
    return f * f * f + 1.0f;
}
float TweenEasings::CubicEaseInOut(float p) {
    if (p < 0.5f) return 4.0f * p * p * p;
    // Over the second half f runs from -1 to 0: p = 0.75 gives f = -0.5 and -0.125 / 2 + 1 =
    // 0.9375.
    const float f = (2.0f * p) - 2.0f;
    return f * f * f / 2.0f + 1.0f;
}

float TweenEasings::QuarticEaseIn(float p) {
    return p * p * p * p;
}
float TweenEasings::QuarticEaseOut(float p) {
    const float f = p - 1.0f;
    // A fourth power of f would be positive, so one factor is turned into 1 - p to keep the term
    // negative: p = 0.5 gives -0.125 * 0.5 + 1 = 0.9375.
    return f * f * f * (1.0f - p) + 1.0f;
}
float TweenEasings::QuarticEaseInOut(float p) {
    if (p < 0.5f) return 8.0f * p * p * p * p;
    const float f = p - 1.0f;
    // The factor 8 is 2 to the fourth, from doubling the speed, halved for the height; the cubic
    // and quintic first halves get 4 and 16 the same way.
    return -8.0f * f * f * f * f + 1.0f;
}

float TweenEasings::QuinticEaseIn(float p) {
    return p * p * p * p * p;
}
float TweenEasings::QuinticEaseOut(float p) {
    const float f = p - 1.0f;
    return f * f * f * f * f + 1.0f;
}
float TweenEasings::QuinticEaseInOut(float p) {
    if (p < 0.5f) return 16.0f * p * p * p * p * p;
    const float f = (2.0f * p) - 2.0f;
    return f * f * f * f * f / 2.0f + 1.0f;
}

float TweenEasings::SineEaseIn(float p) {
    // Uses the sine from -90 to 0 degrees, lifted by 1 so that it runs from 0 to 1.
    return Sin((p - 1.0f) * kHalfPi) + 1.0f;
}
float TweenEasings::SineEaseOut(float p) {
    return Sin(p * kHalfPi);
}
float TweenEasings::SineEaseInOut(float p) {
    // Half a cosine wave covers both halves, so no branch is needed; p = 0.5 gives (1 - 0) / 2.
    return (1.0f - Cos(p * kPi)) / 2.0f;
}

float TweenEasings::CircularEaseIn(float p) {
    // A quarter circle: p = 0.6 gives 1 - sqrt(0.64) = 0.2, and CircularEaseOut(0.4) mirrors it
    // with 0.8.
    return 1.0f - Sqrt(1.0f - (p * p));
}
float TweenEasings::CircularEaseOut(float p) {
    return Sqrt((2.0f - p) * p);
}
float TweenEasings::CircularEaseInOut(float p) {
    if (p < 0.5f) return (1.0f - Sqrt(1.0f - 4.0f * (p * p))) / 2.0f;
    return (Sqrt(-((2.0f * p) - 3.0f) * ((2.0f * p) - 1.0f)) + 1.0f) / 2.0f;
}

float TweenEasings::ExponentialEaseIn(float p) {
    // The power alone would start at 2 to the -10, about 0.001, so 0 is returned exactly.
    // ExponentialEaseOut has the same gap at p = 1.
    return p == 0.0f ? p : Pow2(10.0f * (p - 1.0f));
}
float TweenEasings::ExponentialEaseOut(float p) {
    return p == 1.0f ? p : 1.0f - Pow2(-10.0f * p);
}
float TweenEasings::ExponentialEaseInOut(float p) {
    if (p == 0.0f || p == 1.0f) return p;
    if (p < 0.5f) return Pow2((20.0f * p) - 10.0f) / 2.0f;
    return -Pow2(10.0f - (20.0f * p)) / 2.0f + 1.0f;
}

float TweenEasings::ElasticEaseIn(float p) {
    // The sine makes 3.25 turns while its amplitude grows from 1/1024 to 1, ending on a peak at
    // exactly the end value.
    return Sin(13.0f * kHalfPi * p) * Pow2(10.0f * (p - 1.0f));
}
float TweenEasings::ElasticEaseOut(float p) {
    // At p = 0 the sine is -1 and cancels the 1; the swing then fades out around 1.
    return Sin(-13.0f * kHalfPi * (p + 1.0f)) * Pow2(-10.0f * p) + 1.0f;
}
float TweenEasings::ElasticEaseInOut(float p) {
    if (p < 0.5f)
        return Sin(13.0f * kHalfPi * (2.0f * p)) * Pow2(10.0f * ((2.0f * p) - 1.0f)) / 2.0f;
    const float f = (2.0f * p) - 1.0f;
    // The 2 is the 1 of ElasticEaseOut plus the 1 that lifts this half above 0.5: f = 0 gives (-1
    // + 2) / 2 = 0.5.
    return (Sin(-13.0f * kHalfPi * (f + 1.0f)) * Pow2(-10.0f * f) + 2.0f) / 2.0f;
}

float TweenEasings::BackEaseIn(float p) {
    // The sine term pulls the value below 0 first: p = 0.5 gives 0.125 - 0.5 = -0.375.
    return p * p * p - p * Sin(p * kPi);
}
float TweenEasings::BackEaseOut(float p) {
    const float f = 1.0f - p;
    return 1.0f - (f * f * f - f * Sin(f * kPi));
}
float TweenEasings::BackEaseInOut(float p) {
    if (p < 0.5f) {
        const float f = 2.0f * p;
        return (f * f * f - f * Sin(f * kPi)) / 2.0f;
    }
    // f falls from 1 to 0 over this half: p = 0.75 gives f = 0.5 and 1.375 / 2 + 0.5 = 1.1875.
    const float f = 1.0f - (2.0f * p - 1.0f);
    return (1.0f - (f * f * f - f * Sin(f * kPi))) / 2.0f + 0.5f;
}

float TweenEasings::BounceEaseIn(float p) {
    return 1.0f - BounceEaseOut(1.0f - p);
}
float TweenEasings::BounceEaseOut(float p) {
    // Four parabolas joined where each reaches 1, at 4/11, 8/11 and 9/10. Between the joins the
    // value dips to 0.7, then 0.91, then about 0.97, like a ball losing height. The constants
    // belong together: changing a limit or a coefficient alone opens a jump at a join.
    if (p < 4.0f / 11.0f) return (121.0f * p * p) / 16.0f;
    if (p < 8.0f / 11.0f) return (363.0f / 40.0f * p * p) - (99.0f / 10.0f * p) + 17.0f / 5.0f;
    if (p < 9.0f / 10.0f)
        return (4356.0f / 361.0f * p * p) - (35442.0f / 1805.0f * p) + 16061.0f / 1805.0f;
    return (54.0f / 5.0f * p * p) - (513.0f / 25.0f * p) + 268.0f / 25.0f;
}
float TweenEasings::BounceEaseInOut(float p) {
    if (p < 0.5f) return (1.0f - BounceEaseOut(1.0f - 2.0f * p)) / 2.0f;
    return BounceEaseOut(2.0f * p - 1.0f) / 2.0f + 0.5f;
}
