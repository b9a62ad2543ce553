#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Ray.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class Canvas;

// Finds and calls event handlers the way the event system delivers events.
namespace ExecuteEvents {

// Handler components on one object; a behaviour counts while active and enabled.
template <class H>
std::vector<H*> HandlersOn(GameObject& go) {
    std::vector<H*> out;
    if (!go.activeInHierarchy()) return out;
    for (auto& c : go.components()) {
        auto* h = dynamic_cast<H*>(c.get());
        if (!h) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        out.push_back(h);
    }
    return out;
}

// The object itself or its nearest parent with a handler of kind H; null when none.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<H>(t->gameObject()).empty()) return &t->gameObject();
    return nullptr;
}

// Calls fn on every handler of kind H on the object; true when there was one.
template <class H, class F>
bool Execute(GameObject* go, F fn) {
    if (!go) return false;
    std::vector<Ref<Component>> targets;
    for (H* h : HandlersOn<H>(*go)) targets.emplace_back(dynamic_cast<Component*>(h));
    for (auto& t : targets)
        if (auto* h = dynamic_cast<H*>(t.get())) fn(*h);
    return !targets.empty();
}

// Execute on the handler found by GetEventHandler; returns that object.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, F fn) {
    GameObject* target = GetEventHandler<H>(go);
    Execute<H>(target, fn);
    return target;
}

}  // namespace ExecuteEvents

// Hit-tests the UI and turns the pointer's frames into events: enter and exit, down, up,
// click, begin-drag, drag and end-drag, and the selection (focus) of the pressed object.
// Hover follows touch: the pointer enters what it presses and exits everything when it
// lifts. A click goes to the click handler chosen at the press when the release happens
// over the same handler and no other object took over the gesture as a drag.
class EventSystem {
public:
    // The event system of the current engine.
    static EventSystem& current();

    // Every raycast-target graphic under the screen point, front-most first. Graphics
    // under a canvas group that does not block raycasts, or clipped by a mask, are not
    // hit.
    std::vector<RaycastResult> RaycastAll(Vector2 screen);
    std::optional<RaycastResult> Raycast(Vector2 screen);
    // Whether the pointer is over any UI raycast target now.
    bool IsPointerOverGameObject();

    // One frame of pointer processing; the UI runs it in the input phase of each frame.
    void Process();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Moves the selection; deselect and select handlers are told.
    void SetSelectedGameObject(GameObject* go);

    const PointerEventData& pointerData() const { return data_; }

    // Screen distance in pixels a press must move before it becomes a drag.
    float pixelDragThreshold = 10;
    // Presses this close in time on the same object count up clickCount.
    float multiClickTime = 0.3f;
    // Set by the world layer: the ray through a screen point for a world-space canvas
    // (from its camera). Without it world-space canvases are not hit.
    std::function<bool(const Canvas&, Vector2 screen, Ray& ray)> screenRay;

private:
    void Press(Vector2 pos);
    void Move(Vector2 pos);
    void Release(Vector2 pos);
    void UpdateHover(GameObject* target);

    PointerEventData data_;
    Ref<GameObject> selected_;
    Ref<GameObject> lastPress_;
    bool pressed_ = false;
};

}  // namespace platform
