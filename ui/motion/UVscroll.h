#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/world/Renderer.h"

// Holds texture scroll settings for its renderer; nothing is scrolled.
class UVscroll : public platform::Behaviour {
public:
    int materialId = 0;
    float scrollSpeedX = 0.5f;
    float scrollSpeedY = 0.5f;
    platform::Ref<platform::Renderer> rend;

    void Start() override;
};
