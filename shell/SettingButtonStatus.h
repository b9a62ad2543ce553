#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

// An on/off switch of the settings panel: a knob that slides right (on) or left (off) with a
// shake, swapping the state icon and the knob and track colours.
class SettingButtonStatus : public platform::Behaviour {
public:
    static constexpr float kKnobX = 90;
    static constexpr float kSlideTime = 0.2f;
    static constexpr float kShakeTime = 0.3f;

    platform::Ref<platform::Image> _iconClick;            // the knob
    platform::Ref<platform::Image> _iconBG;               // the track
    std::vector<platform::Ref<platform::Sprite>> _icons;  // 0 off, 1 on
    platform::Ref<platform::Image> _icon;
    platform::Color _colorOn;
    platform::Color _colorOff;
    platform::Ref<platform::Button> buttonClick;  // the panel wires it

    void On();
    void Off();

private:
    void Slide(float x, platform::Color knob, platform::Color track, int icon);
};
