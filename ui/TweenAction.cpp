/*
 * Advances a single tween record. The runner calls Process once a frame, which does nothing until
 * a capture routine has waited out the delay, read the start value and set hasBeenInit. From then
 * on progress accumulates in tweenPos, DoEase bends it, and the Lerp overload for the value's type
 * blends start and target. customEasing steers two things at once: which curve is used and whether
 * the blend is clamped.
 */
#include "ui/TweenAction.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "ui/Tweener.h"

using platform::Color;
using platform::Quaternion;
using platform::Vector3;

namespace Brask {

bool TweenAction::Process() {
    // sprite and uiImage do not count here, so a colour tween stays alive through theObject, which
    // ColorTo sets to the sprite's transform.
    if (!theObject && !body) return true;
    // Leaving before tweenPos grows keeps the delay from counting as progress.
    if (!hasBeenInit) return false;

    // Progress is a fraction of the duration: with 0.5 s, a frame of 0.1 s adds 0.2.
    if (tweenDuration > 0.0f)
        tweenPos += platform::Time::deltaTime() / tweenDuration;
    else
        tweenPos = 1.0f;  // no duration: straight to the end
    const float e = DoEase();

    switch (type) {
        case Type::Position:
            if (theObject) theObject->SetPosition(Lerp(startPos, targetPos, e));
            break;
        case Type::BodyPosition:
            if (body) {
                const Vector3 p = Lerp(startPos, targetPos, e);
                // The body moves in 2D, so the blended z is dropped.
                body->MovePosition({p.x, p.y});
            }
            break;
        case Type::BodyRotation:
            if (body) body->MoveRotation(Lerp(startRot, targetRot, e));
            break;
        case Type::LocalPosition:
            if (theObject) theObject->SetLocalPosition(Lerp(startPos, targetPos, e));
            break;
        case Type::Rotation:
            if (theObject) theObject->SetRotation(Lerp(startRot, targetRot, e));
            break;
        case Type::Scale:
            // Scales travel in startPos and targetPos; there are no separate scale fields.
            if (theObject) theObject->SetLocalScale(Lerp(startPos, targetPos, e));
            break;
        case Type::Color:
            if (sprite) sprite->color = Lerp(startColor, targetColor, e);
            if (uiImage) uiImage->SetColor(Lerp(startColor, targetColor, e));
            break;
    }
    // Decided after the value was written, so the last frame still reaches the target object
    // before the runner drops the record.
    return tweenPos >= 1.0f;
}

float TweenAction::DoEase() const {
    // A negative customEasing means easeFunction drives the tween; 0 or more is an index into the
    // runner's customEasings.
    if (customEasing < 0) return easeFunction ? easeFunction(tweenPos) : tweenPos;
    Tweener* runner = Tweener::Instance();
    // An index outside the runner's curves runs linear.
    if (!runner || customEasing >= static_cast<int>(runner->customEasings.size())) return tweenPos;
    return runner->customEasings[static_cast<size_t>(customEasing)].Evaluate(tweenPos);
}

Vector3 TweenAction::Lerp(Vector3 start, Vector3 end, float time) const {
    // BackEaseOut(0.5) is 1.375; clamped, a move from 0 to 10 gives 10 there, while an authored
    // curve returning 1.375 would give 13.75.
    if (customEasing < 0) time = platform::Mathf::Clamp01(time);
    return {start.x + (end.x - start.x) * time, start.y + (end.y - start.y) * time,
            start.z + (end.z - start.z) * time};
}

Quaternion TweenAction::Lerp(Quaternion start, Quaternion end, float time) const {
    return customEasing < 0 ? Quaternion::Lerp(start, end, time)
                            : Quaternion::LerpUnclamped(start, end, time);
}

Color TweenAction::Lerp(Color start, Color end, float time) const {
    if (customEasing < 0) time = platform::Mathf::Clamp01(time);
    return {start.r + (end.r - start.r) * time, start.g + (end.g - start.g) * time,
            start.b + (end.b - start.b) * time, start.a + (end.a - start.a) * time};
}

// self is taken by value, so the suspended routine owns a share of the record even after the
// runner has erased it.
platform::Routine TweenAction::CaptureAfterDelay(std::shared_ptr<TweenAction> self, Capture take) {
    co_await platform::WaitForSeconds{self->tweenDelay};
    // While the runner's object is inactive the capture waits.
    while (Tweener* runner = Tweener::Instance()) {
        // With no runner registered the loop condition fails instead, and the capture goes ahead.
        if (runner->gameObject().activeInHierarchy()) break;
        co_await platform::NextFrame{};
    }
    // No co_await separates the flag from the capture, so Process does not meet a started tween
    // that lacks its start value.
    self->hasBeenInit = true;
    ((*self).*take)();
}

platform::Routine TweenAction::SetStartPos() {
    // shared_from_this needs a record already held by a shared pointer, as Make creates it;
    // otherwise it throws.
    return CaptureAfterDelay(shared_from_this(), &TweenAction::TakeStartPos);
}
platform::Routine TweenAction::SetStartLocalPos() {
    return CaptureAfterDelay(shared_from_this(), &TweenAction::TakeStartLocalPos);
}
platform::Routine TweenAction::SetStartRot() {
    return CaptureAfterDelay(shared_from_this(), &TweenAction::TakeStartRot);
}
platform::Routine TweenAction::SetStartScale() {
    return CaptureAfterDelay(shared_from_this(), &TweenAction::TakeStartScale);
}
platform::Routine TweenAction::SetStartColor() {
    return CaptureAfterDelay(shared_from_this(), &TweenAction::TakeStartColor);
}
platform::Routine TweenAction::SetBodyStartPos() {
    return CaptureAfterDelay(shared_from_this(), &TweenAction::TakeBodyStartPos);
}
platform::Routine TweenAction::SetBodyStartRot() {
    return CaptureAfterDelay(shared_from_this(), &TweenAction::TakeBodyStartRot);
}

void TweenAction::TakeStartPos() {
    if (theObject) startPos = theObject->position();
}
void TweenAction::TakeStartLocalPos() {
    if (theObject) startPos = theObject->localPosition();
}
void TweenAction::TakeStartRot() {
    if (theObject) startRot = theObject->rotation();
}
void TweenAction::TakeStartScale() {
    if (theObject) startPos = theObject->localScale();
}
void TweenAction::TakeStartColor() {
    if (sprite) startColor = sprite->color;
    // Written last, so the image's colour wins when both targets are set.
    if (uiImage) startColor = uiImage->color();
}
void TweenAction::TakeBodyStartPos() {
    if (!body) return;
    const platform::Vector2 p = body->position();
    startPos = {p.x, p.y, 0.0f};
}
void TweenAction::TakeBodyStartRot() {
    // Taken from the body's transform as a quaternion, the form that targetRot has too.
    if (body) startRot = body->transform().rotation();
}

}  // namespace Brask
