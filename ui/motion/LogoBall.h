#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

// Drifts its object around its start position on two noise tracks.
class LogoBall : public platform::Behaviour {
public:
    float speed = 5.0f;
    float offset = 5.0f;
    float distance = 5.0f;
    bool noNegatives = false;  // never read
    platform::Vector3 originalPosition;

    void Start() override;
    void Update() override;
};
