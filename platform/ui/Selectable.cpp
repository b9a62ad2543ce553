/*
 * Follows pointer events to keep a control's pressed and hovered state, and combines its own flag
 * with the canvas groups' answer.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroupsAllowInteraction(gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

// Clears both flags, so a control disabled in mid-press does not come back pressed or hovered.
void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button == 0) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button == 0) pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}

}  // namespace platform
