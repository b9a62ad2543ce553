/*
 * Gives the scene access to the camera controller and its spawn points; the getters return null
 * while there is no controller.
 */
#include "shell/CameraManager.h"

#include "platform/core/Objects.h"

void CameraManager::Start() {
    Init();
}

void CameraManager::Init() {
    // A controller wired beforehand is kept; the scene is searched only when none is set.
    if (!Cam) Cam = platform::FindObjectOfType<CameraController>();
    if (Cam) Cam->Init();
}

platform::Transform* CameraManager::GetPointSpawnCardPack() const {
    return Cam ? Cam->pointSpawnCardPack.get() : nullptr;
}

platform::Transform* CameraManager::GetPointSpawnCard() const {
    return Cam ? Cam->pointSpawnCard.get() : nullptr;
}
