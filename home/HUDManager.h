#pragma once

#include "framework/kit/SingletonMono.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Object.h"

class GoldUI;
class GemUI;

// The HUD's start-up: the first screen, the gold counter and the canvas scaling.
class HUDManager : public Brask::SingletonMono<HUDManager> {
public:
    // The game scene's dialog registry; found in the loaded scenes by Init when unset.
    platform::Ref<Brask::DialogManager> Dialog;
    platform::Ref<GoldUI> _goldUI;
    platform::Ref<GemUI> _gemUI;  // nothing sets or reads it

    // Called once by GameManager on its first frame. First screen: the home screen when gold
    // is above 4 or more than four mini-games were started; otherwise the pack-opening screen
    // with only its mini-game button, over the 3D home model. Then the gold counter, and the
    // canvas match for the screen's shape.
    void Init();
    // The width-or-height match of the canvas scaler on the registry's object (0 = by width,
    // 1 = by height).
    void SetMatchCanvas(int value);

    // The first-screen rule.
    static bool HomeComesFirst(int gold, int miniGamesStarted) {
        return gold > 4 || miniGamesStarted > 4;
    }
};
