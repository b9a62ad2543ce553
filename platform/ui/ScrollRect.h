#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Rect.h"
#include "platform/ui/Event.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// A scroll view: the content rect moves inside the viewport (the scroll rect's own rect
// when no viewport is set) by dragging or by setting the normalised position. 0 is the
// left or bottom end, 1 the right or top end. After a drag the content keeps moving with
// inertia and, when elastic, springs back inside the bounds. onValueChanged is raised in
// the late step of a frame in which the content moved or changed size, whoever moved it.
class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Event<Vector2> onValueChanged;

    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v);
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    void OnEnable() override;
    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    RectTransform* view();
    Rect ViewRect();
    Bounds ContentBounds();
    Vector2 CalculateOffset(Vector2 delta);
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedOnAxis(int axis);
    void SetNormalizedOnAxis(int axis, float value);
    bool LocalCursor(Vector2 screen, Vector2& local);

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 prevPosition_;
    Bounds prevContent_;
    Rect prevView_;
    bool havePrev_ = false;
};

}  // namespace platform
