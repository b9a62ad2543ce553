#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

// The overlay shown through a match: the start banner and the two turn banners, and a text
// notification that fades in and out.
class IngamePVPDialog : public Brask::Dialog {
public:
    static constexpr int kStartBanner = 0;
    static constexpr int kPlayerTurnBanner = 1;
    static constexpr int kOpponentTurnBanner = 2;

    platform::Ref<platform::Text> _textNotification;  // faded through its canvas group
    std::vector<platform::Ref<platform::GameObject>> ObjNotify;

    // Shows the dialog with every banner hidden.
    void Show(Action onShow) override;

    // Shows banner `turn` at once; with timeHide > 0 hides it delayShow + timeHide + 0.5 s
    // later and then calls onCompleted; otherwise it stays and onCompleted never runs.
    void ShowNotification2(float delayShow, int turn, float timeHide, Action onCompleted);
    // Fades the text notification in over 0.35 s after delayShow; with timeHide > 0 fades it
    // out again delayShow + timeHide later.
    void ShowNotification(float delayShow, const std::string& text, float timeHide,
                          Action onCompleted);
    void HideNotification(float timeHide, Action onCompleted);

private:
    platform::CanvasGroup* Group() const;
};

// The dialog, hidden, under the dialog root.
IngamePVPDialog* BuildIngamePVPDialog(platform::Transform& dialogRoot);
