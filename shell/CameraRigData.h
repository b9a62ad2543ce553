#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/math/Vector3.h"

// The authored camera rig of the game scene (assets/camera_rig.json). Spawn points are local
// to the main camera.
struct CameraRigData {
    static constexpr const char* kFile = "camera_rig.json";

    platform::Vector3 positionInit;
    platform::Vector3 rotationInit;
    float fieldOfView = 60;
    platform::Vector3 pointSpawnCard;
    platform::Vector3 pointSpawnCardPack;
    float uiOrthographicSize = 960;

    // Throws AssetError naming the file and the entry.
    static CameraRigData Parse(const nlohmann::json& document, std::string_view file);
    static CameraRigData Load(std::string_view file = kFile);
};
