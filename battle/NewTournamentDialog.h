#pragma once

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

// The tournament announcement over the home screen; nothing in the game opens it.
class NewTournamentDialog : public Brask::Dialog {
public:
    platform::Ref<platform::Button> _btnClose;
    platform::Ref<platform::Button> _btnJoin;

    void Show(Action onShow) override;
    void OnClickJoin();
    void OnClickClose();

    void Wire();
};

NewTournamentDialog* BuildNewTournamentDialog(platform::Transform& dialogRoot);
