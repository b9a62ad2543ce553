/*
 * Builds tweens for UI objects by pairing a getter and a setter for one property and passing them
 * to ToTarget, which keeps the object's address and makes the object the tween's target. The
 * getter supplies the start value once the tween runs, and the setter receives each blended value.
 * Shake and punch work on three-component vectors through separate closures, so they attach the
 * target themselves. EaseCurve creates no tween and only wraps an ease as a curve.
 */
#include "platform/tween/UiTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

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
            // Reads y again at each step, so an AnchoredMoveY or a direct change of y can run
            // alongside. With y at 40, a step to x = 10 writes {10, 40}.
            t.SetAnchoredPosition({x, t.anchoredPosition().y});
        },
        to, duration);
}

Tween AnchoredMoveY(RectTransform& r, float to, float duration) {
    return ToTarget<float>(
        r, [](RectTransform& t) { return t.anchoredPosition().y; },
        [](RectTransform& t, float y) {
            t.SetAnchoredPosition({t.anchoredPosition().x, y});
        },
        to, duration);
}

Tween SizeDelta(RectTransform& r, Vector2 to, float duration) {
    return ToTarget<Vector2>(
        r, [](RectTransform& t) { return t.sizeDelta(); },
        [](RectTransform& t, Vector2 v) { t.SetSizeDelta(v); }, to, duration);
}

namespace {
// The closure holds a plain pointer, so it is usable only while r lives; the callers'
// SetTarget(&r) ties the tween to that lifetime.
std::function<Vector3()> AnchoredGetter(RectTransform& r) {
    RectTransform* p = &r;
    return [p] {
        const Vector2 a = p->anchoredPosition();
        return Vector3{a.x, a.y, 0};
    };
}
std::function<void(Vector3)> AnchoredSetter(RectTransform& r) {
    RectTransform* p = &r;
    // Drops z, the component AnchoredGetter padded with 0 to fit Shake and Punch.
    return [p](Vector3 v) { p->SetAnchoredPosition({v.x, v.y}); };
}
}  // namespace

Tween ShakeAnchoredPosition(RectTransform& r, float duration, Vector3 strength,
                            ShakeOptions options) {
    strength.z = 0;
    // Shake sees only closures and cannot know the rectangle, so without SetTarget the tween would
    // outlive r and Kill(&r) would miss it.
    return Shake(AnchoredGetter(r), AnchoredSetter(r), duration, strength, options).SetTarget(&r);
}

Tween PunchAnchoredPosition(RectTransform& r, Vector3 punch, float duration, PunchOptions options) {
    punch.z = 0;
    return Punch(AnchoredGetter(r), AnchoredSetter(r), punch, duration, options).SetTarget(&r);
}

Tween Fade(Graphic& g, float alpha, float duration) {
    return ToTarget<float>(
        g, [](Graphic& t) { return t.color().a; },
        [](Graphic& t, float a) {
            // Starts from the current colour so that red, green and blue changed during the fade
            // are kept.
            Color c = t.color();
            c.a = a;
            t.SetColor(c);
        },
        alpha, duration);
}

// Writes alpha as well, so with a Fade running on the same graphic, whichever steps later decides
// the alpha.
Tween ColorTo(Graphic& g, Color to, float duration) {
    return ToTarget<Color>(
        g, [](Graphic& t) { return t.color(); }, [](Graphic& t, Color c) { t.SetColor(c); }, to,
        duration);
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return ToTarget<float>(
        group, [](CanvasGroup& t) { return t.alpha; }, [](CanvasGroup& t, float a) { t.alpha = a; },
        alpha, duration);
}

Tween FillAmount(Image& image, float to, float duration) {
    return ToTarget<float>(
        image, [](Image& t) { return t.fillAmount(); },
        [](Image& t, float v) { t.SetFillAmount(v); }, to, duration);
}

Tween NormalizedPosition(ScrollRect& s, Vector2 to, float duration) {
    return ToTarget<Vector2>(
        s, [](ScrollRect& t) { return t.normalizedPosition(); },
        [](ScrollRect& t, Vector2 v) { t.SetNormalizedPosition(v); }, to, duration);
}

Tween HorizontalNormalizedPosition(ScrollRect& s, float to, float duration) {
    return ToTarget<float>(
        s, [](ScrollRect& t) { return t.horizontalNormalizedPosition(); },
        [](ScrollRect& t, float v) { t.SetHorizontalNormalizedPosition(v); }, to, duration);
}

Tween VerticalNormalizedPosition(ScrollRect& s, float to, float duration) {
    return ToTarget<float>(
        s, [](ScrollRect& t) { return t.verticalNormalizedPosition(); },
        [](ScrollRect& t, float v) { t.SetVerticalNormalizedPosition(v); }, to, duration);
}

TweenCurve EaseCurve(Ease ease, EaseParams params) {
    // The linear case needs no call to Evaluate, and params are ignored for it.
    if (ease == Ease::Linear) return TweenCurve::Linear();
    // Captures ease and params by value, since the curve is used after this call returns.
    return TweenCurve([ease, params](float t) { return Evaluate(ease, t, params); });
}

}  // namespace platform::tweens
