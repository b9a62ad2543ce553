#pragma once

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace platform {

// Axis-aligned box given by its centre and half-size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center_, const Vector3& size)
        : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr void SetSize(const Vector3& value) { extents = value * 0.5f; }
    constexpr void SetMin(const Vector3& value) { SetMinMax(value, max()); }
    constexpr void SetMax(const Vector3& value) { SetMinMax(min(), value); }
    constexpr void SetMinMax(const Vector3& minPoint, const Vector3& maxPoint) {
        extents = (maxPoint - minPoint) * 0.5f;
        center = minPoint + extents;
    }

    // Inclusive on every face.
    constexpr bool Contains(const Vector3& point) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
               point.z >= lo.z && point.z <= hi.z;
    }
    constexpr void Encapsulate(const Vector3& point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.center - other.extents);
        Encapsulate(other.center + other.extents);
    }
    // Grows the size (not the extents) by `amount` on every axis.
    constexpr void Expand(float amount) {
        const float half = amount * 0.5f;
        extents += Vector3{half, half, half};
    }
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }
    // Closed test: boxes touching on a face intersect.
    constexpr bool Intersects(const Bounds& other) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        const Vector3 otherLo = other.min();
        const Vector3 otherHi = other.max();
        return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
               lo.z <= otherHi.z && hi.z >= otherLo.z;
    }
    // On a hit, distance is where the ray enters the box along its direction; it is
    // negative when the origin is inside. On a miss, distance is set to 0.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const {
        float ignored = 0.0f;
        return IntersectRay(ray, ignored);
    }
    // The point itself when inside, else the nearest point on the surface.
    constexpr Vector3 ClosestPoint(const Vector3& point) const {
        return Vector3::Min(Vector3::Max(point, min()), max());
    }
    constexpr float SqrDistance(const Vector3& point) const {
        return (ClosestPoint(point) - point).sqrMagnitude();
    }
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

}  // namespace platform
