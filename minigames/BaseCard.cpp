/*
 * Binds a card's record to its meshes, switches its physics between held, dropped and parked, and
 * starts its tweens. Each TW_ method builds one kind of tween and passes it to Finish, which adds
 * what they share: easing, delay, the card as id and the completion callback. That id is what lets
 * StopTween find them again. The meshes, body and collider are tested before use, so a card may
 * lack some of them.
 */
#include "minigames/BaseCard.h"

#include "framework/common/Extensions.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/Tweens.h"

using namespace platform;

// The record is copied first and the textures are taken from that copy. A missing mesh sets its
// material to null, which also drops one left from an earlier call, and SetTexture then skips it.
void BaseCard::InitCard(const ::CardData& cardData, Vector3 /*targetMove*/, Action /*cb*/) {
    cardData_ = cardData;
    matForward = meshForward ? meshForward->material() : nullptr;
    matBackward = meshBackward ? meshBackward->material() : nullptr;
    matOutLine = meshOutLine ? meshOutLine->material() : nullptr;
    // Switches off the back mesh's whole object, and no method of this class switches it on again.
    if (meshBackward) meshBackward->gameObject().SetActive(false);
    SetTexture(matForward.get(), "_MainTex", cardData_.textureForward.get());
    SetTexture(matOutLine.get(), "_Fontcard", cardData_.textureOutlineForward.get());
}

// Makes the card solid and hands it to the physics. The collider is set first, so the body already
// collides when it starts to move.
void BaseCard::OnReleaseGround() {
    if (collider) collider->SetIsTrigger(false);
    if (rigidbody) rigidbody->SetIsKinematic(false);
}

// Only the material is tested; a null texture is passed on to it.
void BaseCard::SetTexture(Material* mat, const std::string& property, Texture* texture) {
    if (mat) mat->SetTexture(property, texture);
}

void BaseCard::Show() {
    gameObject().SetActive(true);
}

void BaseCard::Hide() {
    gameObject().SetActive(false);
}

void BaseCard::SetLayer(const std::string& layer) {
    Extensions::SetLayer(gameObject(), layer);
}

// A kinematic body is not moved by forces, so the card follows whatever holds it, while its
// collider stays solid.
void BaseCard::OnHoldCard() {
    if (rigidbody) rigidbody->SetIsKinematic(true);
    if (collider) collider->SetIsTrigger(false);
}

// Changes only the collider. After OnHoldCard the body is still kinematic, so the card stays in
// place and others can pass through it until OnReleaseGround.
void BaseCard::OnReleaseHolder() {
    if (collider) collider->SetIsTrigger(true);
}

// The callback is taken by value because the coroutine must still own it after the wait. This is
// no tween, so StopTween does not cancel it.
Routine BaseCard::IE_DelayAction(float delay, Action cb) {
    co_await WaitForSeconds{delay};
    if (cb) cb();
}

void BaseCard::StopTween(const Object* target) {
    tweens::Kill(target ? target : this, false);
}

// An empty callback is not attached. A tween killed by StopTween does not complete, so cb must not
// be the sole place for cleanup that has to happen.
Tween BaseCard::Finish(Tween tween, Ease ease, float delay, Action cb) {
    tween.SetEase(ease).SetDelay(delay).SetId(TweenId::Of(*this));
    if (cb) tween.OnComplete(std::move(cb));
    return tween;
}

// With isSpeedBase, duration is a speed in units per second: a move of 6 units with duration 3
// takes 2 seconds instead of 3.
Tween BaseCard::TW_LocalMove(Vector3 targetMove, float duration, Ease easeMove, bool isSpeedBase,
                             float delay, Action cb) {
    Tween t = tweens::LocalMove(transform(), targetMove, duration);
    t.SetSpeedBased(isSpeedBase);
    return Finish(t, easeMove, delay, std::move(cb));
}

Tween BaseCard::TW_Move(Vector3 targetMove, float duration, Ease easeMove, bool isSpeedBase,
                        float delay, Action cb) {
    Tween t = tweens::Move(transform(), targetMove, duration);
    t.SetSpeedBased(isSpeedBase);
    return Finish(t, easeMove, delay, std::move(cb));
}

Tween BaseCard::TW_LocalMoveY(float targetUp, float duration, Ease easeMoveUp, float delay,
                              Action cb, Action cbStep) {
    Tween t = tweens::LocalMoveY(transform(), targetUp, duration);
    // Attached here because Finish handles only the final callback. In a looped tween cbStep can
    // run many times, cb once at the end.
    if (cbStep) t.OnStepComplete(std::move(cbStep));
    return Finish(t, easeMoveUp, delay, std::move(cb));
}

Tween BaseCard::TW_LocalRotateQuaternion(Quaternion qua, float duration, Ease easeRotate,
                                         float delay, Action cb) {
    return Finish(tweens::LocalRotateQuaternion(transform(), qua, duration), easeRotate, delay,
                  std::move(cb));
}

Tween BaseCard::TW_ShakeRotate(float duration, Vector3 strength, Ease easeShake, float delay,
                               Action cb) {
    // The character of the shake is fixed here, fading out towards its end; callers choose just
    // its length, strength, easing and delay.
    ShakeOptions options;
    options.vibrato = 10;
    options.randomness = 90;
    options.fadeOut = true;
    options.mode = ShakeRandomness::Harmonic;
    return Finish(tweens::ShakeRotation(transform(), duration, strength, options), easeShake, delay,
                  std::move(cb));
}

// Turns the local rotation despite its name, so under a turned parent the target is relative to
// that parent. It takes angles as a vector, where TW_LocalRotateQuaternion takes a quaternion.
Tween BaseCard::TW_Rotate(Vector3 target, float duration, Ease easeRotate, float delay, Action cb) {
    return Finish(tweens::LocalRotate(transform(), target, duration, RotateMode::Fast), easeRotate,
                  delay, std::move(cb));
}

Tween BaseCard::TW_Scale(Vector3 scale, float duration, Ease easeScale, float delay, Action cb) {
    return Finish(tweens::Scale(transform(), scale, duration), easeScale, delay, std::move(cb));
}

Tween BaseCard::TW_Jump(Vector3 targetJump, float jumpPower, int numJump, float duration,
                        Ease easeJump, float delay, Action cb) {
    return Finish(tweens::Jump(transform(), targetJump, jumpPower, numJump, duration), easeJump,
                  delay, std::move(cb));
}

// The target is in the parent's space, whereas TW_Jump takes a world position; the two agree only
// when the parent does not shift, turn or scale its children.
Tween BaseCard::TW_LocalJump(Vector3 targetJump, float jumpPower, int numJump, float duration,
                             Ease easeJump, float delay, Action cb) {
    return Finish(tweens::LocalJump(transform(), targetJump, jumpPower, numJump, duration),
                  easeJump, delay, std::move(cb));
}
