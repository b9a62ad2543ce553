#pragma once

#include <string>

#include "framework/engine/ui/LumoEventInt.h"
#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

class WispGroupTabNGUI;

// One tab button of a tab group: a click asks its group for its tab; being pressed or released
// swaps its colour and sprite between the normal and the pressed look and raises an event with
// its index.
class WispTabNGUI : public platform::Behaviour {
public:
    platform::Ref<platform::Button> _button;  // from the same object when unset
    platform::Ref<platform::Image> _image;    // read by nothing
    bool colorActive = true;
    platform::Color colorNormal = platform::Color::white();
    platform::Color colorPressed = platform::Color::white();
    platform::Ref<platform::Sprite> normalSprite2D;
    platform::Ref<platform::Sprite> pressedSprite2D;
    WispEngine::UI::LumoEventInt eventOnPressed;
    WispEngine::UI::LumoEventInt eventOnUnPress;

    platform::Button* ButtonTab();
    // The button's target image (the image on the button's object when it has none).
    platform::Image* ImageSkin();
    bool Pressed() const { return _pressed; }
    // Nothing when unchanged; otherwise the look changes, the event is raised with the index,
    // then doSomeThingOnPressed runs.
    void SetPressed(bool value);
    int Index() const { return _index; }
    void SetIndex(int value) { _index = value; }
    WispGroupTabNGUI* ParentTab() const { return parentTab.get(); }
    void SetParentTab(WispGroupTabNGUI* group) { parentTab = group; }

    void Awake() override;
    void performClick();
    void RegisterClickTab();
    void UnregisterClick();
    void PressAnimation(const std::string& /*animationName*/) {}
    void UnPressAnimation(const std::string& /*animationName*/) {}
    virtual void doSomeThingOnPressed() {}

private:
    bool _pressed = false;
    platform::Ref<WispGroupTabNGUI> parentTab;
    int _index = 0;
};
