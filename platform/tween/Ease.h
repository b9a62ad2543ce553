#pragma once

#include <optional>

namespace platform {

// Easing curves: progress t in [0, 1] to eased progress, 0 at t = 0 and exactly 1 at
// t = 1 (back and elastic leave [0, 1] in between). With u = 1 - t and the in-out forms
// split at t = 0.5:
//
//   Linear     t
//   InSine     1 - cos(t pi/2)        OutSine    sin(t pi/2)
//   InOutSine  (1 - cos(t pi)) / 2
//   InQuad     t^2                    OutQuad    1 - u^2
//   InCubic    t^3                    OutCubic   1 - u^3
//   InQuart    t^4                    OutQuart   1 - u^4
//   InQuint    t^5                    OutQuint   1 - u^5
//   InOut(n)   t < 0.5: 2^(n-1) t^n,  else 1 - (2 - 2t)^n / 2      (n = 2, 3, 4, 5)
//   InExpo     2^(10 (t - 1))         OutExpo    1 - 2^(-10 t)
//   InOutExpo  t < 0.5: 2^(20 t - 10) / 2, else (2 - 2^(10 - 20 t)) / 2
//   InCirc     1 - sqrt(1 - t^2)      OutCirc    sqrt(1 - u^2)
//   InOutCirc  t < 0.5: (1 - sqrt(1 - 4t^2)) / 2, else (1 + sqrt(1 - (2 - 2t)^2)) / 2
//   InBack     t^2 ((s + 1) t - s)    OutBack    1 + u^2 ((s + 1)(-u) + s)
//   InOutBack  with r = 1.525 s: t < 0.5: (2t)^2 ((r + 1) 2t - r) / 2,
//              else ((2t - 2)^2 ((r + 1)(2t - 2) + r) + 2) / 2
//              s is the overshoot, 1.70158 by default (about 10 % past the end).
//   InElastic  -a 2^(10 (t - 1)) sin((t - 1 - q) 2pi / p)
//   OutElastic  a 2^(-10 t) sin((t - q) 2pi / p) + 1
//   InOutElastic with v = 2t - 1: v < 0: -a 2^(10 v) sin((v - q) 2pi / p) / 2,
//              else a 2^(-10 v) sin((v - q) 2pi / p) / 2 + 1
//              a is the amplitude (1 by default, values below 1 count as 1), p the period
//              (0.3 by default, 0.45 for the in-out form), q = p / (2pi) asin(1 / a).
//   OutBounce  piecewise parabolas with k = 7.5625:
//              t < 1/2.75: k t^2;  t < 2/2.75: k (t - 1.5/2.75)^2 + 0.75;
//              t < 2.5/2.75: k (t - 2.25/2.75)^2 + 0.9375;  else k (t - 2.625/2.75)^2 + 0.984375
//   InBounce   1 - OutBounce(1 - t)
//   InOutBounce t < 0.5: InBounce(2t) / 2, else OutBounce(2t - 1) / 2 + 0.5
//   Flash      n flashes: the time is cut into 2n - 1 equal steps that rise to 1 and fall
//              back to 0 in turn, the last one rising, so the curve ends at 1. Within a
//              step the progress f runs linearly (Flash), as f^2 (InFlash), as 1 - (1 - f)^2
//              (OutFlash) or as InOutQuad(f) (InOutFlash). n is the rounded overshoot
//              parameter, 1 by default, so by default the flash eases are the quad ones.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// Shape parameters; unset values take each curve's default.
struct EaseParams {
    // Back: overshoot s. Elastic: amplitude a. Flash: number of flashes.
    std::optional<float> overshootOrAmplitude;
    // Elastic: period p.
    std::optional<float> period;
};

inline constexpr float kDefaultBackOvershoot = 1.70158f;

// The eased progress of t (clamped to [0, 1]).
float Evaluate(Ease ease, float t, const EaseParams& params = {});

const char* ToString(Ease ease);

}  // namespace platform
