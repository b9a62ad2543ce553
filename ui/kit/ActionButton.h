/*
 * Holds the settings and state of a pointer-driven button, where each reference may be left empty
 * and the flags choose which feedback is given.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/math/Color.h"
#include "platform/ui/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "ui/Appearer.h"

namespace Brask {

// A UI button with hover feedback (scale, colour, a small tilt, on and off pictures), an action
// on click and an optional pop-out through its Appearer.
class ActionButton : public platform::Behaviour,
                     public platform::IPointerEnterHandler,
                     public platform::IPointerExitHandler,
                     public platform::IPointerClickHandler {
public:
    platform::Ref<platform::Text> text;
    platform::Ref<Appearer> appearer;
    platform::Ref<platform::Image> bg;
    platform::Color normalColor = platform::Color::white();
    platform::Color hoverColor = platform::Color::white();
    platform::Event<> action;
    // On click, hides through `appearer` if there is one and sets `done` either way.
    bool isHidesOnClick = false;
    // Has an effect only while isChangeColor is on too.
    bool isChangeTextColor = true;
    // Governs the growth to 1.1 on enter; the tween back to 1 on exit runs regardless.
    bool isAnimEnter = true;
    bool isChangeColor = true;
    bool isRotating = true;
    bool isScaler = true;
    // The scale tweened to on a click, not on hover, when isScaler is set.
    float scaleHover = 1.2f;
    // Nothing in this class clears it, so a button to be used again needs it reset from outside.
    bool done = false;
    bool hovered = false;
    platform::Ref<platform::GameObject> onBtn;
    platform::Ref<platform::GameObject> offBtn;

    // Disabling leaves the picture pair as it was, so each activation puts the off picture back.
    void OnEnable() override { OnBtn(false); }
    void OnDisable() override;
    void OnPointerEnter(platform::PointerEventData& data) override;
    void OnPointerExit(platform::PointerEventData& data) override;
    void OnPointerClick(platform::PointerEventData& data) override;

    void OnBtn(bool isOn);
    // Clears the flag alone; the button's look does not change.
    void RemoveHover() { hovered = false; }
    bool IsHovered() const { return hovered; }

private:
    void ApplyColor(platform::Color c);
};

}  // namespace Brask
