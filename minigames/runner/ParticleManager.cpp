/*
 * Restarts a chosen child effect at a given point; callers reach it through a shared instance,
 * which each manager takes over as it awakes.
 */
#include "minigames/runner/ParticleManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/world/ParticleSystem.h"

using namespace platform;

void ParticleManager::Awake() {
    instance = this;
}

void ParticleManager::PlayParticle(int _index, Vector3 _position) {
    if (_index < 0 || _index >= transform().childCount()) return;
    Transform* child = transform().GetChild(_index);
    child->SetPosition(_position);
    if (auto* particles = child->GetComponent<ParticleSystem>()) {
        // Without this, particles of an earlier run would still show.
        particles->Clear();
        particles->Play();
    }
}
