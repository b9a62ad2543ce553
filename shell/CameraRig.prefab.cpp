/*
 * Creates the camera rig's objects from the authored data and wires them together. The main camera
 * hangs under the pivot and the spawn points under the camera, so moving the pivot carries all of
 * them along. The UI camera and the manager are created beside the pivot, under the given parent,
 * and so stay out of the shake. The references are filled in last, once the objects they point to
 * exist.
 */
#include "platform/core/GameObject.h"
#include "shell/CameraManager.h"
#include "shell/CameraRigData.h"

using platform::Camera;
using platform::GameObject;
using platform::Transform;

CameraRig BuildCameraRig(Transform* parent) {
    return BuildCameraRig(CameraRigData::Load(), parent);
}

CameraRig BuildCameraRig(const CameraRigData& data, Transform* parent) {
    CameraRig rig;
    GameObject* pivot = GameObject::Create("CameraRig", parent);
    rig.controller = pivot->AddComponent<CameraController>();

    GameObject* camObject = GameObject::Create("Main Camera", &pivot->transform());
    camObject->SetTag("MainCamera");
    Camera* camera = camObject->AddComponent<Camera>();
    camera->SetFieldOfView(data.fieldOfView);
    // Set as a local pose here, while the controller later applies the same numbers in world
    // space; both match as long as the pivot rests at the world origin without rotation.
    camObject->transform().SetLocalPosition(data.positionInit);
    camObject->transform().SetLocalEulerAngles(data.rotationInit);

    GameObject* card = GameObject::Create("PointSpawnCard", &camObject->transform());
    card->transform().SetLocalPosition(data.pointSpawnCard);
    GameObject* pack = GameObject::Create("PointSpawnCardPack", &camObject->transform());
    pack->transform().SetLocalPosition(data.pointSpawnCardPack);

    rig.controller->_camera = camera;
    rig.controller->pivot = &pivot->transform();
    rig.controller->pointSpawnCard = &card->transform();
    rig.controller->pointSpawnCardPack = &pack->transform();
    rig.controller->positionInit = data.positionInit;
    rig.controller->rotationInit = data.rotationInit;

    GameObject* ui = GameObject::Create("UICamera", parent);
    rig.uiCamera = ui->AddComponent<Camera>();
    rig.uiCamera->SetOrthographic(true);
    rig.uiCamera->SetOrthographicSize(data.uiOrthographicSize);
    // A higher depth draws later, and clearing only the depth buffer keeps the picture already
    // drawn, so the UI appears on top of it.
    rig.uiCamera->SetDepth(1);
    rig.uiCamera->SetClearFlags(platform::CameraClearFlags::Depth);

    GameObject* managerObject = GameObject::Create("CameraManager", parent);
    rig.manager = managerObject->AddComponent<CameraManager>();
    // With the controller wired here, the manager's Init has no need to search the scene.
    rig.manager->Cam = rig.controller;
    rig.manager->camUI = rig.uiCamera;
    return rig;
}
