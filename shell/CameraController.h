#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/world/Camera.h"

// The main camera's poses: the initial pose (world space, or tweened back in local space), the
// battle pose, the pack-opening poses, and a shake of the rig's pivot. The world and local
// poses agree only while the camera's parent rests at the world origin without rotation.
class CameraController : public platform::Behaviour {
public:
    static constexpr platform::Vector3 kBattlePosition{116.03f, 48.99f, -62.74f};
    static constexpr platform::Vector3 kBattleRotation{76.594f, 0, 0};
    static constexpr platform::Vector3 kOpeningPosition{120, 100, -40};
    static constexpr platform::Vector3 kOpeningRotation{75, 0, 0};
    static constexpr platform::Vector3 kFillCardPosition{120, 72, -180};
    static constexpr platform::Vector3 kFillCardRotation{25, 0, 0};

    platform::Ref<platform::Camera> _camera;
    platform::Ref<platform::Transform> pivot;
    platform::Ref<platform::Transform> pointSpawnCard;
    platform::Ref<platform::Transform> pointSpawnCardPack;
    platform::Vector3 positionInit;
    platform::Vector3 rotationInit;  // Euler degrees

    void Init();
    void SetCameraPositionOrigin(platform::Vector3 position, platform::Vector3 rotation);
    void SetCameraToMain();
    void TweenCameraToMain();
    void SetCameraBattleMode();
    void SetCamOpening();
    void TweenCamOpening();
    void TweenCameraFillCard();
    // A fading position shake of the pivot (vibrato 10, randomness 90); when it completes the
    // pivot is put back at the world origin.
    void ShakeCamera(float duration, float strength);

private:
    platform::Transform* CameraTransform() const;
    void TweenLocalPose(platform::Vector3 position, platform::Vector3 euler, float duration,
                        float delay);
};
