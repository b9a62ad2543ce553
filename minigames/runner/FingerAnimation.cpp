/*
 * Moves the hint hand along x toward one of two destinations; a finished leg flips the side and
 * starts the next. Disabling kills the tween, and enabling resumes toward the same side.
 */
#include "minigames/runner/FingerAnimation.h"

#include "platform/math/Vector2.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void FingerAnimation::Awake() {
    rect = AsRect(gameObject());
}

void FingerAnimation::OnEnable() {
    MoveToDestination();
}

void FingerAnimation::OnDisable() {
    tween.Kill();
}

void FingerAnimation::MoveToDestination() {
    tween.Kill();
    if (destinations.size() < 2 || speed <= 0) return;
    RectTransform* target = destinations[movingLeft ? 1 : 0].get();
    if (!target) return;
    const Vector3 from = transform().position(), to = target->position();
    // Sets the duration: 500 units at speed 600 take about 0.83 seconds.
    const float distance = Vector2(to.x - from.x, to.y - from.y).magnitude();
    if (distance <= 1e-4f) return;  // nowhere to swipe to
    // Becomes null if the component is destroyed, which ends the chain.
    Ref<FingerAnimation> self = this;
    tween = tweens::MoveX(transform(), to.x, distance / speed)
                .SetEase(Ease::OutSine)
                .OnComplete([self] {
                    if (!self) return;
                    self->movingLeft = !self->movingLeft;
                    self->MoveToDestination();
                });
}
