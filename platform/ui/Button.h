#pragma once

#include "platform/ui/Event.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Selectable.h"

namespace platform {

// Raises onClick when clicked while active and interactable; a click on a button that
// is not interactable does nothing (it still catches the pointer).
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace platform
