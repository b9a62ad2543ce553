#pragma once

#include <vector>

#include "data/EMiniGame.h"
#include "framework/kit/dialog/Dialog.h"
#include "minigames/SelectMiniGameButton.h"
#include "minigames/SelectPvp.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

// The mini-game hub: one tile per mini-game in hub order and the battle tile. Showing it ends
// the first-run tutorial phase, brings the tiles' locks and labels up to date, hides the
// gift-box button and shows the bottom panel from the fourth started round on.
class MiniGameDialog : public Brask::Dialog {
public:
    platform::Ref<platform::Transform> _bottomBg;
    std::vector<platform::Ref<SelectMiniGameButton>> _selectMiniGameButtons;  // by EMiniGame
    platform::Ref<SelectPvp> _selectPvpButtons;
    platform::Ref<platform::Button> _btnBack;

    void Awake() override;
    void Show(Action onShow) override;
    void Hide(Action onHide) override;
    // Back to the home screen with the gift-box button.
    void OnClickBackHome();
    // Hides the hub and launches that game whatever its lock.
    void GotoMiniGame(EMiniGame miniGame);
};

// The hub, hidden, under the dialog root: the four tiles in a carousel with arrows and a play
// button, the battle tile, the bottom panel and the back button.
MiniGameDialog* BuildMiniGameDialog(platform::Transform& dialogRoot);
