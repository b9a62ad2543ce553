/*
 * Scalar interpolation and interval tests, plus an arc point delegated to detail::ArcPoint with
 * the lift kept vertical.
 */
#include "framework/engine/ultis/MathExtends.h"

#include <cmath>

#include "framework/engine/ultis/Parabola.h"

namespace WispEngine::Ultis {

float MathExtends::InverseLerpWithOutClamp(float a, float b, float t) {
    // Equal ends would otherwise divide by zero.
    if (a == b) return 1.0f;
    return (t - a) / std::fabs(a - b);
}

std::vector<float> MathExtends::intersectLine(float start1, float start2, float end1, float end2) {
    std::vector<float> out;
    // The product is zero or negative exactly when p lies on or between the two starts, in either
    // order: for 1 and 5, p = 3 gives -2 * 2 = -4.
    for (float p : {end1, end2})
        if ((start1 - p) * (start2 - p) <= 0) out.push_back(p);
    return out;
}

platform::Vector3 MathExtends::paraboldDraw(platform::Vector3 start, platform::Vector3 end,
                                            float height, float t) {
    return detail::ArcPoint(start, end, height, t, false);
}

}  // namespace WispEngine::Ultis
