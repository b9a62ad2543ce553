/*
 * Runs the tournament announcement, which hides the home screen's preview model while it shows.
 * Join and Close do the same work and differ only in when they hide the dialog. Each has to call
 * PreviewShown(true), or the model that Show switched off would stay hidden.
 */
#include "battle/NewTournamentDialog.h"

#include "battle/BattleHooks.h"
#include "framework/kit/Hooks.h"
#include "shell/AudioManager.h"
#include "shell/HomeHooks.h"

namespace {

void PreviewShown(bool shown) {
    Brask::RunHook(HomeHooks::Current().showPreviewModel, shown);
}

void Hand() {
    Brask::RunHook(BattleHooks::Current().showHandPVPTutorial);
}

}  // namespace

void NewTournamentDialog::Wire() {
    if (_btnJoin) _btnJoin->onClick.AddListener([this] { OnClickJoin(); });
    if (_btnClose) _btnClose->onClick.AddListener([this] { OnClickClose(); });
}

void NewTournamentDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    AudioManager::Instance()->PlayOneShot("ui_popup_tournament", 1, 1);
    PreviewShown(false);
}

void NewTournamentDialog::OnClickJoin() {
    Hide(nullptr);
    PreviewShown(true);
    Hand();
    AudioManager::Instance()->PlayOneShot("ui_click", 1, 1);
}

void NewTournamentDialog::OnClickClose() {
    PreviewShown(true);
    Hand();
    AudioManager::Instance()->PlayOneShot("ui_click", 1, 1);
    Hide(nullptr);
}
