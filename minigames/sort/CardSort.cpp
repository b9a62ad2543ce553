/*
 * Gives a sort card its look, its place in the stack and its motions. Slot positions are local
 * heights computed from the card's index and spacing, so both must be set before CardUp or
 * CardDown. The motions mostly hand the card's own jump settings to the base class, and sounds go
 * through the controller.
 */
#include "minigames/sort/CardSort.h"

#include "minigames/sort/SortCardController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

using namespace platform;

void CardSort::InitCard(const ::CardData& cardData, Vector3 targetMove, Action cb) {
    BaseCard::InitCard(cardData, targetMove, cb);
    SetTexture(matBackward.get(), "_MainTex", cardData.textureForward.get());
    if (meshBackward) meshBackward->gameObject().SetActive(true);
}

void CardSort::SetColorBoder(Texture* texture) {
    SetTexture(matOutLine.get(), "_backcard", texture);
    SetTexture(matOutLine.get(), "_Fontcard", texture);
}

void CardSort::CardUp() {
    // With spacing 0.1, index 3 and distanceUp 2.5, the card floats at 0.3 + 2.5 = 2.8.
    transform().SetLocalPosition(Vector3::up() *
                                 (cardSpacing * static_cast<float>(indexInHolder) + distanceUp));
    SetLayer("Default");
}

void CardSort::CardDown() {
    transform().SetLocalPosition(Vector3::up() * (cardSpacing * static_cast<float>(indexInHolder)));
    // The controller's tap ray tests this layer, so a card left on "Default" would not be hit.
    SetLayer("Card");
}

void CardSort::TW_LocalJump(Vector3 targetPos, float delay, Action cb) {
    BaseCard::TW_LocalJump(targetPos, jumpPower, numJump, jumpDuration, easeJump, delay,
                           std::move(cb));
    Ref<SortCardController> controller = sortController;
    // Counted from the call, so the jump's own delay is added: a delay of 0.2 sounds at 0.3 s.
    StartCoroutine(IE_DelayAction(delay + 0.1f, [controller] {
        if (controller) controller->PlayEffect(controller->sfxTranferCard.get());
    }));
}

void CardSort::OnCompleteCard() {
    if (VFXDone) {
        // Placed under the card's parent, not the card, so that hiding the card does not hide the
        // burst.
        GameObject* burst = Instantiate(VFXDone->gameObject(), transform().parent(), false);
        burst->transform().SetLocalPosition(transform().localPosition());
        if (auto* effect = burst->GetComponent<ParticleSystem>()) {
            // The burst removes itself when it stops, as nothing here keeps a reference to it.
            effect->stopAction = ParticleSystemStopAction::Destroy;
            effect->Play();
        }
    }
    StartCoroutine(BreakAway());
}

Routine CardSort::BreakAway() {
    co_await WaitForSeconds{0.1};
    if (sortController) sortController->PlayEffect(sortController->sfxBreakCard.get());
    Hide();
}

void CardSort::TW_LocalMove(Vector3 target, float duration) {
    BaseCard::TW_LocalMove(target, duration, Ease::Linear);
}

void CardSort::TW_MoveUp(float endValue, float duration, float delay, int loopCount) {
    TW_LocalMoveY(endValue, duration, Ease::Linear, delay)
        .SetLoops(loopCount, LoopType::Incremental);
}

void CardSort::TW_Rotate(Vector3 endValue, Ease ease, float delay, int loopCount) {
    // A count of 0 or less becomes one loop, which also avoids a division by zero. With
    // jumpDuration 0.25, two loops take 0.125 s each.
    const int loops = loopCount > 0 ? loopCount : 1;
    Ref<CardSort> self = this;
    // Incremental loops add up their turns; the reset clears the sum so the next rotation starts
    // from zero.
    BaseCard::TW_Rotate(endValue, jumpDuration / static_cast<float>(loops), ease, delay, [self] {
        if (self) self->transform().SetLocalRotation(Quaternion::identity());
    }).SetLoops(loops, LoopType::Incremental);
}

void CardSort::TW_Scale(Vector3 scale, float duration, Ease easeScale, float delay) {
    BaseCard::TW_Scale(scale, duration, easeScale, delay);
}
