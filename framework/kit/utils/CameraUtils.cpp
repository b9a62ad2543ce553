/*
 * Answers two separate kinds of question. World size and frustum tests read a live camera, while
 * the limit and box tests use only the shared sizeCamera and the position passed in, so SetSize
 * must come before them and be repeated when the view size changes.
 */
#include "framework/kit/utils/CameraUtils.h"

#include "platform/core/Application.h"
#include "platform/world/Camera.h"

namespace Brask::Utils {

float CameraUtils::WorldWidth() {
    const platform::Camera* camera = platform::Camera::main();
    // An orthographic size is half the view's height: size 5 with aspect 0.5 gives a height of 10
    // and a width of 5.
    return camera ? 2.0f * camera->orthographicSize() * camera->aspect() : 0.0f;
}
float CameraUtils::WorldHeight() {
    const platform::Camera* camera = platform::Camera::main();
    return camera ? 2.0f * camera->orthographicSize() : 0.0f;
}

bool CameraUtils::IsTargetVisible(const platform::Transform& go, const platform::Camera& camera) {
    // Only the object's position is tested, so one whose centre is outside counts as not visible
    // even if its edge shows.
    const platform::Vector3 point = go.position();
    for (const platform::Plane& plane : camera.frustumPlanes())
        if (plane.GetDistanceToPoint(point) < 0) return false;
    return true;
}

float CameraUtils::XScale() {
    return static_cast<float>(platform::Screen::width()) / 1080.0f;
}
float CameraUtils::YScale() {
    return static_cast<float>(platform::Screen::height()) / 1920.0f;
}

float CameraUtils::GetLimitCamera(platform::Vector2 posCamera, LimitType limitType) {
    switch (limitType) {
        case LimitType::MaxLimitX:
            // Half the box lies on each side: with x = 2 and a width of 6 the limits are 5 and -1.
            return posCamera.x + sizeCamera.x * 0.5f;
        case LimitType::MinLimitX:
            return posCamera.x - sizeCamera.x * 0.5f;
        case LimitType::MaxLimitY:
            return posCamera.y + sizeCamera.y * 0.5f;
        case LimitType::MinLimitY:
            return posCamera.y - sizeCamera.y * 0.5f;
    }
    return 0;
}

platform::Bounds CameraUtils::GetBounds(platform::Vector2 posCamera) {
    return platform::Bounds({posCamera.x, posCamera.y, 0.0f}, {sizeCamera.x, sizeCamera.y, 0.0f});
}

bool CameraUtils::IsObjectVisibleOnCamera(platform::Vector2 posCamera, platform::Vector3 pos) {
    return GetBounds(posCamera).Contains(pos);
}

bool CameraUtils::IsObjectVisibleOnCamera(platform::Vector2 posCamera, platform::Bounds other) {
    // The camera box is flat at z = 0, so an object at another depth would miss it; other is a
    // copy and the caller's bounds stay as they were.
    other.center.z = 0;
    return GetBounds(posCamera).Intersects(other);
}

}  // namespace Brask::Utils
