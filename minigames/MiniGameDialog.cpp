/*
 * Shows the hub, then clears the tutorial flag; choosing a game hides it.
 */
#include "minigames/MiniGameDialog.h"

#include "shell/TutorialManager.h"

void MiniGameDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    TutorialManager::SetIsTutorialProgeress(false);
}

void MiniGameDialog::GotoMiniGame(EMiniGame) {
    Hide(nullptr);
}
