/*
 * Animates two kinds of label: one whose scale pops in a coroutine when its number changes, and
 * one whose colour follows a repeating parabola of global time.
 */
#include "ui/kit/StreakAnimation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void StreakAnimation::SetValue(int initialValue, int newValue) {
    if (newValue == _currentValue) return;
    _currentValue = newValue;
    std::string label = "\u00d7 " + std::to_string(initialValue);
    if (newValue != 0) label += " + " + std::to_string(newValue);
    if (_text) _text->SetText(label);
    StartCoroutine(TweenScaleAnimation());
}

platform::Routine StreakAnimation::TweenScaleAnimation() {
    // Taking a new key retires a pop still running: its loop sees the mismatch and ends.
    uint8_t key = ++_key;
    float t = 0;
    while (t < 1 && _key == key) {
        t += platform::Time::unscaledDeltaTime() / _duration;
        // With the default scales, t = 0.5 gives 1.5 + (0.6 - 1.5) x 0.5 = 1.05. The clamp matters
        // on the last step, where t may pass 1.
        float s = _startScale + (_endScale - _startScale) * std::clamp(t, 0.0f, 1.0f);
        if (_rt) _rt->SetLocalScale({s, s, s});
        co_await platform::NextFrame{};
    }
    if (_key == key && _rt) _rt->SetLocalScale({_endScale, _endScale, _endScale});
}

void TextFading::Awake() {
    _text = GetComponent<platform::Text>();
    _colorEnd.a = 0;
}

void TextFading::Update() {
    if (!_text) return;
    float u = std::fmod(platform::Time::time() / _duration, 1.0f);
    // A quarter into the cycle, u = 0.25 gives 4 x 0.25 - 4 x 0.0625 = 0.75 of the way to _color.
    float p = std::clamp(Parabole(u), 0.0f, 1.0f);
    _text->SetColor(platform::Color::Lerp(_colorEnd, _color, p));
}
