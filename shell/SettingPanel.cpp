/*
 * Connects the settings popup to the saved audio switches and to the home screen beneath it. A
 * toggle writes the saved value first, then calls the matching status method, which reads it back,
 * redraws the switch and sets the mute. Show runs the same two methods, so the switches match the
 * saved values at each opening.
 */
#include "shell/SettingPanel.h"

#include <utility>

#include "data/DataManager.h"
#include "data/ResData.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Application.h"
#include "shell/AudioManager.h"
#include "shell/GiftBoxBtnCtrl.h"
#include "shell/HomeScreenParts.h"

using Brask::DialogManager;

void SettingPanel::Awake() {
    if (_closeBtn) _closeBtn->onClick.AddListener(this, &SettingPanel::Close);
    if (_btnCheatRes) _btnCheatRes->onClick.AddListener(this, &SettingPanel::TapResources);
    if (_btnSound && _btnSound->buttonClick)
        _btnSound->buttonClick->onClick.AddListener(this, &SettingPanel::ToggleSound);
    if (_btnMusic && _btnMusic->buttonClick)
        _btnMusic->buttonClick->onClick.AddListener(this, &SettingPanel::ToggleMusic);
}

void SettingPanel::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    MusicStatus();
    SFXStatus();
    SetHomePreviewModelShown(false);
    if (_txtVersion) _txtVersion->SetText("Version " + platform::Application::version());
    DialogManager::Hide<GiftBoxBtnCtrl>();
    SetHomeNativeAdsShown(false);
}

// Brings back just the native ads; the preview model and the gift box button return in Close,
// which calls this first.
void SettingPanel::Hide(Action onHide) {
    Dialog::Hide(std::move(onHide));
    SetHomeNativeAdsShown(true);
}

void SettingPanel::MusicStatus() {
    const int music = AudioManager::Music();
    if (_btnMusic) {
        if (music != 0)
            _btnMusic->On();
        else
            _btnMusic->Off();
    }
    // Runs even without a switch assigned, so the saved value still takes effect.
    AudioManager::Instance()->MuteMusic(music == 0);
}

void SettingPanel::SFXStatus() {
    const int sfx = AudioManager::SFX();
    if (_btnSound) {
        if (sfx != 0)
            _btnSound->On();
        else
            _btnSound->Off();
    }
    AudioManager::Instance()->MuteSound(sfx == 0);
}

void SettingPanel::Close() {
    Hide(nullptr);
    SetHomePreviewModelShown(true);
    DialogManager::Show<GiftBoxBtnCtrl>(false);
}

void SettingPanel::ToggleSound() {
    // A saved 1 becomes 0, and any other value becomes 1.
    AudioManager::SetSFX(AudioManager::SFX() != 1 ? 1 : 0);
    SFXStatus();
}

void SettingPanel::ToggleMusic() {
    AudioManager::SetMusic(AudioManager::Music() != 1 ? 1 : 0);
    MusicStatus();
}

void SettingPanel::TapResources() {
    ++_countCheated;
    // The count is not reset here: the fourth tap stops at 4 < 5, the fifth goes on.
    if (_countCheated < kCheatTaps) return;
    DataManager* data = DataManager::Instance();
    if (ResData* res = data->resData.get()) {
        // Gold and gems are overwritten with the amount, while the rounds below are added to the
        // current count.
        res->SetGold(kCheatAmount);
        res->SetGem(kCheatAmount);
    }
    data->SetCountPlayMiniGame(data->CountPlayMiniGame() + kCheatRounds);
}
