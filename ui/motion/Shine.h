#pragma once

#include "platform/core/Object.h"

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/world/Material.h"

// A shine-position timer: passes that run shinePositon from 0 toward 1 on a smootherstep,
// each after a wait, a set number of times or forever.
class Shine : public platform::Behaviour {
public:
    platform::Ref<platform::Material> spriteMaterial;  // not written by the timer
    float shinePositon = 0.0f;
    platform::Coroutine shineRoutine;
    float shineSpeed = 0.0f;  // passes per second; 0 or less: no passes
    bool loop = false;
    int shineRepeats = 0;
    float shineWaitTime = 0.0f;

    void Start() override;

    // Restarts the sequence after delay seconds.
    void StartShine(float delay);
    void StopShine();
    // p^3 (p (6p - 15) + 10).
    static float ShineCurve(float lerpProgress);

private:
    platform::Routine ShineSequence(float delay);
};
