#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Event.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

// A UI area that hands pointer presses to handlers added at run time. It takes the press
// itself (a handler above it gets none), whether or not it has handlers.
class EventTrigger : public Behaviour, public IPointerDownHandler {
public:
    Event<PointerEventData&> pointerDown;

    void OnPointerDown(PointerEventData& data) override { pointerDown.Invoke(data); }
};

}  // namespace platform
