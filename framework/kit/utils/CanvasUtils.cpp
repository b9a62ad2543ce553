/*
 * Answers pointer-over-UI queries, maps world points onto a canvas rectangle, and finds the canvas
 * and camera that serve a transform. No state is kept: each call reads the event system, input,
 * camera or transforms as they are at that moment and moves nothing. Both world-to-canvas
 * overloads start from the camera's viewport point but answer in different spaces, so their
 * results are not interchangeable. Camera lookup rests on canvas lookup, which climbs the
 * hierarchy.
 */
#include "framework/kit/utils/CanvasUtils.h"

#include "framework/common/Extensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/world/Camera.h"

namespace Brask::Utils {
namespace {

// The pivot's offset inside the rect, as the rect's own corner puts it.
platform::Vector2 PivotOffset(platform::RectTransform& r) {
    const platform::Rect rect = r.rect();
    const platform::Vector2 pivot = r.pivot();
    // With width 200, pivot.x 0.5 and xMin -100 this gives 200 * 0.5 - 100 = 0, so a rect already
    // measured from its pivot adds no offset.
    return {rect.width * pivot.x + rect.xMin(), rect.height * pivot.y + rect.yMin()};
}

}  // namespace

bool CanvasUtils::IsPointerOverUI() {
    if (platform::EventSystem::current().IsPointerOverGameObject()) return true;
    return IsPointerOverUIObject();
}

bool CanvasUtils::IsPointerOverUIObject() {
    const platform::Vector3 p = platform::Input::mousePosition();
    return !platform::EventSystem::current().RaycastAll({p.x, p.y}).empty();
}

platform::Vector2 CanvasUtils::WorldToCanvasPosition(platform::RectTransform& canvas,
                                                     const platform::Camera& camera,
                                                     platform::Vector3 position) {
    const platform::Vector3 v = camera.WorldToViewportPoint(position);
    const platform::Vector2 s = canvas.sizeDelta();
    const platform::Vector2 p = canvas.pivot();
    // Viewport x 0.75 on a canvas 800 wide with pivot 0.5 gives 600 - 400 = 200. The depth v.z is
    // dropped, so it has no influence on the result.
    return {v.x * s.x - s.x * p.x, v.y * s.y - s.y * p.y};
}

platform::Vector3 CanvasUtils::WorldToCanvasPosition(platform::RectTransform& canvas,
                                                     const platform::Camera& camera,
                                                     platform::Transform& transform) {
    const platform::Vector3 v = camera.WorldToViewportPoint(transform.position());
    const platform::Rect rect = canvas.rect();
    // The range 0.5 to 1.5 is one full view wide but starts at the view centre, which puts the
    // centre at 0: 0.75 on a width of 800 becomes 200.
    const float x = Extensions::Remap(v.x, 0.5f, 1.5f, 0.0f, rect.width);
    const float y = Extensions::Remap(v.y, 0.5f, 1.5f, 0.0f, rect.height);
    const platform::Vector3 world = canvas.TransformPoint({x, y, 0.0f});
    platform::Transform* parent = transform.parent();
    return parent ? parent->InverseTransformPoint(world) : transform.InverseTransformPoint(world);
}

platform::Vector2 CanvasUtils::SwitchToRectTransform(platform::RectTransform& from,
                                                     platform::RectTransform& to) {
    const platform::Vector2 screen =
        platform::RectTransformUtility::WorldToScreenPoint(from.position()) + PivotOffset(from);
    platform::Vector2 local;
    platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(to, screen, local);
    return local - PivotOffset(to);
}

platform::Canvas* CanvasUtils::GetCanvas(platform::Transform& transform) {
    // The search starts at the transform itself and stops at the first hit, so with nested
    // canvases the innermost one wins.
    for (platform::Transform* t = &transform; t; t = t->parent())
        if (auto* canvas = t->gameObject().GetComponent<platform::Canvas>()) return canvas;
    return nullptr;
}

platform::Camera* CanvasUtils::GetCanvasCamera(platform::Transform& canvasChild) {
    platform::Canvas* canvas = GetCanvas(canvasChild);
    if (!canvas || canvas->renderMode == platform::RenderMode::ScreenSpaceOverlay) return nullptr;
    // The cast also yields null when no camera is assigned, so callers must handle null even for a
    // canvas that is not an overlay.
    return dynamic_cast<platform::Camera*>(canvas->worldCamera.get());
}

}  // namespace Brask::Utils
