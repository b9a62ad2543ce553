/*
 * Builds the point lists that shakes and punches walk, and samples them by progress. Shake and
 * Punch do their random draws and scaling once, while the path is built; At only interpolates
 * between stored points, so a finished path gives the same offsets on every replay.
 */
#include "platform/tween/OffsetPath.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/math/Quaternion.h"

namespace platform::detail {
namespace {

// The direction limited to the axes the strength moves, unit length (zero when none).
Vector3 OnAxes(Vector3 v, const Vector3& strength) {
    // Only an exact zero strength removes an axis, and the result can be the zero vector, which
    // Shake has to check for.
    if (strength.x == 0) v.x = 0;
    if (strength.y == 0) v.y = 0;
    if (strength.z == 0) v.z = 0;
    return v.normalized();
}

// The random cross product picks an arbitrary side to tilt towards. It nearly vanishes when the
// random vector is parallel to d, hence the fixed axes as fallbacks; a unit d cannot be parallel
// to both.
Vector3 Perpendicular(const Vector3& d) {
    Vector3 axis = Vector3::Cross(d, Random::onUnitSphere());
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(d, Vector3::right());
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(d, Vector3::up());
    return axis.normalized();
}

}  // namespace

Vector3 OffsetPath::At(float t) const {
    if (points.empty()) return Vector3::zero();
    if (points.size() == 1 || t >= 1.0f) return points.back();
    const int segments = static_cast<int>(points.size()) - 1;
    // Segments get equal shares of t whatever their length. With 5 points, t = 0.6 gives s = 2.4:
    // 40 % of the way from point 2 to point 3.
    const float s = std::max(t, 0.0f) * static_cast<float>(segments);
    // The cap keeps k + 1 a valid index if s rounds up to the segment count for t just below 1.
    const int k = std::min(static_cast<int>(s), segments - 1);
    return Vector3::LerpUnclamped(points[k], points[k + 1], s - static_cast<float>(k));
}

OffsetPath OffsetPath::Shake(const Vector3& strength, float duration, const ShakeOptions& options) {
    const int swings =
        std::max(2, static_cast<int>(std::lround(static_cast<float>(options.vibrato) * duration)));
    float spread = std::clamp(options.randomness, 0.0f, 180.0f);
    if (options.mode == ShakeRandomness::Harmonic) spread /= 4.0f;

    OffsetPath path;
    path.points.reserve(swings + 2);
    path.points.push_back(Vector3::zero());
    Vector3 dir = OnAxes(Random::onUnitSphere(), strength);
    // A random direction may have nothing left on the moving axes; the diagonal always does unless
    // the strength is zero.
    if (dir.sqrMagnitude() == 0) dir = OnAxes(Vector3::one(), strength);
    for (int i = 0; i < swings; ++i) {
        if (i > 0) {
            const float deviation = Random::Range(-spread, spread);
            Vector3 next = Quaternion::AngleAxis(deviation, Perpendicular(dir)) * (-dir);
            next = OnAxes(next, strength);
            // Flattening can cancel the tilted direction, so a plain reversal keeps the swing
            // going.
            dir = next.sqrMagnitude() > 0 ? next : -dir;
        }
        // With 5 swings the fade gives 1, 0.8, 0.6, 0.4, 0.2.
        const float amplitude =
            options.fadeOut ? static_cast<float>(swings - i) / static_cast<float>(swings) : 1.0f;
        path.points.push_back(Vector3::Scale(dir, strength) * amplitude);
    }
    path.points.push_back(Vector3::zero());
    return path;
}

OffsetPath OffsetPath::Punch(const Vector3& punch, float duration, const PunchOptions& options) {
    const int swings =
        std::max(0, static_cast<int>(std::lround(static_cast<float>(options.vibrato) * duration)));
    const float elasticity = std::clamp(options.elasticity, 0.0f, 1.0f);

    OffsetPath path;
    path.points.reserve(swings + 3);
    path.points.push_back(Vector3::zero());
    path.points.push_back(punch);
    for (int i = 1; i <= swings; ++i) {
        const float amplitude = 1.0f - static_cast<float>(i) / static_cast<float>(swings + 1);
        // Odd swings go to the far side, scaled by elasticity. With 3 swings and elasticity 0.5
        // the factors after the full punch are -0.375, 0.5, -0.125.
        const float side = i % 2 == 1 ? -elasticity : 1.0f;
        path.points.push_back(punch * (amplitude * side));
    }
    path.points.push_back(Vector3::zero());
    return path;
}

}  // namespace platform::detail
