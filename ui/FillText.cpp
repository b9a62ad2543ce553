/*
 * Runs a number count as a coroutine: it waits, fires onStartFill, rewrites the label frame by
 * frame and sets the exact target before calling the completion callback. CountText supplies the
 * rounded integers on the way, TargetText the last value. The duration is a member shared by the
 * running counts, whereas label, range and callback belong to each coroutine.
 */
#include "ui/FillText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "ui/Tweener.h"

using platform::Vector3;

namespace Brask {

void FillText::FillFloatText(platform::Text* textFill, float current, float target, float delay,
                             float timeFill_, std::function<void()> onCompleted) {
    timeFill = timeFill_;
    delayFill = delay;
    StartCoroutine(FillTextTo(textFill, current, target, delay, std::move(onCompleted)));
}

void FillText::OnDisable() {
    StopAllCoroutines();
}

std::string FillText::CountText(float v) {
    return std::to_string(std::max(0, platform::Mathf::RoundToInt(v)));
}

std::string FillText::TargetText(float target) {
    if (target == 0.0f) return "0";
    // Whole values go through long long because the shortest float form may use an exponent:
    // 1000000 would come out as 1e+06. The limit also keeps the cast in range.
    if (std::nearbyint(target) == target && std::fabs(target) < 1e15f) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(target));
        return std::string(buf, r.ptr);
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, target);
    return std::string(buf, r.ptr);
}

platform::Routine FillText::FillTextTo(platform::Ref<platform::Text> textFill, float current,
                                       float target, float delay,
                                       std::function<void()> onCompleted) {
    co_await platform::WaitForSeconds{delay};
    onStartFill.Invoke();

    if (isScaleToFill && textFill) {
        if (Tweener* runner = Tweener::Instance()) {
            runner->ScaleTo(&textFill->transform(), Vector3::one() * scaleTextFill, timeFill, delay,
                            TweenEasings::GetEasing(TweenEasings::Easings::BounceEaseOut), -1,
                            true);
        } else {
            platform::Debug::LogWarning("[FillText] no tween runner in the scene");
        }
    }

    float elapsed = 0.0f;
    // A timeFill of zero or less skips the loop, so the division below is not reached with it.
    // Counting from 0 to 200 over 1 second, the label reads 50 at 0.25 seconds.
    while (elapsed < timeFill) {
        const float v =
            current + std::min(std::max(elapsed / timeFill, 0.0f), 1.0f) * (target - current);
        if (textFill) textFill->SetText(CountText(v));
        elapsed += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }

    if (isScaleToFill && textFill) {
        if (Tweener* runner = Tweener::Instance())
            runner->ScaleTo(&textFill->transform(), Vector3::one(), 0.1f, 0.0f,
                            TweenEasings::GetEasing(TweenEasings::Easings::BounceEaseIn), -1, true);
    }
    // The loop stops before the fraction reaches 1 and shows integers, so a target of 2.5 gets its
    // exact text here.
    if (textFill) textFill->SetText(TargetText(target));
    if (onCompleted) onCompleted();
}

}  // namespace Brask
