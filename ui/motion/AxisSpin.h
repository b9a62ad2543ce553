#pragma once

#include "platform/core/Component.h"

// Spins its object about one local axis at speed degrees per second, the negative way when
// isInvert. The scene's two spinning components (RotateAsix, Rotator) are this one.
class AxisSpin : public platform::Behaviour {
public:
    enum class Asix { X = 0, Y = 1, Z = 2 };

    float speed = 100.0f;
    bool isInvert = true;
    Asix asix = Asix::X;

    void Update() override;
};
