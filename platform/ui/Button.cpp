/*
 * Turns a click by pointer button 0 into an onClick event.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace platform
