/*
 * Moves one puzzle piece with physics impulses and tweens. InitCard resets it for a deal, the two
 * release methods detach it from its slot, and CombineAnim and JumpAnim carry it to a position
 * through the tween handles they share.
 */
#include "minigames/picture/CardCombine.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/world/Rigidbody.h"

using namespace platform;

void CardCombine::InitCard(const ::CardData& cardData, Vector3 targetMove, Action cb) {
    // The base gets no callback; cb runs last, once texture, slot and physics are set.
    BaseCard::InitCard(cardData, targetMove, nullptr);
    SetTexture(matBackward.get(), "_MainTex", CardData().textureForward.get());
    if (meshBackward) meshBackward->gameObject().SetActive(true);
    OnSlot = -1;
    if (rigidbody) rigidbody->SetIsKinematic(false);
    if (collider) collider->SetIsTrigger(false);
    if (cb) cb();
}

void CardCombine::SetColorBoder(Texture* texture) {
    SetTexture(matOutLine.get(), "_backcard", texture);
    SetTexture(matOutLine.get(), "_Fontcard", texture);
}

void CardCombine::OnReleaseCard(Vector3 /*target*/) {
    const Vector3 impulse = Vector3::forward() * forceRelease +
                            Vector3::right() * static_cast<float>(Random::Range(-15, 15)) +
                            Vector3::up() * Random::Range(0.0f, forceRelease / 3);
    if (rigidbody) rigidbody->AddForce(impulse, ForceMode::Impulse);
    TW_LocalRotateQuaternion(Quaternion::AngleAxis(360 * Random::Range(0.0f, 1.0f), Vector3::up()),
                             0.15f, Ease::Linear);
    OnSlot = -1;
}

void CardCombine::OnReleaseGround() {
    BaseCard::OnReleaseGround();
    OnSlot = -1;
}

void CardCombine::CombineAnim(Vector3 targetMove, Action cb) {
    // Jump and slide both drive the position, so the jump ends first.
    sq_jump.Kill();
    sq_jump = Tween{};
    tw_combine = TW_Move(targetMove, combineDuration, easeCombine, false, 0, std::move(cb));
}

void CardCombine::JumpAnim(Vector3 targetMove, Action cb) {
    if (tw_combine.valid()) {
        transform().SetPosition(targetMove);
        return;
    }
    sq_jump = TW_Jump(targetMove, jumpPower, 1, jumpDuration, easeJump, 0, std::move(cb));
}

void CardCombine::OnCompleteCardAnim(float scaleOut, float scaleIn, float delayFade) {
    // The delays chain the steps: with delayFade 0.75 they start at 0, 0.15 and 1.05 s, and the
    // piece is gone at 1.2 s.
    TW_Scale(Vector3::one() * scaleOut, 0.15f, Ease::Linear);
    TW_Scale(Vector3::one() * scaleIn, 0.15f, Ease::Linear, 0.15f);
    TW_Scale(Vector3::zero(), 0.15f, Ease::Linear, 0.3f + delayFade);
}
