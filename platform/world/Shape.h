#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace platform {

class Transform;

// A transform's world pose composed along its parent chain (scale taken per axis).
struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::one();

    Vector3 TransformPoint(const Vector3& local) const {
        return position + rotation * Vector3::Scale(scale, local);
    }
};
Pose WorldPose(const Transform& transform);

enum class ShapeKind { Box, Sphere, Capsule };

// A collider's shape in world space. Boxes may be flat (a plane is a box of zero
// height that only blocks and is hit from the side its up axis points to). Spheres and
// capsules are a segment a..b (a point for a sphere) swept by a radius.
struct Shape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center;
    Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 half;
    float radius = 0;
    Vector3 a, b;
    bool oneSided = false;

    Bounds Aabb() const;
    // The shape moved by `delta`.
    Shape Moved(const Vector3& delta) const;
    // A box enclosing the shape (the shape itself for boxes).
    Shape Hull() const;
};

struct ShapeHit {
    float distance = 0;
    Vector3 point;
    Vector3 normal;
};

// The first entry of the ray into the shape within maxDistance. A ray that starts inside
// the shape does not hit it.
bool RaycastShape(const Shape& shape, const Ray& ray, float maxDistance, ShapeHit& hit);

// Penetration of `a` into `b`: moving `a` by normal * depth separates them.
struct Contact {
    Vector3 normal;
    float depth = 0;
};
bool ShapeContact(const Shape& a, const Shape& b, Contact& contact);
bool ShapesOverlap(const Shape& a, const Shape& b);

// The nearest point of the shape to `point` (the point itself when inside).
Vector3 ClosestPointOnShape(const Shape& shape, const Vector3& point);

// Moves `a` by `delta` against a still `b` (both taken as boxes). On a touch at the
// fraction `toi` of the move, `normal` points out of `b`. `initial` tells that they
// already overlapped at the start; then toi is 0 and the normal is the shortest way out.
struct Sweep {
    float toi = 0;
    Vector3 normal;
    bool initial = false;
};
bool SweepShape(const Shape& a, const Vector3& delta, const Shape& b, Sweep& sweep);

}  // namespace platform
