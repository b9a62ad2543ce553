/*
 * Samples points on a parabolic arc through the shared arc helper and estimates the arc's length
 * by adding up straight chords between samples.
 */
#include "framework/engine/ultis/Vector2Ultis.h"

#include "framework/engine/ultis/Parabola.h"
#include "platform/math/Vector2.h"

namespace WispEngine::Ultis {

platform::Vector3 Vector2Ultis::SampleParabola(platform::Vector3 start, platform::Vector3 end,
                                               float height, float t) {
    return detail::ArcPoint(start, end, height, t, true);
}

float Vector2Ultis::ParabolLength(platform::Vector3 start, platform::Vector3 end, float height) {
    float length = 0;
    platform::Vector2 previous = start;
    // The sum begins at start and ends at t = 0.99. Holding the points as Vector2 drops z from
    // each distance.
    for (int i = 1; i <= 99; ++i) {
        platform::Vector2 next = SampleParabola(start, end, height, static_cast<float>(i) * 0.01f);
        length += platform::Vector2::Distance(previous, next);
        previous = next;
    }
    return length;
}

}  // namespace WispEngine::Ultis
