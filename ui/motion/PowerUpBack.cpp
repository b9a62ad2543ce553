/*
 * Drives both spin and scale from one ratio, which a beat sets to 1 and each frame shrinks toward
 * 0.
 */
#include "ui/motion/PowerUpBack.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

using platform::Mathf;

void PowerUpBack::Start() {
    DefaultScale = transform().localScale().x;
}

void PowerUpBack::RotateBeat() {
    BeatEffectRatio = 1.0f;
}

void PowerUpBack::Update() {
    const float dt = platform::Time::deltaTime();
    // With DecaySpeed 2 and dt 0.1, a ratio of 1 becomes 0.8; the clamp stops a long frame from
    // overshooting past 0.
    BeatEffectRatio = Mathf::Lerp(BeatEffectRatio, 0.0f, Mathf::Clamp01(dt * DecaySpeed));
    transform().Rotate(platform::Vector3(0.0f, 0.0f, RotationSpeed * BeatEffectRatio * dt));
    const float s = (ScaleCurve.Evaluate(BeatEffectRatio) + 1.0f) * DefaultScale;
    transform().SetLocalScale({s, s, s});
}
