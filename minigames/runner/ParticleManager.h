#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

// Plays one of its child particle systems at a point; the last one created is `instance`.
class ParticleManager : public platform::Behaviour {
public:
    inline static platform::Ref<ParticleManager> instance;

    void Awake() override;
    // Moves child _index to _position, clears its particles and plays it; nothing for a child
    // it does not have.
    void PlayParticle(int _index, platform::Vector3 _position);
};
