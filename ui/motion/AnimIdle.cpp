/*
 * Update eases the position and turns the object each frame, while ChangeTarget reschedules itself
 * to flip both goals; Action switches the pair on or off.
 */
#include "ui/motion/AnimIdle.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

using platform::Vector3;

void AnimIdle::Update() {
    const float dt = platform::Time::deltaTime();
    // Frame time as the factor covers that share of the remaining distance, about 1.7% at 60
    // frames per second, so the motion slows near the target.
    transform().SetLocalPosition(Vector3::Lerp(transform().localPosition(), posTarget, dt));
    Vector3 euler = transform().localEulerAngles();
    euler.y += dt * static_cast<float>(rotTarget);
    transform().SetLocalEulerAngles(euler);
}

void AnimIdle::Action(bool isChangeTarget) {
    if (isChangeTarget) {
        SetEnabled(true);
        ChangeTarget();
    } else {
        SetEnabled(false);
        CancelInvoke("ChangeTarget");
    }
}

void AnimIdle::ChangeTarget() {
    // The initial height of 0 is not negative, so the first flip goes to -0.4.
    posTarget = posTarget.y < 0.0f ? Vector3(0.0f, 0.4f, 0.0f) : Vector3(0.0f, -0.4f, 0.0f);
    rotTarget = -rotTarget;
    Invoke(
        "ChangeTarget", [this] { ChangeTarget(); }, 2.0f);
}
