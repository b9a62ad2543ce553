#pragma once

#include "platform/core/Component.h"

// Sets the application's frame-rate target to 60 on its first frame.
class TargetFPS : public platform::Behaviour {
public:
    static constexpr int kFrameRate = 60;

    void Start() override;
};
