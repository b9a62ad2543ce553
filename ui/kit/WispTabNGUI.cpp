/*
 * Passes a button's click to the tab group, and shows the pressed state that the group sends back
 * through SetPressed. The group must first have supplied itself and the index; without a group a
 * click does nothing.
 */
#include "ui/kit/WispTabNGUI.h"

#include "ui/kit/WispGroupTabNGUI.h"

using namespace platform;

Button* WispTabNGUI::ButtonTab() {
    if (!_button) _button = GetComponent<Button>();
    return _button.get();
}

Image* WispTabNGUI::ImageSkin() {
    Button* button = ButtonTab();
    if (!button) return nullptr;
    // The cast gives null when the target graphic is missing or is not an Image, and the button's
    // own object is searched instead.
    if (auto* image = dynamic_cast<Image*>(button->targetGraphic())) return image;
    return button->GetComponent<Image>();
}

void WispTabNGUI::Awake() {
    RegisterClickTab();
}

void WispTabNGUI::RegisterClickTab() {
    if (Button* button = ButtonTab()) button->onClick.AddListener(this, &WispTabNGUI::performClick);
}

void WispTabNGUI::UnregisterClick() {
    if (Button* button = ButtonTab())
        button->onClick.RemoveListener(this, &WispTabNGUI::performClick);
}

void WispTabNGUI::performClick() {
    if (WispGroupTabNGUI* group = parentTab.get()) group->changeTab(_index, true);
}

void WispTabNGUI::SetPressed(bool value) {
    if (value == _pressed) return;
    // Stored before the event is raised, so a listener reads the new state and a repeated call
    // with the same value returns at once.
    _pressed = value;
    if (Image* skin = ImageSkin()) {
        if (colorActive) skin->SetColor(value ? colorPressed : colorNormal);
        // Both sprites are required, so a swap never assigns an empty one.
        if (normalSprite2D && pressedSprite2D)
            skin->SetSprite(value ? pressedSprite2D.get() : normalSprite2D.get());
    }
    (value ? eventOnPressed : eventOnUnPress).Invoke(_index);
    doSomeThingOnPressed();
}
