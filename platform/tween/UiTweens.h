#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"

namespace platform {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace platform

// Tweens of UI targets: anchored positions of rectangles, canvas-group opacity and the
// colour of graphics (images, texts). Each has its UI object as its target.
namespace platform::tweens {

Tween AnchoredMove(RectTransform& r, Vector2 to, float duration);
// One axis only: the other keeps whatever it holds at each write.
Tween AnchoredMoveX(RectTransform& r, float to, float duration);
Tween AnchoredMoveY(RectTransform& r, float to, float duration);

Tween Fade(CanvasGroup& group, float to, float duration);
// The colour's alpha; red, green and blue stay as they are at each write.
Tween Fade(Graphic& graphic, float to, float duration);
Tween ColorTo(Graphic& graphic, Color to, float duration);

}  // namespace platform::tweens
