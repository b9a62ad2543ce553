/*
 * Converts points between world, viewport and screen space, and builds the matrices, rays and
 * frustum planes of a view. Screen conversions go through the viewport, and rays and planes are
 * built on ViewportToWorldPoint, the inverse of WorldToViewportPoint. Cameras join the engine's
 * registry when constructed and leave it when destroyed; the static lookups walk that list in
 * order. The pose is read again at each call, so results follow the object as it moves.
 */
#include "platform/world/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/world/Shape.h"

namespace platform {

// Without a current registry the camera stays unlisted. The pointer is kept so that the destructor
// leaves the same registry that was joined here.
Camera::Camera() : registry_(Registry<Camera>::TryCurrent()) {
    if (registry_) registry_->Add(this);
}

// A copy joins the registry current at the time of copying, not the one of its source.
Camera::Camera(const Camera& other)
    : Behaviour(other),
      registry_(Registry<Camera>::TryCurrent()),
      orthographic_(other.orthographic_),
      fieldOfView_(other.fieldOfView_),
      orthographicSize_(other.orthographicSize_),
      aspect_(other.aspect_),
      near_(other.near_),
      far_(other.far_),
      rect_(other.rect_),
      depth_(other.depth_),
      cullingMask_(other.cullingMask_),
      clearFlags_(other.clearFlags_),
      backgroundColor_(other.backgroundColor_) {
    if (registry_) registry_->Add(this);
}

Camera::~Camera() {
    if (registry_) registry_->Remove(this);
}

void Camera::StartSystem(Registry<Camera>& /*registry*/) {
    EventSystem& events = EventSystem::current();
    if (events.screenRay) return;
    // The camera is looked up at each call, so a change of main camera takes effect at once. With
    // no camera the answer is false and the ray stays as it was.
    events.screenRay = [](const Canvas& canvas, Vector2 screen, Ray& ray) {
        Camera* cam = dynamic_cast<Camera*>(canvas.worldCamera.get());
        if (!cam) cam = Camera::main();
        if (!cam) return false;
        ray = cam->ScreenPointToRay(screen);
        return true;
    };
}

Camera* Camera::main() {
    for (Camera* c : Registry<Camera>::Current().items)
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry<Camera>::Current().items)
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

Camera* Camera::Find(std::string_view objectName) {
    for (Camera* c : Registry<Camera>::Current().items)
        if (c->gameObject().scene() && c->gameObject().name() == objectName) return c;
    return nullptr;
}

void Camera::SetFieldOfView(float degrees) {
    // The projection uses the tangent of half this angle: it is 0 at 0 degrees, where its inverse
    // has no value, and grows without bound towards 180.
    fieldOfView_ = std::clamp(degrees, 1e-5f, 179.0f);
}

Rect Camera::pixelRect() const {
    auto w = static_cast<float>(Screen::width());
    auto h = static_cast<float>(Screen::height());
    // A rect of {0.5, 0, 0.5, 1} on a 1920 by 1080 screen gives {960, 0, 960, 1080}.
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    // Zero or less means not set, so the ratio comes from the pixel rect, or is 1 when that has no
    // height.
    if (aspect_ > 0) return aspect_;
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    Pose p = WorldPose(transform());
    // The object's scale is left out so that it can't stretch the view. The flip of z turns the
    // forward axis +Z into the -Z that camera space looks along.
    return Matrix4x4::Scale({1, 1, -1}) *
           Matrix4x4::TRS(p.position, p.rotation, Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic_)
        return Matrix4x4::Ortho(-orthographicSize_ * a, orthographicSize_ * a, -orthographicSize_,
                                orthographicSize_, near_, far_);
    return Matrix4x4::Perspective(fieldOfView_, a, near_, far_);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Pose p = WorldPose(transform());
    Vector3 l = Quaternion::Inverse(p.rotation) * (world - p.position);
    float a = aspect();
    Vector2 ndc;
    if (orthographic_) {
        ndc = {l.x / (orthographicSize_ * a), l.y / orthographicSize_};
    } else {
        float f = 1.0f / std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
        // Keeps the divisor away from zero without changing its sign. A point behind the camera
        // therefore comes out mirrored in x and y, and callers must check the returned z, which is
        // the unadjusted depth.
        float z = std::abs(l.z) < 1e-12f ? (l.z < 0 ? -1e-12f : 1e-12f) : l.z;
        ndc = {l.x * f / (a * z), l.y * f / z};
    }
    // With a 90 degree field (f = 1) and aspect 2, the camera-space point (2, 1, 4) has ndc (0.25,
    // 0.25) and viewport point (0.625, 0.625, 4).
    return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, l.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = pixelRect();
    // A rect without width or height divides by 1 instead of 0.
    float w = r.width != 0 ? r.width : 1, h = r.height != 0 ? r.height : 1;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Pose p = WorldPose(transform());
    float a = aspect();
    Vector2 ndc{viewport.x * 2 - 1, viewport.y * 2 - 1};
    float z = viewport.z;
    Vector3 l;
    if (orthographic_) {
        l = {ndc.x * orthographicSize_ * a, ndc.y * orthographicSize_, z};
    } else {
        float t = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
        // The view widens with depth, so x and y scale with z: viewport (0.625, 0.625, 4) at 90
        // degrees and aspect 2 gives (2, 1, 4) again. At z = 0 all viewport points fall on the
        // camera's position.
        l = {ndc.x * z * a * t, ndc.y * z * t, z};
    }
    return p.position + p.rotation * l;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, near_});
    // Orthographic rays are parallel; only their origins differ.
    if (orthographic_) return Ray(origin, WorldPose(transform()).rotation * Vector3::forward());
    return Ray(origin, origin - WorldPose(transform()).position);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

std::array<Plane, 6> Camera::frustumPlanes() const {
    auto at = [&](float x, float y, float z) { return ViewportToWorldPoint({x, y, z}); };
    Vector3 n00 = at(0, 0, near_), n10 = at(1, 0, near_), n01 = at(0, 1, near_),
            n11 = at(1, 1, near_);
    Vector3 f00 = at(0, 0, far_), f10 = at(1, 0, far_), f01 = at(0, 1, far_), f11 = at(1, 1, far_);
    // A point in the middle of the view settles which way each plane faces, so the order of the
    // three points given to make doesn't matter.
    Vector3 inside = at(0.5f, 0.5f, (near_ + far_) * 0.5f);
    auto make = [&](const Vector3& a, const Vector3& b, const Vector3& c) {
        Plane pl = Plane::FromPoints(a, b, c);
        if (pl.GetDistanceToPoint(inside) < 0) pl = Plane(-pl.normal, -pl.distance);
        return pl;
    };
    return {make(n00, n01, f01), make(n10, n11, f11), make(n00, n10, f10),
            make(n01, n11, f11), make(n00, n10, n01), make(f00, f10, f01)};
}

bool Camera::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    for (const Plane& p : planes) {
        // Picks the box corner farthest along the plane's normal; if even that one is behind the
        // plane, the whole box is outside. A box beyond an edge of the view can still pass, since
        // no single plane has it fully behind.
        Vector3 corner = bounds.center;
        corner.x += p.normal.x >= 0 ? bounds.extents.x : -bounds.extents.x;
        corner.y += p.normal.y >= 0 ? bounds.extents.y : -bounds.extents.y;
        corner.z += p.normal.z >= 0 ? bounds.extents.z : -bounds.extents.z;
        if (p.GetDistanceToPoint(corner) < 0) return false;
    }
    return true;
}

}  // namespace platform
