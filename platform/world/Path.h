#pragma once

#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

// What a distance past either end of a path means: wrap around, go back along the path
// (and forth again), or stay at the end.
enum class EndOfPath { Loop, Reverse, Stop };

// A polyline through points, each with an up vector (world up when none are given),
// optionally closed. Distances run along the polyline from the first point. The rotation
// at a distance faces the direction of travel (back along the path on a Reverse leg) with
// its up leaning to the interpolated up vector.
class Path {
public:
    Path() = default;
    explicit Path(std::vector<Vector3> points, std::vector<Vector3> ups = {}, bool closed = false);

    const std::vector<Vector3>& points() const { return points_; }
    const std::vector<Vector3>& ups() const { return ups_; }
    bool closed() const { return closed_; }
    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }

    Vector3 GetPointAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
    Vector3 GetDirectionAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
    Vector3 GetUpAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
    Quaternion GetRotationAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
    // The share of the path's length at that distance, 0..1.
    float GetTimeAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
    // The distance along the path of the path point nearest to `point`.
    float GetClosestDistanceAlongPath(const Vector3& point) const;
    Vector3 GetClosestPointOnPath(const Vector3& point) const;

private:
    struct Where {
        size_t segment = 0;
        float t = 0;
        bool backwards = false;
        float along = 0;
    };
    Where Locate(float distance, EndOfPath end) const;
    size_t SegmentCount() const;
    const Vector3& P(size_t i) const { return points_[i % points_.size()]; }
    const Vector3& U(size_t i) const { return ups_[i % ups_.size()]; }

    std::vector<Vector3> points_;
    std::vector<Vector3> ups_;
    bool closed_ = false;
    std::vector<float> cumulative_;  // distance at the start of each segment, then the length
};

}  // namespace platform
