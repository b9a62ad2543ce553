#pragma once

#include <array>

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

// The overlay of the 3D pack-opening view. So far it offers the layouts the start-up asks
// for: the filled-box state and the mini-game button alone.
class IngameCardBoxDialog : public Brask::Dialog {
public:
    platform::Ref<platform::Button> _btnBuyBack;
    platform::Ref<platform::Button> _btnSelectMiniGame;
    platform::Ref<platform::Button> _btnFillAllCard;
    platform::Ref<platform::Button> _btnBackHome;
    platform::Ref<platform::GameObject> _fillCardBox;
    // 0: the card-store button group; 1: the mini-game button.
    std::array<platform::Ref<platform::GameObject>, 2> _buttons;
    platform::Ref<platform::GameObject> _bottom;
    platform::Ref<platform::GameObject> _handTut;

    // Only the mini-game button, at (0, 300) and scale 1.3.
    void ShowOnlyButtonMinigame();
    // The filled-box panel shown, the fill-all button hidden.
    void ShowCardBox();
};

// The dialog, hidden, under the dialog root.
IngameCardBoxDialog* BuildIngameCardBoxDialog(platform::Transform& dialogRoot);
