#pragma once

#include "platform/math/Vector3.h"

namespace WispEngine::Ultis {

struct Vector2Ultis {
    // The point at t of an arc from start to end rising height at its middle, lifted square
    // to the line of travel.
    static platform::Vector3 SampleParabola(platform::Vector3 start, platform::Vector3 end,
                                            float height, float t);
    // The arc's length in the x-y plane over 99 chords (t = 0.01 .. 0.99).
    static float ParabolLength(platform::Vector3 start, platform::Vector3 end, float height);
};

}  // namespace WispEngine::Ultis
