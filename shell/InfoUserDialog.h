#pragma once

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The player-info popup; the home screen's 3D preview is hidden while it is open.
class InfoUserDialog : public Brask::Dialog {
public:
    platform::Ref<platform::Button> _closeButton;
    platform::Ref<platform::Text> _idText;  // the labels are scene text only
    platform::Ref<platform::Text> _nameText;
    platform::Ref<platform::Text> _powerText;

    void Awake() override;
    void Show(Action onShow) override;
    void Hide(Action onHide) override;

private:
    void Close() { Hide(nullptr); }
};

// The popup, hidden, under the dialog root.
InfoUserDialog* BuildInfoUserDialog(platform::Transform& dialogRoot);
