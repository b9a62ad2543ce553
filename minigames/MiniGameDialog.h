#pragma once

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Transform.h"

// The mini-game hub. So far it only shows; showing it ends the tutorial phase.
class MiniGameDialog : public Brask::Dialog {
public:
    // The base Show, then TutorialManager::isTutorialProgeress becomes false.
    void Show(Action onShow) override;
};

// The dialog, hidden, under the dialog root.
MiniGameDialog* BuildMiniGameDialog(platform::Transform& dialogRoot);
