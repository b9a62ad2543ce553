#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/world/Animator.h"
#include "platform/world/Collider.h"
#include "platform/world/ParticleSystem.h"

class CardMinigameEvolution;

// The trigger rules of the player's runner card, by the tag of what it meets: "Size" pickups
// add a level, "Gate"s add or take their value (multiplication and division do nothing),
// "Saw"s and "Obstacle"s cost one rarity step, and the "Finish" starts the duel. Each object
// acts once: its collider is disabled at the first contact.
class PlayerCollisions : public platform::Behaviour {
public:
    platform::Ref<platform::Animator> playerAnim;
    platform::Ref<CardMinigameEvolution> cardEvolution;
    platform::Ref<platform::ParticleSystem> vfxUp, vfxDown;

    void OnTriggerEnter(platform::Collider& other) override;

private:
    void Flip();
};
