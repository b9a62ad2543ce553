#pragma once

#include <string>

#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/world/Camera.h"

namespace WispEngine::Ultis {

enum class FacingDirection { RIGHT = 0, DOWN = 90, LEFT = 180, UP = 270 };

class TransformExtension {
public:
    enum class FacingDirectionRotate { RIGHT = 0, DOWN = 90, LEFT = 180, UP = 270 };

    static void RotationLocalDirect(platform::Transform& v, platform::Vector3 direction);
    static void RotationDirect(platform::Transform& v, platform::Vector3 direction);
    // A turn about z by the direction's angle minus the facing.
    static void RotationDirect2D(platform::Transform& v, platform::Vector2 direction,
                                 FacingDirection facing);
    static void RotationDirect2D(platform::Transform& v, platform::Vector2 direction);
    // The local position moved round pivot to angle (clockwise from +y), keeping its distance.
    static void TranposeAroundLocal2D(platform::Transform& v, platform::Vector2 pivot, float angle);
    static void setLocalPosition2D(platform::Transform& v, platform::Vector2 pos);
    static void setLocaPosX(platform::Transform& v, float pX);
    static void setLocaPosY(platform::Transform& v, float pY);
    static void setLocaPosZ(platform::Transform& v, float pZ);
    // A new empty child at the local origin.
    static platform::Transform* AddChild(platform::Transform& v, const std::string& name);
};

class CameraExtension {
public:
    static platform::Camera* getCameraByName(const std::string& name);
};

}  // namespace WispEngine::Ultis
