/*
 * Plays the duel animations of one animal and answers the events they raise. The owner starts a
 * cross-fade through ShowUp or PlayAttack; the animator then calls back through OnAnimationEvent,
 * so sound and hit follow the timing of the animation.
 */
#include "minigames/runner/_AnimatorAnimal.h"

#include "battle/VFXManager.h"
#include "minigames/runner/CameraHolder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "shell/AudioManager.h"

using namespace platform;

void _AnimatorAnimal::Start() {
    _animator = GetComponent<Animator>();
}

Animator* _AnimatorAnimal::Anim() {
    // An animal shown before its first frame takes its animator at once.
    if (!_animator) _animator = GetComponent<Animator>();
    return _animator.get();
}

void _AnimatorAnimal::ShowUp() {
    // Without an animator the call does nothing.
    if (Animator* a = Anim()) a->CrossFadeInFixedTime("ShowUp", 0.1f);
}

void _AnimatorAnimal::PlayAttack(int /*rarity*/) {
    if (Animator* a = Anim()) a->CrossFadeInFixedTime("Attack", 0.1f);
}

void _AnimatorAnimal::AttackSound() {
    AudioManager::Instance()->PlayOneShotBattle(_nameSoundAttack, 1, 1);
}

void _AnimatorAnimal::SpawnVFX() {
    CameraHolder::Instance()->Shake(0.2f, Random::Range(0.1f, 0.3f), 10);
    // Without an attack point the hit appears at the animal's own position.
    const Vector3 at = _pointAttack ? _pointAttack->position() : transform().position();
    // No effect may come back; one that does is attached to the animal so that it moves with it.
    if (GameObject* hit = VFXManager::Instance()->PlayVFXHitMeleeBattle(0, at))
        hit->transform().SetParent(&transform());
}

// Events are matched by exact name, and other names are ignored.
void _AnimatorAnimal::OnAnimationEvent(const AnimationEvent& event) {
    if (event.functionName == "AttackSound")
        AttackSound();
    else if (event.functionName == "SpawnVFX")
        SpawnVFX();
}
