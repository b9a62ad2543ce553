/*
 * Counts down a delay set on each enable, then rewrites the scale every frame from a stored base
 * and the global clock.
 */
#include "ui/motion/Pulsate.h"

#include "platform/core/GameObject.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void Pulsate::OnEnable() {
    appearer = GetComponent<Brask::Appearer>();
    if (appearer) {
        // A delay of 0.5, duration of 0.3 and appearAfter of 0.2 wait 1 second.
        currentDelay = delay + appearer->duration + appearer->appearAfter;
        originalScale = platform::Vector3::one();
    } else {
        currentDelay = delay;
        originalScale = transform().localScale();
    }
}

void Pulsate::Update() {
    if (currentDelay > 0.0f) {
        currentDelay -= platform::Time::deltaTime();
        return;
    }
    float s = amount * std::sin(platform::Time::time() * speed);
    // Folds the negative half of the sine upward.
    if (oneSided) s = std::fabs(s);
    transform().SetLocalScale(originalScale + ratio * s);
}
