#pragma once

#include "platform/core/Component.h"
#include "platform/core/Objects.h"
#include "platform/ui/Event.h"
#include "platform/ui/PointerEventData.h"

namespace Brask {

enum class ETypeHold { Button = 0, Keyboard = 1 };

// Fires once it has been held for timeCompleted seconds: the Escape key, or (Button) the
// pointer from its press on the control until its release. A click comes after the release,
// so it starts no hold: a single tap never fires.
class HoldButtonInTime : public platform::Behaviour,
                         public platform::IPointerEnterHandler,
                         public platform::IPointerExitHandler,
                         public platform::IPointerDownHandler,
                         public platform::IPointerClickHandler,
                         public platform::IPointerUpHandler {
public:
    ETypeHold TypeHold = ETypeHold::Keyboard;
    platform::Vector3 hiddenSize{0, 0, 0};
    float speed = 0.3f;
    platform::Ref<platform::Transform> bar;
    float timeCompleted = 1;
    platform::Event<> Completed;
    float escHeldFor = 0;
    bool isCompleted = false;
    bool isProgress = false;

    void Start() override;
    void Update() override;
    void OnPointerEnter(platform::PointerEventData&) override {}
    void OnPointerExit(platform::PointerEventData&) override {}
    void OnPointerDown(platform::PointerEventData&) override { isProgress = true; }
    void OnPointerClick(platform::PointerEventData&) override {}
    void OnPointerUp(platform::PointerEventData&) override { isProgress = false; }
    void OnCompleted() { Completed.Invoke(); }
    void HideText() {}
};

}  // namespace Brask
