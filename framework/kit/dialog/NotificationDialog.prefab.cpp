/*
 * Builds the toast's object tree in code and registers the builder under the resource path, with
 * the slide part and the label already wired to the dialog's fields.
 */
#include "framework/kit/dialog/NotificationDialog.h"
#include "platform/core/Resources.h"
#include "platform/ui/Image.h"

void RegisterNotificationDialogPrefab() {
    using namespace platform;
    Resources::RegisterPrefab(NotificationDialog::kResourcePath, [] {
        RectTransform* root = CreateUIObject("NotificationDialog");
        root->Stretch();
        GameObject& go = root->gameObject();
        auto* group = go.AddComponent<CanvasGroup>();
        // Starts invisible; ShowNotification fades the group in.
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
        auto* toast = go.AddComponent<NotificationDialog>();

        // The tweens move this child, not the root, so the background and the label must stay
        // under it to travel together.
        RectTransform* pivot = CreateUIObject("Pivot", root);
        pivot->SetSizeDelta({900, 160});
        toast->pivotTransform = pivot;

        auto* background = CreateUIObject<Image>("Background", pivot);
        // Fills the pivot, so the box gets its 900 by 160 size from there.
        background->rectTransform()->Stretch();
        background->SetColor({0, 0, 0, 0.8f});
        background->SetRaycastTarget(false);

        auto* label = CreateUIObject<Text>("Message", pivot);
        label->rectTransform()->Stretch();
        label->SetFontSize(44);
        label->SetAlignment(TextAnchor::MiddleCenter);
        label->SetRaycastTarget(false);
        toast->messageText = label;
        return &go;
    });
}
