/*
 * Maps a screen point into a rect's local space, either directly or, under a world-space canvas,
 * by meeting the event system's ray with the rect's plane.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace RectTransformUtility {

bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screen, Vector2& local) {
    rect.SyncChain();
    Canvas* canvas = rect.gameObject().GetComponentInParent<Canvas>(true);
    Vector3 world{screen.x, screen.y, 0};
    if (canvas && canvas->rootCanvas()->renderMode == RenderMode::WorldSpace) {
        Canvas& root = *canvas->rootCanvas();
        EventSystem& es = EventSystem::current();
        Ray ray;
        if (!es.screenRay || !es.screenRay(root, screen, ray)) return false;
        Vector3 n = rect.transform().forward();
        float denom = Vector3::Dot(ray.direction, n);
        // A ray almost parallel to the plane has no usable meeting point, and dividing by denom
        // would blow up.
        if (std::abs(denom) < 1e-6f) return false;
        // The factor is the distance along the ray: with the rect 10 ahead along n and denom 0.5,
        // the hit is at 20.
        world = ray.GetPoint(Vector3::Dot(rect.position() - ray.origin, n) / denom);
    }
    Vector3 p = rect.InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectangleContainsScreenPoint(RectTransform& rect, Vector2 screen) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect.rect().Contains(local);
}

Vector2 WorldToScreenPoint(Vector3 world) {
    return {world.x, world.y};
}

}  // namespace RectTransformUtility
}  // namespace platform
