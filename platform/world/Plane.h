#pragma once

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace platform {

// The points p with Dot(normal, p) + distance == 0; the normal side is positive.
struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0;

    Plane() = default;
    Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    // Through three points; the normal follows a, b, c clockwise when seen from its side.
    static Plane FromPoints(const Vector3& a, const Vector3& b, const Vector3& c) {
        return Plane(Vector3::Cross(b - a, c - a), a);
    }

    float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }
    bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0; }
    Vector3 ClosestPointOnPlane(const Vector3& p) const {
        return p - normal * GetDistanceToPoint(p);
    }
    // Distance along the ray to the plane; false when parallel or behind the origin.
    bool Raycast(const Ray& ray, float& enter) const {
        float denom = Vector3::Dot(ray.direction, normal);
        float num = -GetDistanceToPoint(ray.origin);
        if (denom > -1e-9f && denom < 1e-9f) {
            enter = 0;
            return false;
        }
        enter = num / denom;
        return enter > 0;
    }
};

}  // namespace platform
