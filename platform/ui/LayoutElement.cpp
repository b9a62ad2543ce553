/*
 * Works out the sizes an object reports to the layout group above it. An enabled group, or failing
 * that a graphic, supplies base values, and layout elements then override them one by one.
 * Negative values mean "not set" until the end, where fallbacks make the results usable.
 */
#include "platform/ui/LayoutElement.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace LayoutUtility {

bool IgnoresLayout(RectTransform& rect) {
    for (LayoutElement* e : rect.layoutParts().elements)
        if (e->enabled() && e->ignoreLayout) return true;
    return false;
}

LayoutSizes GetLayoutSizes(RectTransform& rect, int axis) {
    float min = -1, pref = -1, flex = -1;
    const RectTransform::LayoutParts& parts = rect.layoutParts();
    bool fromGroup = false;
    for (LayoutGroup* g : parts.groups) {
        if (!g->enabled()) continue;
        min = g->GetTotalMinSize(axis);
        pref = g->GetTotalPreferredSize(axis);
        flex = g->GetTotalFlexibleSize(axis);
        fromGroup = true;
        // The first enabled group decides alone; graphics are then not asked, even if its totals
        // are zero.
        break;
    }
    if (!fromGroup) {
        for (Graphic* gr : parts.graphics) {
            if (!gr->enabled()) continue;
            float p = gr->preferredSize()[axis];
            if (p >= 0) {
                pref = p;
                break;
            }
        }
    }
    for (LayoutElement* e : parts.elements) {
        if (!e->enabled()) continue;
        float m = axis == 0 ? e->minWidth : e->minHeight;
        float p = axis == 0 ? e->preferredWidth : e->preferredHeight;
        float f = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        // Each value is overridden separately, and a later enabled element wins over an earlier
        // one. Zero counts as set.
        if (m >= 0) min = m;
        if (p >= 0) pref = p;
        if (f >= 0) flex = f;
    }
    LayoutSizes out;
    out.min = std::max(min, 0.0f);
    Rect r = rect.rect();
    out.preferred = pref >= 0 ? pref : (min >= 0 ? min : (axis == 0 ? r.width : r.height));
    // Keeps preferred at or above minimum, as the interpolation in the row and column groups
    // expects: a sprite of 30 under a minimum of 50 gives 50.
    out.preferred = std::max(out.preferred, out.min);
    out.flexible = std::max(flex, 0.0f);
    return out;
}

}  // namespace LayoutUtility
}  // namespace platform
