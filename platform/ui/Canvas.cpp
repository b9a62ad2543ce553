/*
 * Computes a canvas's scale factor and fits a root screen-space canvas to the screen. Nested
 * canvases defer to the topmost one, and enabling a canvas registers it with UiRuntime before its
 * first fit.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRuntime.h"

namespace platform {

float ScreenScaleFactor(Vector2 screen, Vector2 reference, float match) {
    // A zero or negative size has no usable logarithm, so the scale falls back to 1.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    float logW = std::log2(screen.x / reference.x);
    float logH = std::log2(screen.y / reference.y);
    float m = Mathf::Clamp01(match);
    // Blending logarithms balances opposite ratios: a 2160x960 screen against 1080x1920 gives 1
    // and -1, so match 0.5 yields 2^0 = 1, where averaging 2 and 0.5 would give 1.25.
    return std::pow(2.0f, logW + (logH - logW) * m);
}

RectTransform* Canvas::rectTransform() const {
    return AsRect(transform());
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform().parent();
    return !p || p->gameObject().GetComponentInParent<Canvas>() == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Keeps overwriting root on the way up, so the topmost canvas wins, or this one if none is
    // above.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
    if (renderMode == RenderMode::WorldSpace) return 1;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor;
    Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    return ScreenScaleFactor(screen, referenceResolution, matchWidthOrHeight);
}

void Canvas::UpdateRootRect() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float s = scaleFactor();
    // constantScaleFactor may be zero or negative, and s divides the screen size below.
    if (s <= 0) s = 1;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    Vector2 size(w / s, h / s);
    // Each property is written only when it differs, so refitting an unchanged screen skips these
    // setters.
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    Vector3 scale(s, s, s);
    if (rt->localScale() != scale) rt->SetLocalScale(scale);
    if (rt->localRotation() != Quaternion::identity()) rt->SetLocalRotation(Quaternion::identity());
    Vector3 centre(w / 2, h / 2, 0);
    // Under a parent, the screen centre has to be set as a world position, because local and
    // anchored positions are relative to that parent.
    if (rt->parent()) {
        if (rt->position() != centre) rt->SetPosition(centre);
        rt->Sync();
    } else if (rt->anchoredPosition() != Vector2(centre.x, centre.y) ||
               rt->localPosition().z != 0) {
        rt->SetAnchoredPosition3D(centre);
    }
}

void Canvas::OnEnable() {
    if (!rectTransform()) {
        Debug::LogError("Canvas on '" + name() + "' needs a RectTransform; it is ignored.");
        return;
    }
    UiRuntime::Get().Register(*this);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    UiRuntime::Get().Unregister(*this);
}

}  // namespace platform
