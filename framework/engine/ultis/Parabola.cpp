/*
 * Takes the point at t on the straight line from start to end and adds a parabolic lift, either
 * straight up or at right angles to the line.
 */
#include "framework/engine/ultis/Parabola.h"

#include <cmath>

namespace WispEngine::Ultis::detail {

using platform::Vector3;

Vector3 ArcPoint(Vector3 start, Vector3 end, float height, float t, bool acrossTravel) {
    Vector3 travel = end - start;
    // Maps t from 0..1 to -1..1, so the lift is 0 at both ends and height at t = 0.5; t = 0.25
    // gives p = -0.5 and 0.75 * height.
    float p = 2.0f * t - 1.0f;
    float lift = (1.0f - p * p) * height;
    Vector3 point = start + t * travel;
    // For a nearly level line travel and level almost coincide, and their cross product would be
    // too small to give a direction.
    if (std::fabs(start.y - end.y) < 0.1f) {
        point.y += lift;
        return point;
    }
    Vector3 level{travel.x, 0.0f, travel.z};
    Vector3 right = Vector3::Cross(travel, level);
    Vector3 up = Vector3::Cross(right, acrossTravel ? travel : level);
    // On a rising line the cross products point down: travel (1, 1, 0) gives right (0, 0, -1) and,
    // with level, up (0, -1, 0).
    if (end.y > start.y) up = -up;
    return point + lift * up.normalized();
}

}  // namespace WispEngine::Ultis::detail
