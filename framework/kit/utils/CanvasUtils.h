#pragma once

#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class Camera;
class Canvas;
class RectTransform;
}  // namespace platform

namespace Brask::Utils {

// Pointer-over-UI tests and conversions between world, screen and canvas coordinates.
class CanvasUtils {
public:
    // The event system has the pointer over UI, else the UI ray cast of the pointer hits.
    static bool IsPointerOverUI();
    // Whether a UI ray at the pointer hits at least one UI object.
    static bool IsPointerOverUIObject();

    // The camera's view of `position` relative to the canvas pivot, in canvas units:
    // (v.x S.x - S.x P.x, v.y S.y - S.y P.y), v the viewport point, S the canvas size
    // delta, P its pivot.
    static platform::Vector2 WorldToCanvasPosition(platform::RectTransform& canvas,
                                                   const platform::Camera& camera,
                                                   platform::Vector3 position);
    // The canvas point over the transform (view centre = canvas centre, view edges = half
    // the canvas size either way) in the space of the transform's parent (its own space
    // without one): a local position for an object placed beside it.
    static platform::Vector3 WorldToCanvasPosition(platform::RectTransform& canvas,
                                                   const platform::Camera& camera,
                                                   platform::Transform& transform);
    // The point in `to`'s local space that lies under `from`'s position on the screen.
    static platform::Vector2 SwitchToRectTransform(platform::RectTransform& from,
                                                   platform::RectTransform& to);
    // The first canvas on the transform or one of its parents; null when none.
    static platform::Canvas* GetCanvas(platform::Transform& transform);
    // The camera of that canvas unless it is a screen-space overlay; null otherwise.
    static platform::Camera* GetCanvasCamera(platform::Transform& canvasChild);
};

}  // namespace Brask::Utils
