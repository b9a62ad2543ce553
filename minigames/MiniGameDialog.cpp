#include "minigames/MiniGameDialog.h"

#include "data/DataManager.h"
#include "framework/kit/Hooks.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/GameObject.h"
#include "shell/GiftBoxBtnCtrl.h"
#include "shell/HomeHooks.h"
#include "shell/TutorialManager.h"

using Brask::DialogManager;

void MiniGameDialog::Awake() {
    for (size_t i = 0; i < _selectMiniGameButtons.size(); ++i)
        if (_selectMiniGameButtons[i])
            _selectMiniGameButtons[i]->SetGame(static_cast<EMiniGame>(i), static_cast<int>(i));
    if (_btnBack) _btnBack->onClick.AddListener([this] { OnClickBackHome(); });
}

void MiniGameDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    TutorialManager::SetIsTutorialProgeress(false);
    for (auto& tile : _selectMiniGameButtons)
        if (tile) tile->UpdateUnlock();
    if (_selectPvpButtons) _selectPvpButtons->UpdateUnlock();
    DialogManager::Hide<GiftBoxBtnCtrl>();
    if (_bottomBg)
        _bottomBg->gameObject().SetActive(DataManager::Instance()->CountPlayMiniGame() > 3);
}

void MiniGameDialog::Hide(Action onHide) {
    Dialog::Hide(std::move(onHide));
}

void MiniGameDialog::OnClickBackHome() {
    Hide(nullptr);
    DialogManager::Show<GiftBoxBtnCtrl>(false);
    Brask::RunHook(HomeHooks::Current().showHome, false);
}

void MiniGameDialog::GotoMiniGame(EMiniGame miniGame) {
    Hide(nullptr);
    const auto i = static_cast<size_t>(miniGame);
    if (i < _selectMiniGameButtons.size() && _selectMiniGameButtons[i])
        _selectMiniGameButtons[i]->OnClickMiniGame();
}
