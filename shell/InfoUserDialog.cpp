#include "shell/InfoUserDialog.h"

#include "framework/kit/dialog/DialogManager.h"
#include "shell/HomeUI.h"

namespace {

void SetPreviewShown(bool shown) {
    HomeUI* home = Brask::DialogManager::Get<HomeUI>();
    if (home && home->modelAnimalPreview) home->modelAnimalPreview->SetActive(shown);
}

}  // namespace

void InfoUserDialog::Awake() {
    if (_closeButton) _closeButton->onClick.AddListener(this, &InfoUserDialog::Close);
}

void InfoUserDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    SetPreviewShown(false);
}

void InfoUserDialog::Hide(Action onHide) {
    Dialog::Hide(std::move(onHide));
    SetPreviewShown(true);
}
