#pragma once

#include "platform/core/Component.h"
#include "platform/math/AnimationCurve.h"

// A beat-driven spin and pulse: RotateBeat kicks the effect to 1, after which it decays
// exponentially, spinning the object about Z and scaling it by the curve.
class PowerUpBack : public platform::Behaviour {
public:
    float RotationSpeed = 4.0f;
    float DecaySpeed = 2.0f;
    platform::AnimationCurve ScaleCurve;
    float DefaultScale = 0.0f;
    float rotSpeed = 0.0f;  // never read
    float BeatEffectRatio = 0.0f;

    void Start() override;
    void Update() override;
    void RotateBeat();
};
