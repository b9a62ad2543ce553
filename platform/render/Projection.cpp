/*
 * Maps world polygons to screen polygons for the rasteriser. Project moves the corners into camera
 * space, where z is the distance along the view direction, drops or cuts the polygon there, and
 * hands what is left to ToScreen. The cut has to come first, because the perspective branch of
 * ToScreen divides by z. The overlay passes x and y through and skips the plane tests.
 */
#include "platform/render/Projection.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/world/Camera.h"
#include "platform/world/Shape.h"

namespace platform {

Projection::Projection(const Camera& camera) : overlay_(false) {
    Pose pose = WorldPose(camera.transform());
    position_ = pose.position;
    forward_ = pose.rotation * Vector3::forward();
    toView_ = Quaternion::Inverse(pose.rotation);
    orthographic_ = camera.orthographic();
    // Scales the edge of the vertical field of view to 1: at 90 degrees this is 1 / tan(45) = 1.
    focal_ = 1.0f / std::tan(camera.fieldOfView() * Mathf::Deg2Rad * 0.5f);
    aspect_ = camera.aspect();
    orthoSize_ = camera.orthographicSize();
    near_ = camera.nearClipPlane();
    far_ = camera.farClipPlane();
    rect_ = camera.pixelRect();
}

bool Projection::FacesAway(const Vector3& point, const Vector3& normal) const {
    if (overlay_) return false;
    // Orthographic rays share one direction; perspective rays start at the camera. A face seen
    // edge-on counts as turned away.
    Vector3 view = orthographic_ ? forward_ : point - position_;
    return Vector3::Dot(normal, view) >= 0;
}

RasterVertex Projection::ToScreen(const Vector3& view, float u, float v) const {
    RasterVertex out;
    out.u = u;
    out.v = v;
    if (overlay_) {
        out.x = view.x;
        out.y = view.y;
        return out;
    }
    float nx, ny;
    if (orthographic_) {
        nx = view.x / (orthoSize_ * aspect_);
        ny = view.y / orthoSize_;
    } else {
        // With focal 1, aspect 2 and view (2, 0, 4), nx = 2 / (2 * 4) = 0.25, which is x = 500 in
        // a rect from 0 to 800. w keeps z for the perspective interpolation in FillPolygon.
        nx = view.x * focal_ / (aspect_ * view.z);
        ny = view.y * focal_ / view.z;
        out.w = view.z;
    }
    out.x = rect_.x + (nx + 1) * 0.5f * rect_.width;
    out.y = rect_.y + (ny + 1) * 0.5f * rect_.height;
    out.depth = view.z;
    return out;
}

int Projection::Project(const Corner* corners, int n, RasterVertex* out) const {
    // The cut below writes at most two vertices per corner, so 8 corners fit the 16 entries that
    // Fill provides.
    if (n < 3 || n > 8) return 0;
    struct ViewCorner {
        Vector3 p;
        float u, v;
    };
    ViewCorner view[8];
    bool allFar = true, anyNear = false;
    for (int i = 0; i < n; ++i) {
        Vector3 p = overlay_ ? Vector3{corners[i].world.x, corners[i].world.y, 1}
                             : toView_ * (corners[i].world - position_);
        view[i] = {p, corners[i].u, corners[i].v};
        allFar = allFar && p.z > far_;
        anyNear = anyNear || p.z < near_;
    }
    if (!overlay_ && allFar) return 0;
    int count = 0;
    if (overlay_ || !anyNear) {
        for (int i = 0; i < n; ++i) out[count++] = ToScreen(view[i].p, view[i].u, view[i].v);
    } else {
        // The polygon cut at the near plane.
        for (int i = 0; i < n; ++i) {
            const ViewCorner& a = view[i];
            const ViewCorner& b = view[(i + 1) % n];
            bool aIn = a.p.z >= near_, bIn = b.p.z >= near_;
            if (aIn) out[count++] = ToScreen(a.p, a.u, a.v);
            if (aIn != bIn) {
                // The corners lie on different sides of the plane, so the divisor is not 0. With
                // near 1 and z going from 0 to 4, t = 0.25. z is then set to the plane itself, to
                // be free of rounding.
                float t = (near_ - a.p.z) / (b.p.z - a.p.z);
                Vector3 p = a.p + (b.p - a.p) * t;
                p.z = near_;
                out[count++] = ToScreen(p, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t);
            }
        }
    }
    return count;
}

}  // namespace platform
