/*
 * Builds the match overlay in code: three dimmed banners with centred labels, and a text line that
 * is faded through its canvas group. Everything starts out of sight, and IngamePVPDialog's methods
 * bring it up.
 */
#include "battle/IngamePVPDialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

GameObject* Banner(RectTransform& root, const std::string& name, const std::string& words) {
    auto* back = CreateUIObject<Image>(name, &root);
    back->rectTransform()->SetSizeDelta({1080, 260});
    back->SetColor({0, 0, 0, 0.6f});
    // The banner lies over the match, so it must not catch the taps meant for what is below.
    back->SetRaycastTarget(false);
    auto* label = CreateUIObject<Text>("Text", &back->transform());
    label->rectTransform()->Stretch();
    label->SetFontSize(90);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    label->SetText(words);
    back->gameObject().SetActive(false);
    return &back->gameObject();
}

}  // namespace

IngamePVPDialog* BuildIngamePVPDialog(Transform& dialogRoot) {
    RectTransform* root = CreateUIObject("IngamePVPDialog", &dialogRoot);
    root->Stretch();
    auto* dialog = root->gameObject().AddComponent<IngamePVPDialog>();
    // The order of these three calls fixes the indices: they must match kStartBanner 0,
    // kPlayerTurnBanner 1 and kOpponentTurnBanner 2.
    dialog->ObjNotify.emplace_back(Banner(*root, "Start banner", "Battle Start!"));
    dialog->ObjNotify.emplace_back(Banner(*root, "Your turn banner", "Your Turn"));
    dialog->ObjNotify.emplace_back(Banner(*root, "Opponent turn banner", "Opponent's Turn"));
    auto* note = CreateUIObject<Text>("Notification", root);
    note->rectTransform()->SetSizeDelta({900, 120});
    note->rectTransform()->SetAnchoredPosition({0, 500});
    note->SetFontSize(50);
    note->SetAlignment(TextAnchor::MiddleCenter);
    note->SetRaycastTarget(false);
    auto* group = note->gameObject().AddComponent<CanvasGroup>();
    // The object stays active and is hidden by alpha alone, which is what ShowNotification fades
    // up to 1.
    group->alpha = 0;
    group->blocksRaycasts = false;
    dialog->_textNotification = note;
    root->gameObject().SetActive(false);
    return dialog;
}
