/*
 * Moves a content rect behind a view by dragging, inertia, a spring or a normalised position.
 * Positions are judged in the view's local space: ContentBounds brings the content there, and
 * CalculateOffset tells what move would make it cover the view again. A drag places the content
 * relative to its starting point. LateUpdate moves the content while no drag is on, estimates the
 * velocity during one, and compares the outcome with the state stored a frame earlier to decide
 * whether to raise onValueChanged.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

namespace {
// Dampens an overshoot so that it approaches the view's size however far the pointer goes, and
// keeps its sign. With a view of 100, an overshoot of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}
}  // namespace

RectTransform* ScrollRect::view() {
    if (RectTransform* v = viewport.get()) return v;
    return AsRect(transform());
}

Rect ScrollRect::ViewRect() {
    RectTransform* v = view();
    return v ? v->rect() : Rect{};
}

// The content's corners in the view's local space, grown to at least the view's size
// around the content's pivot.
ScrollRect::Bounds ScrollRect::ContentBounds() {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return {};
    auto corners = c->GetWorldCorners();
    v->SyncChain();
    Matrix4x4 toView = v->worldToLocalMatrix();
    // Starts inside out, so the first corner sets both ends.
    Bounds b{{Mathf::Infinity, Mathf::Infinity},
             {Mathf::NegativeInfinity, Mathf::NegativeInfinity}};
    for (auto& w : corners) {
        Vector3 p = toView.MultiplyPoint3x4(w);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    Rect vr = v->rect();
    Vector2 size = b.size();
    Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float viewSize = axis == 0 ? vr.width : vr.height;
        float missing = viewSize - size[axis];
        // The missing length is split by the pivot: 40 missing with a pivot of 0.25 moves min down
        // by 10 and max up by 30. Without this, content smaller than the view would show a gap
        // wherever it lay.
        if (missing > 0) {
            b.min[axis] -= missing * pivot[axis];
            b.max[axis] += missing * (1 - pivot[axis]);
        }
    }
    return b;
}

// Gives the move that closes the gap left after the content has moved by delta, or zero on an axis
// that has no gap or is switched off. With a view from 0 to 100 and a content whose left edge
// would be at 20, offset.x is -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Bounds b = ContentBounds();
    Rect vr = ViewRect();
    Vector2 min = b.min + delta, max = b.max + delta;
    if (horizontal) {
        if (min.x > vr.xMin())
            offset.x = vr.xMin() - min.x;
        else if (max.x < vr.xMax())
            offset.x = vr.xMax() - max.x;
    }
    if (vertical) {
        if (max.y < vr.yMax())
            offset.y = vr.yMax() - max.y;
        else if (min.y > vr.yMin())
            offset.y = vr.yMin() - min.y;
    }
    return offset;
}

// An axis that is switched off keeps its coordinate, so callers can compute both axes without
// checking the switches.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) c->SetAnchoredPosition(position);
}

// Divides the length hidden before the view's lower edge by the whole hidden length: a content of
// 300 in a view of 100, with 50 hidden on that side, gives 50 / 200 = 0.25.
float ScrollRect::NormalizedOnAxis(int axis) {
    Bounds b = ContentBounds();
    Rect vr = ViewRect();
    float viewMin = axis == 0 ? vr.xMin() : vr.yMin();
    float viewSize = axis == 0 ? vr.width : vr.height;
    float hidden = b.size()[axis] - viewSize;
    // With nothing hidden there is no fraction to take and the division would be by zero, so one
    // of the two ends is reported.
    if (hidden <= 0) return viewMin > b.min[axis] ? 1.0f : 0.0f;
    return (viewMin - b.min[axis]) / hidden;
}

// Solves the fraction of NormalizedOnAxis for the content's position. For a content of 300, a view
// from 0 to 100 and a value of 0.25, the content's lower edge has to go to 0 - 0.25 * 200 = -50.
void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return;
    Bounds b = ContentBounds();
    Rect vr = ViewRect();
    float viewMin = axis == 0 ? vr.xMin() : vr.yMin();
    float viewSize = axis == 0 ? vr.width : vr.height;
    float hidden = b.size()[axis] - viewSize;
    float wantedMin = viewMin - value * hidden;
    float move = wantedMin - b.min[axis];
    // Setting the position the content already has would otherwise nudge it by rounding errors.
    if (std::abs(move) <= 0.001f) return;
    Vector3 inView = axis == 0 ? Vector3(move, 0, 0) : Vector3(0, move, 0);
    // The move is in the view's units but the anchored position is in the parent's, so it is
    // converted by way of world space; a difference in scale would otherwise change its length.
    Vector3 world = v->TransformVector(inView);
    Vector3 inParent = c->parent() ? c->parent()->InverseTransformVector(world) : world;
    Vector2 a = c->anchoredPosition();
    c->SetAnchoredPosition({a.x + inParent.x, a.y + inParent.y});
}

Vector2 ScrollRect::normalizedPosition() {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}
void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedOnAxis(0, v.x);
    SetNormalizedOnAxis(1, v.y);
}
float ScrollRect::horizontalNormalizedPosition() {
    return NormalizedOnAxis(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalizedOnAxis(0, v);
}
float ScrollRect::verticalNormalizedPosition() {
    return NormalizedOnAxis(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalizedOnAxis(1, v);
}

bool ScrollRect::LocalCursor(Vector2 screen, Vector2& local) {
    RectTransform* v = view();
    return v && RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, screen, local);
}

void ScrollRect::OnEnable() {
    // Makes the next LateUpdate store a fresh state to compare with, without raising
    // onValueChanged.
    havePrev_ = false;
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content) return;
    // OnDrag measures from both start points, so the drag begins only once the cursor could be
    // converted.
    if (!LocalCursor(data.position, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    velocity_ = {};
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !content) return;
    Vector2 cursor;
    if (!LocalCursor(data.position, cursor)) return;
    // The cursor's move in the view, expressed in the content parent's units.
    Vector2 d = cursor - pointerStart_;
    Vector3 world = view()->TransformVector({d.x, d.y, 0});
    Vector3 inParent = content->parent() ? content->parent()->InverseTransformVector(world) : world;
    // Measured from the start of the drag and not from the last event, so a correction made in one
    // event does not add up in the next.
    Vector2 position = contentStart_ + Vector2(inParent.x, inParent.y);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position = position + offset;
    // The offset has just brought the content back to the edge; elastic movement lets part of the
    // overshoot out again. The offset points against the overshoot, hence the subtraction: 100 too
    // far in a view of 100 ends about 35.5 too far.
    if (movementType == MovementType::Elastic) {
        Rect vr = ViewRect();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, vr.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, vr.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero()) && dt > 0) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Outside the bounds the spring replaces inertia on this axis. It starts from the
            // current velocity, so a flick past the end slows and turns without a jerk.
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis],
                                                   speed, elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia) {
                // The power of dt makes the rate the share of velocity left after one second,
                // whatever the frame rate: at 0.135, a speed of 1000 falls to 135.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        // Corrects the step before it is written, so clamped content does not overshoot even for
        // one frame.
        if (movementType == MovementType::Clamped)
            position = position + CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        Vector2 now = c->anchoredPosition();
        // prevPosition_ still holds the last frame's position here; it must not be updated before
        // this.
        Vector2 v = (now - prevPosition_) / dt;
        // Blending evens out jerky input: at a dt of 0.02, a fifth of the difference is taken
        // over.
        velocity_ = {Mathf::Lerp(velocity_.x, v.x, dt * 10),
                     Mathf::Lerp(velocity_.y, v.y, dt * 10)};
    }
    Bounds b = ContentBounds();
    Rect vr = ViewRect();
    Vector2 pos = c->anchoredPosition();
    bool changed = !havePrev_ || pos != prevPosition_ || b.min != prevContent_.min ||
                   b.max != prevContent_.max || vr != prevView_;
    bool first = !havePrev_;
    // Stored before the event is raised, so a move made by a listener shows up as a change in the
    // next frame.
    prevPosition_ = pos;
    prevContent_ = b;
    prevView_ = vr;
    havePrev_ = true;
    if (changed && !first) onValueChanged.Invoke(normalizedPosition());
}

}  // namespace platform
