#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

// A developer menu of three buttons; any of them hides the menu.
class TestMiniGame : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Button>> buttons;

    // Frame-rate target 60; each button calls PlayGame with its index.
    void Start() override;
    void PlayGame(int index);
};
