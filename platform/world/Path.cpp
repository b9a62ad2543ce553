/*
 * Answers questions about distances along a polyline. The constructor stores a running table of
 * lengths, Locate uses it to turn a distance and an end rule into a segment and a fraction, and
 * the point, direction, up and time queries build on that result. The closest-distance query works
 * the other way, from a point in space to a distance that the other queries accept.
 */
#include "platform/world/Path.h"

#include <algorithm>
#include <cmath>

namespace platform {

// closed_ reads points_ after the move, which works because points_ is declared first in the
// class. Two points with closed set still give an open path.
Path::Path(std::vector<Vector3> points, std::vector<Vector3> ups, bool closed)
    : points_(std::move(points)), ups_(std::move(ups)), closed_(closed && points_.size() > 2) {
    // A list of ups whose length differs from the points is dropped whole, so U and P can share
    // indices.
    if (ups_.size() != points_.size()) ups_.assign(points_.size(), Vector3::up());
    cumulative_.push_back(0);
    // P wraps its index, so a closed path gets a last segment back to the first point: a unit
    // square gives 0, 1, 2, 3, 4.
    for (size_t i = 0; i < SegmentCount(); ++i)
        cumulative_.push_back(cumulative_.back() + Vector3::Distance(P(i), P(i + 1)));
}

size_t Path::SegmentCount() const {
    if (points_.size() < 2) return 0;
    return closed_ ? points_.size() : points_.size() - 1;
}

Path::Where Path::Locate(float distance, EndOfPath end) const {
    Where w;
    float L = length();
    if (SegmentCount() == 0 || L <= 0) return w;
    float s = distance;
    switch (end) {
        case EndOfPath::Stop:
            s = std::clamp(distance, 0.0f, L);
            break;
        case EndOfPath::Loop:
            // fmod keeps the sign of the distance: with L = 10, -3 stays -3 and becomes 7 here,
            // while 10 becomes 0, the start.
            s = std::fmod(distance, L);
            if (s < 0) s += L;
            break;
        case EndOfPath::Reverse: {
            // There and back is one period of 2L. With L = 10, distance 13 lies 7 along, heading
            // back.
            float m = std::fmod(distance, 2 * L);
            if (m < 0) m += 2 * L;
            if (m > L) {
                s = 2 * L - m;
                w.backwards = true;
            } else {
                s = m;
            }
            break;
        }
    }
    w.along = s;
    // The entry before the first one greater than s starts the segment. At s = L there is no
    // greater entry, so the index is pulled back to the last segment.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), s);
    size_t seg = it == cumulative_.begin() ? 0 : static_cast<size_t>(it - cumulative_.begin()) - 1;
    seg = std::min(seg, SegmentCount() - 1);
    float segLen = cumulative_[seg + 1] - cumulative_[seg];
    w.segment = seg;
    w.t = segLen > 0 ? std::clamp((s - cumulative_[seg]) / segLen, 0.0f, 1.0f) : 0.0f;
    return w;
}

Vector3 Path::GetPointAtDistance(float distance, EndOfPath end) const {
    if (points_.empty()) return Vector3::zero();
    if (SegmentCount() == 0) return points_.front();
    Where w = Locate(distance, end);
    return Vector3::LerpUnclamped(P(w.segment), P(w.segment + 1), w.t);
}

Vector3 Path::GetDirectionAtDistance(float distance, EndOfPath end) const {
    if (SegmentCount() == 0) return Vector3::forward();
    Where w = Locate(distance, end);
    Vector3 d = (P(w.segment + 1) - P(w.segment)).normalized();
    if (d.sqrMagnitude() == 0) d = Vector3::forward();
    return w.backwards ? -d : d;
}

Vector3 Path::GetUpAtDistance(float distance, EndOfPath end) const {
    if (ups_.empty()) return Vector3::up();
    if (SegmentCount() == 0) return ups_.front().normalized();
    Where w = Locate(distance, end);
    // Opposite ups cancel out halfway between two points, hence the fallback to world up.
    Vector3 up = Vector3::LerpUnclamped(U(w.segment), U(w.segment + 1), w.t).normalized();
    return up.sqrMagnitude() == 0 ? Vector3::up() : up;
}

Quaternion Path::GetRotationAtDistance(float distance, EndOfPath end) const {
    return Quaternion::LookRotation(GetDirectionAtDistance(distance, end),
                                    GetUpAtDistance(distance, end));
}

float Path::GetTimeAtDistance(float distance, EndOfPath end) const {
    float L = length();
    if (L <= 0) return 0;
    return Locate(distance, end).along / L;
}

float Path::GetClosestDistanceAlongPath(const Vector3& point) const {
    float best = -1, bestDist2 = 0;
    for (size_t i = 0; i < SegmentCount(); ++i) {
        Vector3 a = P(i), ab = P(i + 1) - a;
        float len2 = ab.sqrMagnitude();
        float t = len2 > 0 ? std::clamp(Vector3::Dot(point - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        float d2 = (a + ab * t - point).sqrMagnitude();
        // A negative best means nothing is found yet. The strict comparison keeps the earlier
        // segment on a tie.
        if (best < 0 || d2 < bestDist2) {
            bestDist2 = d2;
            best = cumulative_[i] + t * (cumulative_[i + 1] - cumulative_[i]);
        }
    }
    return best < 0 ? 0 : best;
}

Vector3 Path::GetClosestPointOnPath(const Vector3& point) const {
    return GetPointAtDistance(GetClosestDistanceAlongPath(point), EndOfPath::Stop);
}

}  // namespace platform
