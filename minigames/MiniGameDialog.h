#pragma once

#include "data/EMiniGame.h"
#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Transform.h"

// The mini-game hub. So far it only shows; showing it ends the tutorial phase.
class MiniGameDialog : public Brask::Dialog {
public:
    // The base Show, then TutorialManager::isTutorialProgeress becomes false.
    void Show(Action onShow) override;
    // Hides the hub and starts `miniGame` as its select button would. The hub has no games
    // yet, so only the hide happens.
    void GotoMiniGame(EMiniGame miniGame);
};

// The dialog, hidden, under the dialog root.
MiniGameDialog* BuildMiniGameDialog(platform::Transform& dialogRoot);
