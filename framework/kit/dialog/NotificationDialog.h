#pragma once

#include <string>

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// The toast: made from its template for each message under the dialog root, never
// registered, destroyed once it has faded out (or when the next toast replaces it).
class NotificationDialog : public Brask::Dialog {
public:
    static constexpr const char* kResourcePath = "View/UI/NotificationDialog";

    // The part that slides: its anchored y is animated.
    platform::Ref<platform::RectTransform> pivotTransform;
    platform::Ref<platform::Text> messageText;
    // The toast's opacity, taken from its own object as it wakes.
    platform::Ref<platform::CanvasGroup> canvasGroup;

    void Awake() override;
    // The base Show, then the slide part to y = 0 by a zero-length tween (applied in the
    // tween library's next update).
    void Show(Action onShow) override;

    // Label text, fade in over 0.1 s, jump to pointYSpawn, slide to moveY in 0.5 s
    // (out-back), then after delayHide seconds fade out over 0.2 s and destroy the toast.
    void ShowNotification(const std::string& message, float delayHide, float pointYSpawn,
                          float moveY);
};

// Registers the toast's template at NotificationDialog::kResourcePath on the current
// engine: a full-screen root with the canvas group (opacity 0, letting taps through) and
// the dialog, a centred "Pivot" with a "Background" image and a "Message" label.
void RegisterNotificationDialogPrefab();
