#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/world/Animator.h"

// An animal model of the runner's finish duel: cross-fades its animator to "ShowUp" or
// "Attack"; the attack animation's events "AttackSound" and "SpawnVFX" play its attack sound
// and shake the camera with a hit effect at its attack point.
class _AnimatorAnimal : public platform::Behaviour, public platform::AnimationEventReceiver {
public:
    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::Transform> _pointAttack;
    std::string _nameSoundAttack;

    void Start() override;
    void ShowUp();
    // The rarity does not change the attack.
    void PlayAttack(int rarity);
    void AttackSound();
    void SpawnVFX();

    void OnAnimationEvent(const platform::AnimationEvent& event) override;

private:
    platform::Animator* Anim();
};
