/*
 * Adds the home preview toggle to the base Show and Hide; the close button goes through Hide, so
 * it restores the preview too.
 */
#include "shell/InfoUserDialog.h"

#include "shell/HomeScreenParts.h"

void InfoUserDialog::Awake() {
    if (_closeButton) _closeButton->onClick.AddListener(this, &InfoUserDialog::Close);
}

void InfoUserDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    SetHomePreviewModelShown(false);
}

void InfoUserDialog::Hide(Action onHide) {
    Dialog::Hide(std::move(onHide));
    SetHomePreviewModelShown(true);
}
