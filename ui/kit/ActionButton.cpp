/*
 * Drives a button's hover and click feedback from pointer events. Entering swaps the on and off
 * pictures and, as the flags allow, grows, recolours and tilts the button; leaving undoes this. A
 * click runs `action`, and with isHidesOnClick it also sets `done`, after which enter, exit and
 * click are ignored.
 */
#include "ui/kit/ActionButton.h"

#include "platform/core/Random.h"
#include "platform/math/Quaternion.h"
#include "ui/TweenEasings.h"
#include "ui/Tweener.h"

namespace Brask {

void ActionButton::ApplyColor(platform::Color c) {
    if (!isChangeColor) return;
    if (bg) bg->SetColor(c);
    if (isChangeTextColor && text) text->SetColor(c);
}

// Does not look at `done`, so a button disabled under the pointer does not come back tilted or in
// its hover colour.
void ActionButton::OnDisable() {
    hovered = false;
    ApplyColor(normalColor);
    if (isRotating) transform().SetRotation(platform::Quaternion::identity());
}

void ActionButton::OnPointerEnter(platform::PointerEventData&) {
    if (done) return;
    hovered = true;
    OnBtn(true);
    if (isAnimEnter) Tweener::ScaleToBounceOut(&transform(), {1.1f, 1.1f, 1.1f}, 0.2f, 0);
    ApplyColor(hoverColor);
    if (isRotating)
        transform().SetRotation(
            platform::Quaternion::Euler(0, 0, platform::Random::Range(-5.0f, 5.0f)));
}

void ActionButton::OnPointerExit(platform::PointerEventData&) {
    if (done) return;
    OnBtn(false);
    hovered = false;
    Tweener::ScaleToQuad(&transform(), {1, 1, 1}, 0.2f, 0);
    if (text) Tweener::ScaleToQuad(&text->transform(), {1, 1, 1}, 0.1f, 0);
    ApplyColor(normalColor);
    if (isRotating) transform().SetRotation(platform::Quaternion::identity());
}

void ActionButton::OnPointerClick(platform::PointerEventData&) {
    if (done) return;
    if (isHidesOnClick) {
        if (appearer) appearer->Hide();
        // Set before the action runs, so a click raised from inside `action` is already ignored.
        done = true;
    }
    action.Invoke();
    if (isScaler) Tweener::ScaleToQuad(&transform(), {scaleHover, scaleHover, scaleHover}, 0.2f, 0);
}

void ActionButton::OnBtn(bool isOn) {
    if (onBtn) onBtn->SetActive(isOn);
    if (offBtn) offBtn->SetActive(!isOn);
}

}  // namespace Brask
