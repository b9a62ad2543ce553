#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Sideways steering of the runner card, every frame in every round state. While the pointer is
// held the card heads for an offset set by the pointer's x: the centre of the screen is 0 and a
// quarter of the screen width from it (or more) is the full offset limitX. The offset eases
// towards that target, the model tilts by `angle` degrees per unit of offset and the pivot
// slides along its local y. For a keyboard, the left and right keys (or A and D) move the
// target by limitX, so the card keeps to one of three lanes.
class PlayerMovement : public platform::Behaviour {
public:
    float limitX = 2;
    float sidewaySpeed = 8;
    platform::Ref<platform::Transform> playerModel;
    platform::Ref<platform::Transform> playerModelPivot;
    float _finalPos = 0;
    float _currentPos = 0;
    platform::Vector3 _startRotation;
    float angle = 10;

    void OnEnable() override;
    void Update() override;
    void MovePlayer();

    // The target offset for a pointer at screen x on a screen `width` pixels wide.
    static float TargetOffset(float pointerX, int width, float limitX);
};
