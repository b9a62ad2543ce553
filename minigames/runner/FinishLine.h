#pragma once

#include <functional>
#include <vector>

#include "minigames/runner/_AnimatorAnimal.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/world/ParticleSystem.h"

class CardEvolution;

// The finish of a runner track: the player's card is brought onto it, the rival card takes its
// place opposite, two animals (one per card face) appear and fight, and the loser explodes.
class FinishLine : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    std::vector<platform::Ref<_AnimatorAnimal>> animatorAnimals;  // by card face
    platform::Ref<_AnimatorAnimal> playerAnim, enemyAnim;
    platform::Ref<platform::Transform> cardPlayer;                   // the player card's visual
    std::vector<platform::Ref<platform::ParticleSystem>> vfxShowUp;  // 0 player, 1 rival
    std::vector<platform::Ref<platform::ParticleSystem>> vfxConfetis;
    platform::Ref<CardEvolution> cardEvolution;
    bool isPlayerWin = false;

    void Init(CardEvolution* owner, int pA, int pB);
    void InitAnimals(int pA, int pB);
    // Both animals and the rival card.
    void Active(bool isActive);
    // Brings both cards into place; onCompleted runs 1.5 s later.
    void ShowCard(bool playerWins, Action onCompleted);
    void ShowUp();
    // The fight: onCompleted runs 11.5 s after the start.
    platform::Routine IEAttack(Action onCompleted);
};
