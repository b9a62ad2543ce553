#include "platform/tween/UiTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform::tweens {

Tween AnchoredMove(RectTransform& r, Vector2 to, float duration) {
    return ToTarget<Vector2>(
        r, [](RectTransform& t) { return t.anchoredPosition(); },
        [](RectTransform& t, Vector2 v) { t.SetAnchoredPosition(v); }, to, duration);
}

Tween AnchoredMoveX(RectTransform& r, float to, float duration) {
    return ToTarget<float>(
        r, [](RectTransform& t) { return t.anchoredPosition().x; },
        [](RectTransform& t, float x) {
            Vector2 p = t.anchoredPosition();
            p.x = x;
            t.SetAnchoredPosition(p);
        },
        to, duration);
}

Tween AnchoredMoveY(RectTransform& r, float to, float duration) {
    return ToTarget<float>(
        r, [](RectTransform& t) { return t.anchoredPosition().y; },
        [](RectTransform& t, float y) {
            Vector2 p = t.anchoredPosition();
            p.y = y;
            t.SetAnchoredPosition(p);
        },
        to, duration);
}

Tween Fade(CanvasGroup& group, float to, float duration) {
    return ToTarget<float>(
        group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; },
        to, duration);
}

Tween Fade(Graphic& graphic, float to, float duration) {
    return ToTarget<float>(
        graphic, [](Graphic& g) { return g.color().a; },
        [](Graphic& g, float a) {
            Color c = g.color();
            c.a = a;
            g.SetColor(c);
        },
        to, duration);
}

Tween ColorTo(Graphic& graphic, Color to, float duration) {
    return ToTarget<Color>(
        graphic, [](Graphic& g) { return g.color(); }, [](Graphic& g, Color c) { g.SetColor(c); },
        to, duration);
}

}  // namespace platform::tweens
