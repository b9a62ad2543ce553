#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"

class ItemQuest;

// A UI button that plays "ui_click" on every click, interactable or not, before the button's
// own click handling.
class CustomizeButton : public platform::Button {
public:
    std::string audio;                   // not read by code
    platform::Ref<ItemQuest> itemQuest;  // not read by code

    void OnPointerClick(platform::PointerEventData& data) override;
};
