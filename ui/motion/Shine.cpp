/*
 * Runs one coroutine that advances shinePositon frame by frame. Starting again replaces the
 * running sequence, so two never write the position at once.
 */
#include "ui/motion/Shine.h"

#include "platform/core/Time.h"

void Shine::Start() {
    StartShine(0.0f);
}

float Shine::ShineCurve(float p) {
    return p * p * p * (p * (6.0f * p - 15.0f) + 10.0f);
}

void Shine::StartShine(float delay) {
    StopShine();
    shineRoutine = StartCoroutine(ShineSequence(delay));
}

void Shine::StopShine() {
    if (shineRoutine) StopCoroutine(shineRoutine);
    shineRoutine = {};
}

platform::Routine Shine::ShineSequence(float delay) {
    co_await platform::WaitForSeconds{delay};
    // Must come before the division by shineSpeed below.
    if (shineSpeed <= 0.0f) co_return;
    int count = loop ? 1 : shineRepeats;
    if (count <= 0) co_return;
    do {
        co_await platform::WaitForSeconds{shineWaitTime};
        // Looping holds the count at 1, so the outer loop never ends by itself.
        count = loop ? 1 : count - 1;
        const float start = platform::Time::time();
        // At shineSpeed 2 a pass lasts 0.5 seconds.
        while (platform::Time::time() < start + 1.0f / shineSpeed) {
            shinePositon = ShineCurve((platform::Time::time() - start) * shineSpeed);
            co_await platform::WaitForEndOfFrame{};
        }
    } while (count > 0);
}
