/*
 * Puts the camera into its poses, either at once or by tween, and shakes the rig. Init and
 * SetCameraToMain set the initial pose in world space, while the tweened poses all go through
 * TweenLocalPose and work in local space. The pose methods do nothing while no camera is set. The
 * shake moves the pivot instead of the camera's own transform, so it does not write the values a
 * pose tween is changing.
 */
#include "shell/CameraController.h"

#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Tweens.h"

using platform::Quaternion;
using platform::Transform;
using platform::Vector3;
namespace tweens = platform::tweens;

Transform* CameraController::CameraTransform() const {
    return _camera ? &_camera->transform() : nullptr;
}

void CameraController::Init() {
    SetCameraPositionOrigin(positionInit, rotationInit);
}

void CameraController::SetCameraPositionOrigin(Vector3 position, Vector3 rotation) {
    Transform* cam = CameraTransform();
    if (!cam) return;
    cam->SetPosition(position);
    cam->SetRotation(Quaternion::Euler(rotation));
}

void CameraController::SetCameraToMain() {
    SetCameraPositionOrigin(positionInit, rotationInit);
}

void CameraController::TweenLocalPose(Vector3 position, Vector3 euler, float duration,
                                      float delay) {
    Transform* cam = CameraTransform();
    if (!cam) return;
    // Move and turn share duration, delay and linear ease, so they start, progress and end
    // together.
    tweens::LocalMove(*cam, position, duration).SetEase(platform::Ease::Linear).SetDelay(delay);
    tweens::LocalRotateQuaternion(*cam, Quaternion::Euler(euler), duration)
        .SetEase(platform::Ease::Linear)
        .SetDelay(delay);
}

void CameraController::TweenCameraToMain() {
    TweenLocalPose(positionInit, rotationInit, 1, 0);
}

void CameraController::SetCameraBattleMode() {
    Transform* cam = CameraTransform();
    if (!cam) return;
    // The position is local but the rotation is world, so they describe the same frame only while
    // the parent is unrotated.
    cam->SetLocalPosition(kBattlePosition);
    cam->SetRotation(Quaternion::Euler(kBattleRotation));
}

void CameraController::SetCamOpening() {
    Transform* cam = CameraTransform();
    if (!cam) return;
    cam->SetLocalPosition(kOpeningPosition);
    cam->SetLocalEulerAngles(kOpeningRotation);
}

void CameraController::TweenCamOpening() {
    // Waits 0.35 s and then moves for 1.5 s, so the pose is reached 1.85 s after the call.
    TweenLocalPose(kOpeningPosition, kOpeningRotation, 1.5f, 0.35f);
}

void CameraController::TweenCameraFillCard() {
    TweenLocalPose(kFillCardPosition, kFillCardRotation, 1, 0.5f);
}

void CameraController::ShakeCamera(float duration, float strength) {
    if (!pivot) return;
    platform::ShakeOptions options;
    options.vibrato = 10;
    options.randomness = 90;
    options.snapping = false;
    options.fadeOut = true;
    options.mode = platform::ShakeRandomness::Full;
    // The callback holds its own reference to the pivot instead of this component, and tests it
    // because the pivot may be gone when the shake ends.
    platform::Ref<Transform> target = pivot;
    tweens::ShakePosition(*pivot, duration, strength, options).OnComplete([target] {
        if (target) target->SetPosition(Vector3::zero());
    });
}
