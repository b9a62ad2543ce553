#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace WispEngine::Ultis {

struct MathExtends {
    // Note the order: value, max, min. max when value is above it; then min when below.
    template <class T>
    static T Clamp(T value, T max, T min) {
        if (max < value) value = max;
        if (value < min) value = min;
        return value;
    }
    static float LerpWithOutClamp(float a, float b, float t) { return a + (b - a) * t; }
    // 1 when a == b, else (t - a) / |a - b|.
    static float InverseLerpWithOutClamp(float a, float b, float t);
    // Those of end1, end2 (in order) inside the closed interval between start1 and start2.
    static std::vector<float> intersectLine(float start1, float start2, float end1, float end2);
    // The point at t of an arc from start to end rising height at its middle, lifted straight
    // up (not at all when start and end differ only in height).
    static platform::Vector3 paraboldDraw(platform::Vector3 start, platform::Vector3 end,
                                          float height, float t);
};

}  // namespace WispEngine::Ultis
