/*
 * Runs the scene at the finish: it places the two animals, brings in the cards, shows the animals
 * and plays the fight. Init must come first, because it sets the owner through which both cards
 * are reached and picks the animals. ShowCard stores the duel's outcome in isPlayerWin, which
 * IEAttack reads later to choose winner and loser.
 */
#include "minigames/runner/FinishLine.h"

#include "battle/VFXManager.h"
#include "minigames/runner/CardEvolution.h"
#include "minigames/runner/CardMinigameEvolution.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WorldTweens.h"
#include "platform/world/Camera.h"
#include "shell/AudioManager.h"

using namespace platform;

namespace {

// An index outside the list, such as the -1 an unset icon has, gives null, and the callers then
// skip that animal.
_AnimatorAnimal* AnimalAt(const std::vector<Ref<_AnimatorAnimal>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get()
                                                       : nullptr;
}

Vector3 EffectPosition(const std::vector<Ref<ParticleSystem>>& list, size_t i) {
    return i < list.size() && list[i] ? list[i]->transform().position() : Vector3::zero();
}

void PlayAt(const std::vector<Ref<ParticleSystem>>& list, size_t i) {
    if (i < list.size() && list[i]) list[i]->Play();
}

CardMinigameEvolution* Rival(const FinishLine& line) {
    return line.cardEvolution ? line.cardEvolution->enemyCardEvolution.get() : nullptr;
}

}  // namespace

// The owner is set and the animals chosen before Active(false), which needs them to find what to
// hide.
void FinishLine::Init(CardEvolution* owner, int pA, int pB) {
    cardEvolution = owner;
    InitAnimals(pA, pB);
    Active(false);
}

// The two indexes must differ: with equal ones both references name the same animal, and the
// rival's placement would override the player's.
void FinishLine::InitAnimals(int pA, int pB) {
    for (auto& animal : animatorAnimals)
        if (animal) animal->gameObject().SetActive(false);
    playerAnim = AnimalAt(animatorAnimals, pA);
    enemyAnim = AnimalAt(animatorAnimals, pB);
    if (playerAnim) {
        playerAnim->transform().SetLocalPosition(EffectPosition(vfxShowUp, 0) +
                                                 Vector3{0, 0.05f, 0});
        playerAnim->transform().SetLocalRotation(Quaternion::identity());
    }
    if (enemyAnim) {
        enemyAnim->transform().SetLocalPosition(EffectPosition(vfxShowUp, 1) +
                                                Vector3{0, 0.05f, 0});
        enemyAnim->transform().SetLocalRotation(Quaternion::Euler(0, 180, 0));
    }
}

void FinishLine::Active(bool isActive) {
    if (playerAnim) playerAnim->gameObject().SetActive(isActive);
    if (enemyAnim) enemyAnim->gameObject().SetActive(isActive);
    if (CardMinigameEvolution* rival = Rival(*this)) rival->gameObject().SetActive(isActive);
}

void FinishLine::ShowCard(bool playerWins, Action onCompleted) {
    isPlayerWin = playerWins;
    PlayAt(vfxConfetis, 0);
    PlayAt(vfxConfetis, 1);
    if (Camera* camera = Camera::main()) tweens::FieldOfView(*camera, 70, 0.5f);

    if (cardPlayer) {
        if (Transform* holder = cardPlayer->parent()) {
            // Takes the card off the rig, so the rig's movement no longer carries it. The local
            // position is set afterwards because it is relative to the new parent.
            holder->SetParent(&transform());
            holder->SetLocalPosition({0, 0, 0.15f});
            holder->SetRotation(Quaternion::Euler(90, 0, 0));
        }
        tweens::LocalRotateQuaternion(*cardPlayer, Quaternion::identity(), 0.5f).SetDelay(1);
        tweens::LocalMove(*cardPlayer, {0, 0, 0}, 0.5f).SetDelay(1);
    }

    CardMinigameEvolution* rival = Rival(*this);
    CardMinigameEvolution* player = cardEvolution ? cardEvolution->cardEvolution.get() : nullptr;
    // Puts the rival one step from the player: at player rarity 3 a win gives 2 and a loss 4. The
    // value is added, so this holds when the rival's rarity is still 0.
    if (rival && player) rival->AddRarity(player->rarityInit + (playerWins ? -1 : 1));

    Transform* rivalFace =
        rival && rival->transform().childCount() > 0 ? rival->transform().GetChild(0) : nullptr;
    if (!rivalFace) {
        // No face to bring in: the cards settle on the same beat.
        tweens::DelayedCall(1.5f, onCompleted, false).SetTarget(this);
        return;
    }
    // One second of delay plus half a second of movement matches the 1.5 of the branch above. The
    // callback hangs on just one of the two tweens, so it runs once.
    tweens::LocalRotateQuaternion(*rivalFace, Quaternion::identity(), 0.5f).SetDelay(1);
    tweens::LocalMove(*rivalFace, {0, 0, 0}, 0.5f).SetDelay(1).OnComplete(std::move(onCompleted));
}

void FinishLine::ShowUp() {
    Active(true);
    _AnimatorAnimal* animals[2] = {playerAnim.get(), enemyAnim.get()};
    for (size_t i = 0; i < 2; ++i) {
        _AnimatorAnimal* animal = animals[i];
        if (!animal) continue;
        Transform& t = animal->transform();
        // Read before the scale is zeroed, as the tween's target. One number serves all axes, so
        // the animals need a uniform scale, and a call during the growth would take the partial
        // size as the target.
        const float s = t.localScale().x;
        t.SetLocalScale({0, 0, 0});
        PlayAt(vfxShowUp, i);
        tweens::Scale(t, s, 0.5f).SetEase(Ease::Flash);
        animal->ShowUp();
    }
}

// The attack starts at 3 seconds, the outcome shows at 8.5 and the callback runs at 11.5; with
// ShowCard's 1.5 that makes the 13 of kFinishSeconds. The callback is taken by value so that it
// survives the waits inside the coroutine.
Routine FinishLine::IEAttack(Action onCompleted) {
    co_await WaitForSeconds{3};
    if (playerAnim) playerAnim->PlayAttack(0);
    if (enemyAnim) enemyAnim->PlayAttack(0);
    co_await WaitForSeconds{5.5f};
    _AnimatorAnimal* winner = isPlayerWin ? playerAnim.get() : enemyAnim.get();
    _AnimatorAnimal* loser = isPlayerWin ? enemyAnim.get() : playerAnim.get();
    if (winner) winner->ShowUp();
    AudioManager::Instance()->PlayOneShot(isPlayerWin ? "minigame_runner_finish" : "Game Over", 1,
                                          Random::Range(0.9f, 1.1f));
    if (loser) {
        // The explosion is parented to the finish line, not to the loser, which is deactivated
        // next and would hide it.
        if (GameObject* boom =
                VFXManager::Instance()->PlayVFXExplosionBattle(loser->transform().position()))
            boom->transform().SetParent(&transform());
        loser->gameObject().SetActive(false);
    }
    co_await WaitForSeconds{3};
    if (onCompleted) onCompleted();
}
