#pragma once

#include "minigames/BaseCard.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class MemorizeCardController;

// A memory card: dealt face up to its grid place, turned face down, turned up by a tap; a
// failed pair shakes and turns back, a found pair flies together and vanishes.
class CardMemorize : public BaseCard {
public:
    float startMoveDuration = 1;
    Ease easeStartMove = Ease::Linear;
    float delayFlip = 2;
    float flipDuration = 1;
    Ease easeFlip = Ease::Linear;
    float upCard = 2;
    Ease easeUp = Ease::Linear;
    float shakeDuration = 0.5f;
    Ease easeShake = Ease::Linear;
    float doneDuration = 0.5f;  // units per second
    Ease easeDone = Ease::Linear;
    float delayDone = 0.25f;
    float upDuration = 0;
    platform::Ref<MemorizeCardController> memController;

    float FlipDuration() const { return flipDuration; }
    float DelayFlip() const { return delayFlip; }
    float StartMoveDuration() const { return startMoveDuration; }
    void InitController(MemorizeCardController* controller) { memController = controller; }

    // Moves to targetMove, turns face down after the look, then calls cb (tappable from then).
    void InitCard(const ::CardData& cardData, Vector3 targetMove = {0, 0, 0},
                  Action cb = nullptr) override;
    // 0 turns the face up, 180 face down.
    void FlipCard(float angle);
    void OnActionFail();
    void OnFail() { OnActionFail(); }
    void OnDone(Vector3 targetMove, bool active);
    void ActionDone(Vector3 targetMove, bool active);
    // Face up: last turned to 0, not yet turned back.
    bool FaceUp() const { return faceUp_; }

private:
    platform::Routine Arrive(Action cb);
    platform::Routine Done(Vector3 targetMove, bool active);

    bool faceUp_ = true;
};
