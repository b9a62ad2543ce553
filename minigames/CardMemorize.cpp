/*
 * Plays a memory card's moves as timed tweens and coroutines. InitCard deals the card and hands
 * its callback to Arrive, which ends in the first FlipCard; a failed pair comes back through
 * FlipCard, while a found one goes through Done to ActionDone. The waits must match the tween
 * durations, since they alone keep the steps in order.
 */
#include "minigames/CardMemorize.h"

#include "minigames/MemorizeCardController.h"
#include "platform/core/GameObject.h"

using namespace platform;

void CardMemorize::InitCard(const ::CardData& cardData, Vector3 targetMove, Action cb) {
    BaseCard::InitCard(cardData, targetMove, cb);
    // Half a flip each for rise and fall, so both together last as long as the turn.
    upDuration = flipDuration * 0.5f;
    faceUp_ = true;
    TW_LocalMove(targetMove, startMoveDuration, easeStartMove);
    StartCoroutine(Arrive(std::move(cb)));
}

Routine CardMemorize::Arrive(Action cb) {
    co_await WaitForSeconds{startMoveDuration * 0.2};
    if (memController) memController->PlayEffect(memController->sfxCardShow.get());
    // With the defaults the sound comes at 0.2 s, the flip at 3 s and the callback at 4 s.
    co_await WaitForSeconds{startMoveDuration * 0.8 + delayFlip};
    FlipCard(180);
    co_await WaitForSeconds{flipDuration};
    if (cb) cb();
}

void CardMemorize::FlipCard(float angle) {
    faceUp_ = angle == 0;
    if (memController) memController->PlayEffect(memController->sfxFlipCard.get());
    TW_LocalMoveY(upCard, upDuration, easeUp);
    TW_Rotate({0, 0, angle}, flipDuration, easeFlip);
    TW_LocalMoveY(0, upDuration, easeUp, upDuration);
}

void CardMemorize::OnActionFail() {
    TW_ShakeRotate(shakeDuration, {0, 15, 0}, easeShake);
    Ref<CardMemorize> self = this;
    StartCoroutine(IE_DelayAction(shakeDuration, [self] {
        if (!self) return;
        self->SetLayer("Card");
        self->FlipCard(180);
    }));
}

void CardMemorize::OnDone(Vector3 targetMove, bool active) {
    StartCoroutine(Done(targetMove, active));
}

Routine CardMemorize::Done(Vector3 targetMove, bool active) {
    co_await WaitForSeconds{delayDone};
    TW_Scale({1.15f, 1.15f, 1.15f}, 0.15f, Ease::Linear);
    TW_Scale({1, 1, 1}, 0.15f, Ease::Linear, 0.15f);
    Ref<CardMemorize> self = this;
    TW_LocalMove(targetMove, doneDuration, easeDone, true, 0.3f, [self, targetMove, active] {
        if (self) self->ActionDone(targetMove, active);
    });
}

void CardMemorize::ActionDone(Vector3 /*targetMove*/, bool active) {
    gameObject().SetActive(active);
    // An inactive card stops here, so sound, particles and shrinking belong to the card that stays
    // active.
    if (!active) return;
    if (memController) memController->PlayEffect(memController->sfxPairSuccess.get());
    if (VFXDone) VFXDone->Play();
    TW_Scale({0, 0, 0}, 0.25f, Ease::Linear);
}
