/*
 * Converts a sprite's pixel size to layout units and clamps the fill amount.
 */
#include "platform/ui/Image.h"

#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Image::SetFillAmount(float v) {
    fillAmount_ = Mathf::Clamp01(v);
}

Vector2 Image::preferredSize() const {
    Sprite* s = sprite();
    // GetLayoutSizes takes a negative size as none and tries the next graphic.
    if (!s) return {-1, -1};
    float k = 100.0f / s->pixelsPerUnit();
    return {s->rect().width * k, s->rect().height * k};
}

void Image::SetNativeSize() {
    if (!sprite()) return;
    if (RectTransform* rt = rectTransform()) {
        Vector2 size = preferredSize();
        // With both anchors at one point, the size delta alone is the size.
        rt->SetAnchorMax(rt->anchorMin());
        rt->SetSizeDelta(size);
    }
}

}  // namespace platform
