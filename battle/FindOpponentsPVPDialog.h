#pragma once

#include <string>

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/world/ParticleSystem.h"

// The opponent search before a battle: at every show it loads the player's deck, draws the
// opponent's deck and invents the opponent (name, avatar, power), saves that identity for the
// result screens, and slides both panels in. Fight starts the battle, Modify opens the deck
// editor and Close goes back to the battle lobby.
class FindOpponentsPVPDialog : public Brask::Dialog {
public:
    static constexpr const char* kNameKey = "current_oponent_name";
    static constexpr const char* kPowerKey = "current_oponent_power";
    static constexpr const char* kAvatarKey = "current_oponent_avatar";
    static constexpr const char* kNoCardToast = "You need at least one card to battle!";

    platform::Ref<platform::RectTransform> _user;
    platform::Ref<platform::RectTransform> _opponent;
    platform::Ref<platform::Text> _nameUser;
    platform::Ref<platform::Text> _powerUser;
    platform::Ref<platform::Text> _nameOpponent;
    platform::Ref<platform::Text> _powerOpponent;
    platform::Ref<platform::Image> _avatarUser;
    platform::Ref<platform::Image> _avatarOpponent;
    platform::Ref<platform::Button> _fightButton;
    platform::Ref<platform::Button> _modifyButton;
    platform::Ref<platform::Button> _closeButton;
    platform::Ref<platform::ParticleSystem> _vfxFight;

    // The saved opponent, read from and written to the preference store at every access.
    static std::string CurrentOponentName();
    static void SetCurrentOponentName(const std::string& value);
    static std::string CurrentOponentPower();
    static void SetCurrentOponentPower(const std::string& value);
    static int CurrentOponentAvatar();
    static void SetCurrentOponentAvatar(int value);

    void Show(Action onShow) override;
    void ShowInfo();
    void AnimationFight();
    void OnClickFight();
    void OnClickModify();
    void OnClickClose();

    // Binds the three buttons.
    void Wire();
};

// The dialog, hidden, under the dialog root.
FindOpponentsPVPDialog* BuildFindOpponentsPVPDialog(platform::Transform& dialogRoot);
