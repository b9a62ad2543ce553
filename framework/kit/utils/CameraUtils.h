#pragma once

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class Camera;
}

namespace Brask::Utils {

// Screen geometry against the 1080 x 1920 reference screen and a 2D camera box. Declared as a
// component but used through its static members.
class CameraUtils : public platform::Behaviour {
public:
    enum class LimitType { MaxLimitX = 0, MinLimitX = 1, MaxLimitY = 2, MinLimitY = 3 };

    // The camera box's width and height in world units; (0, 0) until SetSize.
    inline static platform::Vector2 sizeCamera;

    // 2 x the main camera's orthographic size x its aspect; 0 without a main camera.
    static float WorldWidth();
    // 2 x the main camera's orthographic size; 0 without a main camera.
    static float WorldHeight();
    static float XScale();  // screen width / 1080
    static float YScale();  // screen height / 1920

    static void SetSize(platform::Vector2 size) { sizeCamera = size; }
    static platform::Vector2 GetSize() { return sizeCamera; }
    // The box's edge on that side around posCamera; 0 for a value outside the enumeration.
    static float GetLimitCamera(platform::Vector2 posCamera, LimitType limitType);
    // Centre (posCamera, 0), size (sizeCamera, 0).
    static platform::Bounds GetBounds(platform::Vector2 posCamera);
    // Inside the box, edges included; the box has no depth, so only z = 0 can be inside.
    static bool IsObjectVisibleOnCamera(platform::Vector2 posCamera, platform::Vector3 pos);
    // Overlap in x and y (touching counts); other's z is ignored.
    static bool IsObjectVisibleOnCamera(platform::Vector2 posCamera, platform::Bounds other);
    // The world position on the inner side of (or on) every plane of the camera's frustum.
    static bool IsTargetVisible(const platform::Transform& go, const platform::Camera& camera);
};

}  // namespace Brask::Utils
