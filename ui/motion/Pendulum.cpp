/*
 * Sets the local Z rotation each frame from the global clock, with an optional phase offset drawn
 * once in Awake.
 */
#include "ui/motion/Pendulum.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void Pendulum::Awake() {
    if (randomStart) random = platform::Random::Range(0.0f, 1.0f);
}

void Pendulum::Update() {
    const float t = platform::Time::time();
    transform().SetLocalRotation(
        platform::Quaternion::Euler(0.0f, 0.0f, limit * std::sin(t + random * speed)));
}
