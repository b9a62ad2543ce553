/*
 * Grows an object from nothing when it is enabled and shrinks it again on request, by handing
 * scale changes to the shared tween runner or, without one, setting the final scale directly.
 */
#include "ui/Appearer.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "ui/Tweener.h"

using platform::Vector3;

namespace Brask {

void Appearer::OnEnable() {
    transform().SetLocalScale(Vector3::zero());
    if (appearAfter >= 0.0f)
        Invoke(
            "Show", [this] { Show(); }, appearAfter);
}

void Appearer::OnDisable() {
    // Drops a show or delayed hide that is still pending; a scale tween already handed to the
    // runner is not stopped here, and shown keeps its value.
    CancelInvoke("Show");
    CancelInvoke("Hide");
}

void Appearer::Show() {
    ScaleTo(1.0f, animStartButton);
    shown = true;
}

void Appearer::Hide() {
    ScaleTo(0.0f, animEndButton);
    shown = false;
}

void Appearer::HideWithDelay() {
    Invoke(
        "Hide", [this] { Hide(); }, hideDelay);
}

void Appearer::ScaleTo(float scale, TweenEasings::Easings easing) {
    const Vector3 target = Vector3::one() * scale;
    if (Tweener* runner = Tweener::Instance()) {
        runner->ScaleTo(&transform(), target, duration, 0.0f, TweenEasings::GetEasing(easing), -1,
                        true);
        return;
    }
    // Without a runner the object still ends where it should.
    platform::Debug::LogWarning("[Appearer] no tween runner in the scene");
    transform().SetLocalScale(target);
}

}  // namespace Brask
