/*
 * Process turns mouse button 0 into Press, Move and Release, which share one PointerEventData for
 * the whole gesture. Press picks the objects that will get the up, click and drag events; Move
 * updates hover and may start a drag; Release delivers the closing events and clears those
 * choices. All three raycast to find the graphic under the pointer, then look for handlers from
 * that object upwards. Selection is kept apart from the gesture and outlives it.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRuntime.h"

namespace platform {

EventSystem& EventSystem::current() {
    return UiRuntime::Get().events;
}

namespace {

// Finds the point on the canvas that lies under a screen position. For canvases outside world
// space, screen pixels serve directly as world x and y with z at 0. Returns false when there is no
// such point, and world is then left unset.
bool OnCanvasPlane(Canvas& root, Vector2 screen, const EventSystem& es, Vector3& world) {
    if (root.renderMode != RenderMode::WorldSpace) {
        world = {screen.x, screen.y, 0};
        return true;
    }
    Ray ray;
    if (!es.screenRay || !es.screenRay(root, screen, ray)) return false;
    Vector3 n = root.transform().forward();
    float denom = Vector3::Dot(ray.direction, n);
    // The ray runs almost parallel to the canvas, and dividing by so small a number would give a
    // useless distance.
    if (std::abs(denom) < 1e-6f) return false;
    // Distance along the ray to the plane. With the origin at z -10, direction (0, 0, 1) and a
    // canvas at z 0 facing along z, it is 10 / 1 = 10. A negative value means the canvas lies
    // behind the origin.
    float t = Vector3::Dot(root.transform().position() - ray.origin, n) / denom;
    if (t < 0) return false;
    world = ray.GetPoint(t);
    return true;
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) {
    UiRuntime& ui = UiRuntime::Get();
    ui.SyncWaiting(ui.FitRootCanvases());
    std::vector<Graphic*> graphics = ui.GraphicsBackToFront();
    std::vector<RaycastResult> hits;
    // Walking the back-to-front list in reverse puts the front-most hit at index 0, which Raycast
    // relies on.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        if (!g->raycastTarget()) continue;
        RectTransform* rt = g->rectTransform();
        Canvas* canvas = g->canvas();
        if (!rt || !canvas) continue;
        Vector3 world;
        if (!OnCanvasPlane(*canvas->rootCanvas(), screen, *this, world)) continue;
        // The rect is in the graphic's own space, so the point is converted first; this keeps the
        // test right for rotated and scaled graphics.
        Vector3 local = rt->InverseTransformPoint(world);
        if (!rt->rect().Contains({local.x, local.y})) continue;
        if (!CanvasGroupsAllowRaycast(g->gameObject())) continue;
        if (!InsideMasks(*rt, world)) continue;
        RaycastResult r;
        r.gameObject = &g->gameObject();
        r.graphic = g;
        r.canvas = canvas;
        r.screenPosition = screen;
        r.worldPosition = world;
        r.index = static_cast<int>(hits.size());
        hits.push_back(r);
    }
    return hits;
}

std::optional<RaycastResult> EventSystem::Raycast(Vector2 screen) {
    auto hits = RaycastAll(screen);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

bool EventSystem::IsPointerOverGameObject() {
    Vector3 p = Input::mousePosition();
    return !RaycastAll({p.x, p.y}).empty();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selected_.get() == go) return;
    Ref<GameObject> previous = selected_;
    // Stored before any handler runs, so OnDeselect already sees the new selection.
    selected_ = go;
    ExecuteEvents::Execute<IDeselectHandler>(previous.get(),
                                             [](IDeselectHandler& h) { h.OnDeselect(); });
    // An OnDeselect handler may itself select something else. That nested call has then told its
    // own object, and this one must not report a selection that no longer holds.
    if (selected_.get() == go)
        ExecuteEvents::Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process() {
    Vector3 p3 = Input::mousePosition();
    Vector2 pos(p3.x, p3.y);
    // A press arriving while pressed_ is still set starts a fresh gesture. Moves without a button
    // down are ignored, so hover does not follow a free pointer.
    if (Input::GetMouseButtonDown(0)) {
        Press(pos);
    } else if (pressed_ && Input::GetMouseButton(0)) {
        Move(pos);
    }
    // Tested separately from the branches above, so a press and release within one frame still
    // produce a full click.
    if (Input::GetMouseButtonUp(0) && pressed_) Release(pos);
}

void EventSystem::UpdateHover(GameObject* target) {
    // A null target does not take this shortcut, so lifting the pointer clears whatever is left in
    // the hover chain.
    if (data_.pointerEnter.get() == target && target) return;
    // Hovered objects form the chain from the entered object up to the root. Objects of
    // the old chain that are not above the new target exit, then the new ones enter,
    // both from the leaf upwards.
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent())
        chain.emplace_back(&t->gameObject());
    auto inChain = [&](GameObject* go) {
        return std::any_of(chain.begin(), chain.end(),
                           [&](const Ref<GameObject>& c) { return c.get() == go; });
    };
    // The old chain is copied and the new one stored before handlers run. They see the updated
    // hover state, and a nested hover change cannot disturb the loops below.
    std::vector<Ref<GameObject>> old = data_.hovered;
    data_.hovered = chain;
    data_.pointerEnter = target;
    for (auto& h : old) {
        if (!h) continue;
        // Everything above a shared object is shared too, so the walk can stop here. Going from
        // panel/a to panel/b, a exits and b enters, while panel and its parents hear nothing.
        if (inChain(h.get())) break;
        ExecuteEvents::Execute<IPointerExitHandler>(
            h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data_); });
    }
    for (auto& c : chain) {
        if (!c) continue;
        bool already = std::any_of(old.begin(), old.end(),
                                   [&](const Ref<GameObject>& o) { return o.get() == c.get(); });
        if (already) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(
            c.get(), [&](IPointerEnterHandler& x) { x.OnPointerEnter(data_); });
    }
}

void EventSystem::Press(Vector2 pos) {
    pressed_ = true;
    data_.delta = pos - data_.position;
    data_.position = pos;
    data_.pressPosition = pos;
    data_.used = false;
    data_.dragging = false;
    data_.eligibleForClick = true;

    auto hit = Raycast(pos);
    data_.pointerCurrentRaycast = hit ? *hit : RaycastResult{};
    data_.pointerPressRaycast = data_.pointerCurrentRaycast;
    GameObject* over = hit ? hit->gameObject.get() : nullptr;
    UpdateHover(over);

    // Selection moves to the pressed object's select handler (or is cleared).
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    if (selectable != currentSelectedGameObject()) SetSelectedGameObject(selectable);

    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // With no down handler, the click handler's object counts as pressed, so it still receives the
    // pointer up and takes part in click counting.
    if (!press) press = click;

    float now = Time::unscaledTime();
    // The gap is measured from the previous press, not the first of the series. With the default
    // 0.3, presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1.
    if (press && press == lastPress_.get() && now - data_.clickTime < multiClickTime)
        ++data_.clickCount;
    else
        data_.clickCount = 1;
    data_.clickTime = now;
    lastPress_ = press;

    data_.pointerPress = press;
    data_.rawPointerPress = over;
    data_.pointerClick = click;
    // Chosen once at the press, so the same object keeps the drag after the pointer leaves it.
    data_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
}

void EventSystem::Move(Vector2 pos) {
    data_.delta = pos - data_.position;
    data_.position = pos;
    bool moved = data_.delta.x != 0 || data_.delta.y != 0;
    // A still pointer keeps its last raycast and hover, even if the UI moves beneath it.
    if (moved) {
        auto hit = Raycast(pos);
        data_.pointerCurrentRaycast = hit ? *hit : RaycastResult{};
        UpdateHover(hit ? hit->gameObject.get() : nullptr);
    }
    GameObject* drag = data_.pointerDrag.get();
    if (!drag) return;
    // Measured from the press point, not the last frame, so slow movement adds up. From (100, 100)
    // to (106, 108) is exactly 10 pixels, which starts a drag at the default threshold.
    if (!data_.dragging && (pos - data_.pressPosition).magnitude() >= pixelDragThreshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(
            drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        // Set after the handler, so OnBeginDrag still sees dragging as false. The first OnDrag can
        // follow in this same call.
        data_.dragging = true;
        // Another object took the gesture: the press ends without a click.
        if (data_.pointerPress && data_.pointerPress.get() != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(
                data_.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            data_.eligibleForClick = false;
            // Cleared so that Release does not send a second pointer up to this object.
            data_.pointerPress = nullptr;
            data_.rawPointerPress = nullptr;
        }
    }
    // pointerDrag is checked again because the handlers above may have destroyed the object.
    if (data_.dragging && moved && data_.pointerDrag)
        ExecuteEvents::Execute<IDragHandler>(data_.pointerDrag.get(),
                                             [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(Vector2 pos) {
    // Movement in the final frame is handled first, so it can still start a drag and cancel the
    // click before the checks below.
    if (pos != data_.position) Move(pos);
    pressed_ = false;
    auto hit = Raycast(pos);
    data_.pointerCurrentRaycast = hit ? *hit : RaycastResult{};
    GameObject* over = hit ? hit->gameObject.get() : nullptr;

    // The order is up, click, end drag. The shared data keeps its gesture values until all three
    // are delivered.
    ExecuteEvents::Execute<IPointerUpHandler>(data_.pointerPress.get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    GameObject* clickHere = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // The handler is looked up again from the release point, so sliding between two children of
    // one button still clicks it. Dragging does not prevent the click when the pressed object is
    // also the dragged one.
    if (data_.eligibleForClick && data_.pointerClick && data_.pointerClick.get() == clickHere)
        ExecuteEvents::Execute<IPointerClickHandler>(
            clickHere, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    if (data_.dragging && data_.pointerDrag)
        ExecuteEvents::Execute<IEndDragHandler>(data_.pointerDrag.get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data_); });

    data_.eligibleForClick = false;
    data_.dragging = false;
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
    data_.pointerClick = nullptr;
    data_.pointerDrag = nullptr;
    UpdateHover(nullptr);
}

}  // namespace platform
