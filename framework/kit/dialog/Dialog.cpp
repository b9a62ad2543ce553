/*
 * Default open, close and destroy steps for dialogs, driven through the object's active flag.
 */
#include "framework/kit/dialog/Dialog.h"

#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

namespace Brask {

void Dialog::Show(Action onShow) {
    gameObject().SetActive(true);
    if (onShow) onShow();
}

void Dialog::Hide(Action onHide) {
    // The callback runs first, while the object has not yet been deactivated.
    if (onHide) onHide();
    gameObject().SetActive(false);
}

void Dialog::Destroyed(float timeDelay, Action onDestroy) {
    if (onDestroy) onDestroy();
    platform::Destroy(&gameObject(), timeDelay);
}

}  // namespace Brask
