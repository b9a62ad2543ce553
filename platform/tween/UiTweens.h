#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"
#include "platform/ui/TweenCurve.h"

namespace platform {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
}  // namespace platform

// Tweens of UI objects, made like every tween of the library (see Tweens.h): they start
// at once, read their start value when they start running, have the object as their
// target (so they stop silently when it is destroyed and Kill(&object) finds them).
namespace platform::tweens {

// Anchored position of a UI rectangle, both axes or one.
Tween AnchoredMove(RectTransform& r, Vector2 to, float duration);
Tween AnchoredMoveX(RectTransform& r, float to, float duration);
Tween AnchoredMoveY(RectTransform& r, float to, float duration);
Tween SizeDelta(RectTransform& r, Vector2 to, float duration);
// Shake and punch of the anchored position (z of the strength and punch unused).
Tween ShakeAnchoredPosition(RectTransform& r, float duration, Vector3 strength,
                            ShakeOptions options = {});
Tween PunchAnchoredPosition(RectTransform& r, Vector3 punch, float duration,
                            PunchOptions options = {});

// Colour alpha of an image, a text or any graphic; the colour, alpha included.
Tween Fade(Graphic& g, float alpha, float duration);
Tween ColorTo(Graphic& g, Color to, float duration);
Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween FillAmount(Image& image, float to, float duration);

// Normalised scroll position: 0 left or bottom, 1 right or top.
Tween NormalizedPosition(ScrollRect& s, Vector2 to, float duration);
Tween HorizontalNormalizedPosition(ScrollRect& s, float to, float duration);
Tween VerticalNormalizedPosition(ScrollRect& s, float to, float duration);

// An ease as the curve of an authored UI animation (tween players, particle emitters).
TweenCurve EaseCurve(Ease ease, EaseParams params = {});

}  // namespace platform::tweens
