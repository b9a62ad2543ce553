/*
 * Draws the switch's two states through one shared Slide, which On and Off call with mirrored
 * positions and swapped colours.
 */
#include "shell/SettingButtonStatus.h"

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"

void SettingButtonStatus::On() {
    Slide(kKnobX, _colorOn, _colorOff, 1);
}

void SettingButtonStatus::Off() {
    Slide(-kKnobX, _colorOff, _colorOn, 0);
}

void SettingButtonStatus::Slide(float x, platform::Color knob, platform::Color track, int icon) {
    // An icon index past the table keeps the current sprite.
    if (_icon && icon < static_cast<int>(_icons.size()))
        _icon->SetSprite(_icons[static_cast<size_t>(icon)].get());
    if (platform::Image* k = _iconClick.get()) {
        if (platform::RectTransform* rect = k->rectTransform())
            platform::tweens::AnchoredMoveX(*rect, x, kSlideTime).SetEase(platform::Ease::OutBack);
        platform::Transform* t = &k->transform();
        // The callback runs after Slide has returned, so it holds a Ref it can test before
        // touching the knob.
        platform::Ref<platform::Transform> knobTransform(t);
        platform::tweens::ShakeScale(*t, kShakeTime, 1.0f, platform::ShakeOptions{10, 90.0f, true})
            .OnComplete([knobTransform] {
                // Puts the scale back to exactly 1 after the shake.
                if (knobTransform) knobTransform->SetLocalScale({1, 1, 1});
            });
        k->SetColor(knob);
    }
    if (_iconBG) _iconBG->SetColor(track);
}
