#include "cards/IngameCardBoxDialog.h"

#include "platform/ui/RectTransform.h"

namespace {

void SetShown(const platform::Ref<platform::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void IngameCardBoxDialog::ShowOnlyButtonMinigame() {
    SetShown(_buttons[0], false);
    SetShown(_bottom, false);
    if (platform::GameObject* button = _buttons[1].get()) {
        button->SetActive(true);
        if (auto* rt = platform::AsRect(*button)) rt->SetAnchoredPosition({0, 300});
        button->transform().SetLocalScale(platform::Vector3::one() * 1.3f);
    }
}

void IngameCardBoxDialog::ShowCardBox() {
    SetShown(_fillCardBox, true);
    if (_btnFillAllCard) _btnFillAllCard->gameObject().SetActive(false);
}
