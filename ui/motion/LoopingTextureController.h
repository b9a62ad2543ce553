#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RawImage.h"

// Scrolls a raw image's UV rectangle at a constant speed, keeping its size.
class LoopingTextureController : public platform::Behaviour {
public:
    platform::Ref<platform::RawImage> _img;
    float _x = 0.0f;
    float _y = 0.0f;

    void Update() override;
};
