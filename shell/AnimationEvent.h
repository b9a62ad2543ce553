#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/world/ParticleSystem.h"

// An animation-event target that plays a particle effect.
class AnimationEvent : public platform::Behaviour {
public:
    platform::Ref<platform::ParticleSystem> VFX;

    void OnEventAnim();
};
