#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

class RectTransform;

// Conversions between screen pixels and UI rectangles. A screen point of a screen-space
// canvas lies at the same x, y in world space; a world-space canvas is reached through
// the event system's screen ray.
namespace RectTransformUtility {

// The point in the rect's local space under the screen point; false when the point
// cannot be placed on the rect's plane.
bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screen, Vector2& local);
bool RectangleContainsScreenPoint(RectTransform& rect, Vector2 screen);
// The screen point of a world position on a screen-space canvas (x, y as they are).
Vector2 WorldToScreenPoint(Vector3 world);

}  // namespace RectTransformUtility

}  // namespace platform
