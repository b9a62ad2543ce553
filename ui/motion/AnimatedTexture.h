#pragma once

#include "platform/core/Object.h"

#include "platform/core/Component.h"
#include "platform/world/Material.h"

// Scrolls the main texture of its renderer's own material at a constant speed.
class AnimatedTexture : public platform::Behaviour {
public:
    float SpeedX = 0.0f;
    float SpeedY = 0.0f;
    float CurrX = 0.0f;
    float CurrY = 0.0f;
    platform::Ref<platform::Material> mat;

    void Start() override;
    void Update() override;
};
