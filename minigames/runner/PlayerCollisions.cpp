/*
 * Turns each trigger contact into a level change, an effect or the start of the duel, chosen by
 * the tag of the object met. The level itself belongs to the card: its AddLevel and DeeLevel
 * return a code, and 1 makes the model flip. On a gain, any other code plays the star sound
 * instead.
 */
#include "minigames/runner/PlayerCollisions.h"

#include "minigames/GameCollectionManager.h"
#include "minigames/runner/CardEvolution.h"
#include "minigames/runner/CardMinigameEvolution.h"
#include "minigames/runner/Gate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManager.h"

using namespace platform;

namespace {

void Sound(const char* name) {
    AudioManager::Instance()->PlayOneShot(name, 1, 1);
}

}  // namespace

void PlayerCollisions::Flip() {
    if (playerAnim) playerAnim->CrossFadeInFixedTime("Flip_Card", 0.1f);
}

void PlayerCollisions::OnTriggerEnter(Collider& other) {
    // Done before the tag is looked at, so one object cannot score twice, and objects with other
    // tags lose their collider too.
    other.SetEnabled(false);
    CardMinigameEvolution* card = cardEvolution.get();
    GameObject& object = other.gameObject();
    if (object.CompareTag("Size")) {
        if (!card) return;
        if (card->AddLevel(1) == 1) {
            if (vfxUp) vfxUp->Play();
            Flip();
        } else {
            Sound("minigame_runner_receive_star");
        }
        // The shrink lasts 0.35 s, and the pickup may be gone by its end, so the callback tests a
        // reference.
        Ref<GameObject> pickup = &object;
        tweens::Scale(object.transform(), 0.0f, 0.35f)
            .SetEase(Ease::OutBounce)
            .OnComplete([pickup] {
                if (pickup) Destroy(pickup.get());
            });
    } else if (object.CompareTag("Gate")) {
        // The tagged collider may sit on a child of the gate, hence the search through the
        // parents.
        Gate* gate = object.GetComponentInParent<Gate>();
        if (!gate || !card) return;
        switch (gate->gateOperation) {
            case OperationType::difference:
                if (vfxDown) vfxDown->Play();
                Sound("minigame_runner_blue_fence");
                // DeeLevel takes a negative amount: a gate of value 2 passes -2.
                if (card->DeeLevel(-gate->value) == 1) Flip();
                break;
            case OperationType::addition:
                if (vfxUp) vfxUp->Play();
                if (card->AddLevel(gate->value) == 1)
                    Flip();
                else
                    Sound("minigame_runner_receive_star");
                break;
            case OperationType::multiplication:
            case OperationType::division:
                break;
        }
        // Reached for all four operations, so gates without an effect vanish as well. It comes
        // last because the gate's value is read above.
        gate->ExecuteOperation();
    } else if (object.CompareTag("Saw") || object.CompareTag("Obstacle")) {
        if (!card) return;
        Sound("minigame_runner_red_fence");
        if (card->DeeLevel(-5) == 1) Flip();
    } else if (object.CompareTag("Finish")) {
        if (auto* round =
                dynamic_cast<CardEvolution*>(GameCollectionManager::Instance()->currentGame.get()))
            round->SpawnPvp();
    }
}
