/*
 * Plays one toast from appearance to destruction by chaining tweens: the end of the slide starts
 * the delayed fade-out, and the end of the fade-out destroys the object.
 */
#include "framework/kit/dialog/NotificationDialog.h"

#include "platform/core/Objects.h"
#include "platform/tween/Ease.h"
#include "platform/tween/UiTweens.h"

void NotificationDialog::Awake() {
    canvasGroup = GetComponent<platform::CanvasGroup>();
}

void NotificationDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    if (pivotTransform) platform::tweens::AnchoredMoveY(*pivotTransform, 0, 0);
}

void NotificationDialog::ShowNotification(const std::string& message, float delayHide,
                                          float pointYSpawn, float moveY) {
    namespace tw = platform::tweens;
    if (messageText) messageText->SetText(message);
    if (!canvasGroup) canvasGroup = GetComponent<platform::CanvasGroup>();
    if (canvasGroup) tw::Fade(*canvasGroup, 1, 0.1f);
    platform::Ref<NotificationDialog> self(this);
    // The delay counts from the end of the slide: with delayHide 2 the fade starts about 2.5 s
    // after the call and the toast is gone at about 2.7 s. The toast may be destroyed earlier, so
    // both callbacks test the Ref before touching it.
    auto fadeOut = [self, delayHide] {
        if (!self) return;
        auto destroy = [self] {
            if (self) platform::Destroy(&self->gameObject());
        };
        if (self->canvasGroup)
            tw::Fade(*self->canvasGroup, 0, 0.2f).SetDelay(delayHide).OnComplete(destroy);
        else
            destroy();
    };
    // With no part to slide there is no completion to wait for, so the delayed fade-out starts at
    // once.
    if (!pivotTransform) {
        fadeOut();
        return;
    }
    tw::AnchoredMoveY(*pivotTransform, pointYSpawn, 0);
    tw::AnchoredMoveY(*pivotTransform, moveY, 0.5f)
        .SetEase(platform::Ease::OutBack)
        .OnComplete(fadeOut);
}
