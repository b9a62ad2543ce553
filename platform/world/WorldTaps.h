#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"

namespace platform {

class GameObject;

// A 3D object the player can tap, for text front ends.
struct TappableObject {
    GameObject* object = nullptr;
    std::string name;
    // The name, then what its renderers show: "Card: picture Icons/7, text \"Fire\"".
    std::string description;
};

// Active objects in loaded scenes that carry a Tappable marker and an enabled collider on
// the same object, in scene order (depth first).
std::vector<TappableObject> ListTappableObjects();
// "NAME: what it shows" for any object (its enabled renderers and those of its active
// children, or its Tappable description).
std::string DescribeWorldObject(const GameObject& object);

enum class WorldTapStatus {
    Ready,      // the ray through the point reaches the object first
    NotFound,   // no listed object of that name
    NoCamera,   // no main camera
    OffScreen,  // its point is behind the camera or outside the view
    Covered,    // another collider is nearer along the ray (blocker)
    Missed,     // the ray through its point does not reach it (for example its layer)
};

struct WorldTapAim {
    WorldTapStatus status = WorldTapStatus::NotFound;
    GameObject* target = nullptr;
    GameObject* blocker = nullptr;
    // Engine pixels from the bottom-left corner.
    Vector2 screenPoint;
    // Empty when ready; else what to show, such as "not tapped: behind Lid".
    std::string message;
};

// Where a tap on the listed object of that name would land: the centre of its collider's
// bounds seen through the main camera, checked with the same ray cast as a real press.
WorldTapAim AimAtWorldObject(std::string_view name);
// The same for a given object (which needs an enabled collider of its own but no marker), so
// objects of the same name can each be aimed at.
WorldTapAim AimAtWorldObject(GameObject& object);
// Aims, and when ready presses the pointer at the point for one frame and releases it the
// next (the engine steps both frames). UI tests installed with ColliderEvents still apply.
WorldTapAim TapWorldObject(std::string_view name);

const char* ToString(WorldTapStatus status);

}  // namespace platform
