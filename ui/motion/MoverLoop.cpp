/*
 * Swings the object along direction, around the position stored in Start, by a sine of global
 * time. With randomEnable the motion first waits a random time of up to 1 s.
 */
#include "ui/motion/MoverLoop.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

void MoverLoop::Start() {
    originalPosition = transform().localPosition();
    randomEnableTimeMax = platform::Random::Range(0.0f, 1.0f);
}

void MoverLoop::Update() {
    if (randomEnable) {
        randomEnableTime += platform::Time::deltaTime();
        if (randomEnableTime < randomEnableTimeMax) return;
    }
    Move();
}

void MoverLoop::Move() {
    // offset counts half periods: 1 adds PI and so flips the sign of the sine.
    float s = std::sin(platform::Time::time() * speed + offset * platform::Mathf::PI);
    if (noNegatives) s = std::fabs(s);
    transform().SetLocalPosition(originalPosition + direction * s);
}
