#pragma once

#include "framework/kit/SingletonMono.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/world/Camera.h"
#include "shell/CameraController.h"

// The game scene's way to the camera rig: the controller (found in the scene when unset),
// the UI camera and the spawn points of cards and packs. Initialises the rig on its first
// frame.
class CameraManager : public Brask::SingletonMono<CameraManager> {
public:
    platform::Ref<CameraController> Cam;
    platform::Ref<platform::Camera> camUI;

    void Start() override;

    // Finds the controller when unset, then puts the camera at its initial pose. Without a
    // controller in the scene nothing happens.
    void Init();
    platform::Transform* GetPointSpawnCardPack() const;
    platform::Transform* GetPointSpawnCard() const;
};

struct CameraRigData;

// The game scene's camera rig as authored (assets/camera_rig.json): a pivot "CameraRig" at the
// world origin carrying the controller, its child "Main Camera" (tagged "MainCamera") with the
// spawn points "PointSpawnCard" and "PointSpawnCardPack" under it, a UI camera "UICamera", and
// the manager "CameraManager" wired to both.
struct CameraRig {
    CameraManager* manager = nullptr;
    CameraController* controller = nullptr;
    platform::Camera* uiCamera = nullptr;
};
CameraRig BuildCameraRig(platform::Transform* parent = nullptr);
CameraRig BuildCameraRig(const CameraRigData& data, platform::Transform* parent = nullptr);
