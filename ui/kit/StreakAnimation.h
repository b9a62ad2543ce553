#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Objects.h"
#include "platform/core/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// A streak label ("× 3 + 2") that pops from large to small, on unscaled time, whenever its
// value changes.
class StreakAnimation : public platform::Behaviour {
public:
    platform::Ref<platform::RectTransform> _rt;
    platform::Ref<platform::Text> _text;
    float _startScale = 1.5f;
    float _endScale = 0.6f;
    float _duration = 0.4f;
    int _currentValue = 0;
    uint8_t _key = 0;

    void SetValue(int initialValue, int newValue);
    // A newer pop stops an older one without touching the scale.
    platform::Routine TweenScaleAnimation();
};

// A label that fades in and out endlessly: fully _color at the middle of each cycle,
// transparent at its ends.
class TextFading : public platform::Behaviour {
public:
    platform::Ref<platform::Text> _text;
    float _duration = 1;
    platform::Color _color = platform::Color::white();
    platform::Color _colorEnd = platform::Color::white();

    void Awake() override;
    void Update() override;
    static float Parabole(float x) { return 4 * x - 4 * x * x; }
};
