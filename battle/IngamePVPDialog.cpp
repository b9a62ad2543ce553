/*
 * Puts turn banners and a fading text message over a running match. Both kinds end through a
 * delayed call that targets this dialog, hides the notification and then runs the caller's
 * callback, so a match can hang its next step on it. With timeHide at zero or below nothing is
 * scheduled and the callback is dropped.
 */
#include "battle/IngamePVPDialog.h"

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

using namespace platform;

void IngamePVPDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    for (auto& banner : ObjNotify)
        if (banner) banner->SetActive(false);
}

void IngamePVPDialog::ShowNotification2(float delayShow, int turn, float timeHide,
                                        Action onCompleted) {
    if (turn < 0 || turn >= static_cast<int>(ObjNotify.size())) return;
    Ref<GameObject> banner = ObjNotify[static_cast<size_t>(turn)];
    if (banner) banner->SetActive(true);
    if (timeHide <= 0) return;
    // delayShow lengthens the banner's stay: 1 with timeHide 2 hides it after 3.5 s.
    tweens::DelayedCall(
        delayShow + timeHide + 0.5f,
        [banner, onCompleted = std::move(onCompleted)] {
            if (banner) banner->SetActive(false);
            if (onCompleted) onCompleted();
        },
        false)
        .SetTarget(this);
}

CanvasGroup* IngamePVPDialog::Group() const {
    return _textNotification ? _textNotification->GetComponent<CanvasGroup>() : nullptr;
}

void IngamePVPDialog::ShowNotification(float delayShow, const std::string& text, float timeHide,
                                       Action onCompleted) {
    if (!_textNotification) return;
    CanvasGroup* group = Group();
    // A fade still running on the group would work against the new one, for example pulling the
    // fresh text back to alpha 0.
    if (group) tweens::Kill(group);
    _textNotification->SetText(text);
    if (group) tweens::Fade(*group, 1, 0.35f).SetDelay(delayShow);
    if (timeHide <= 0) return;
    tweens::DelayedCall(
        delayShow + timeHide,
        [this, onCompleted = std::move(onCompleted)] { HideNotification(0.5f, onCompleted); },
        false)
        .SetTarget(this);
}

void IngamePVPDialog::HideNotification(float timeHide, Action onCompleted) {
    CanvasGroup* group = Group();
    // Without a canvas group there is nothing to fade, so the callback runs at once and the caller
    // is not left waiting.
    if (!group) {
        if (onCompleted) onCompleted();
        return;
    }
    tweens::Fade(*group, 0, timeHide).OnComplete(std::move(onCompleted));
}
