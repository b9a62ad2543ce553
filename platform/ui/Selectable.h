#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

// Base of the UI controls that take the pointer. A control is interactable when its own
// flag is set and no canvas group above it turns interaction off. It takes the press
// itself, so a drag handler above it (a scroll view) that takes over the gesture cancels
// its click.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool IsInteractable() const;
    // The graphic that shows the control (by default a graphic on the same object).
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }
    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other)
        : Behaviour(other),
          interactable_(other.interactable_),
          targetGraphic_(other.targetGraphic_) {}

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace platform
