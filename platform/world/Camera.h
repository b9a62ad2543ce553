#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/world/Plane.h"
#include "platform/world/Registry.h"

namespace platform {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view into the world looking along its object's forward axis (+Z), with +X to the right
// of the screen and +Y up. Screen points are engine pixels from the bottom-left corner;
// viewport points run 0..1 across the camera's rect; the z of a screen or viewport point is
// the distance in front of the camera along its forward axis.
class Camera : public Behaviour {
public:
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    // The first enabled camera, on an active object tagged "MainCamera", in creation order.
    static Camera* main();
    // Enabled cameras on active objects in loaded scenes, in creation order.
    static std::vector<Camera*> allCameras();
    // The first camera in a loaded scene (enabled or not) whose object has that name.
    static Camera* Find(std::string_view objectName);

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    // Vertical field of view in degrees (perspective).
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    // Half the view's height in world units (orthographic).
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Width over height; follows the pixel rect until set.
    float aspect() const;
    void SetAspect(float value) { aspect_ = value; }
    void ResetAspect() { aspect_ = 0; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float value) { near_ = value; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float value) { far_ = value; }
    // The part of the screen the camera draws to, in 0..1 screen fractions.
    Rect rect() const { return rect_; }
    void SetRect(Rect r) { rect_ = r; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float depth() const { return depth_; }
    void SetDepth(float value) { depth_ = value; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }

    // World to camera space (camera looks down -Z there) and the clip-space projection.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point (the z of the point is ignored).
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // Left, right, bottom, top, near, far; the normals point into the view.
    std::array<Plane, 6> frustumPlanes() const;
    // True when the box is inside or crosses every plane.
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);

    // With the first camera of an engine, the UI event system learns to cast screen rays
    // for world-space canvases: through the canvas's camera, or the main camera when the
    // canvas names none (unless something else set that up before).
    static void StartSystem(Registry<Camera>& registry);

private:
    Registry<Camera>* registry_ = nullptr;
    bool orthographic_ = false;
    float fieldOfView_ = 60;
    float orthographicSize_ = 5;
    float aspect_ = 0;
    float near_ = 0.3f;
    float far_ = 1000;
    Rect rect_{0, 0, 1, 1};
    float depth_ = 0;
    int cullingMask_ = ~0;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 0};
};

}  // namespace platform
