#pragma once

#include "platform/core/Component.h"

// Swings its object about the local Z axis: limit x sin(t + random x speed) degrees.
class Pendulum : public platform::Behaviour {
public:
    float speed = 1.5f;
    float limit = 75.0f;
    bool randomStart = false;
    float random = 0.0f;

    void Awake() override;
    void Update() override;
};
