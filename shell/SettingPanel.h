#pragma once

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/SettingButtonStatus.h"

// The settings popup over the home screen: the music and sound switches (the saved switches
// of the audio manager), the version line, close, and the unlabelled resource button whose
// fifth tap and every later one since the game scene was loaded grant 1000000 gold and gems
// and five more mini-game rounds.
class SettingPanel : public Brask::Dialog {
public:
    static constexpr int kCheatTaps = 5;
    static constexpr int kCheatAmount = 1000000;
    static constexpr int kCheatRounds = 5;

    platform::Ref<platform::Button> _closeBtn;
    platform::Ref<platform::Button> _btnCheatRes;
    platform::Ref<platform::Text> _txtVersion;
    platform::Ref<SettingButtonStatus> _btnSound;
    platform::Ref<SettingButtonStatus> _btnMusic;
    platform::Ref<SettingButtonStatus> _btnVibrate;  // not used by code

    // Attaches close, the resource button and the two switches.
    void Awake() override;
    void Show(Action onShow) override;
    void Hide(Action onHide) override;

    // Each switch shows its saved state and applies it (music on restarts the main music).
    void MusicStatus();
    void SFXStatus();

    void Close();
    void ToggleSound();
    void ToggleMusic();
    void TapResources();

    int countCheated() const { return _countCheated; }

private:
    int _countCheated = 0;
};

// The settings popup as authored, hidden under the dialog root: "Music",
// "Sound" and "Vibration" switches, the version line, "Close" and the unlabelled "Resources".
SettingPanel* BuildSettingPanel(platform::Transform& dialogRoot);
