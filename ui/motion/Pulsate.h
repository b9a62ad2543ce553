#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "ui/Appearer.h"

// Pulses its object's scale on a sine after a delay; with an Appearer on the same object it
// waits for the pop-in and pulses around (1, 1, 1).
class Pulsate : public platform::Behaviour {
public:
    float amount = 0.1f;
    float speed = 1.0f;
    bool oneSided = false;
    float delay = 0.0f;
    float currentDelay = 0.0f;
    platform::Vector3 ratio{1.0f, 1.0f, 1.0f};
    platform::Vector3 originalScale;
    platform::Ref<Brask::Appearer> appearer;

    void OnEnable() override;
    void Update() override;
};
