#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

// Moves its object back and forth along a direction on a sine, optionally only to one side
// and optionally after a random start delay of up to a second.
class MoverLoop : public platform::Behaviour {
public:
    float speed = 1.0f;
    float offset = 0.0f;
    bool noNegatives = false;
    bool randomEnable = false;
    platform::Vector3 direction{0.0f, 1.0f, 0.0f};
    platform::Vector3 originalPosition;
    float randomEnableTime = 0.0f;
    float randomEnableTimeMax = 0.0f;

    void Start() override;
    void Update() override;
    void Move();
};
