#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/world/ParticleSystem.h"

// An animation-event hook that plays a particle system.
class AnimEvent : public platform::Behaviour {
public:
    platform::Ref<platform::ParticleSystem> fx;

    void PlayFx();
};
