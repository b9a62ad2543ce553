#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/world/BoxCollider.h"

// Lets the player tilt a revealed card by dragging it: the card leans toward the pointer
// while its collider is dragged and eases back upright otherwise. It turns its own object's
// local rotation, so it sits on an object that no reveal tween turns. The pointer hooks come
// from the object that holds the collider (the card hands them on).
class CardTilt : public platform::Behaviour {
public:
    float maxTiltAngle = 0.5f;  // radians per axis
    platform::Ref<platform::BoxCollider> collider;
    bool isDragging = false;
    bool canDrag = true;

    void OnMouseDrag() override;
    void OnMouseUp() override;
    void Update() override;

    // Leans toward the pointer, measured from the collider's centre on the UI camera's screen.
    void Tilt();
    // Moves the local rotation toward upright by frame time x 10 of the remaining turn.
    void ResetRotation();
};
