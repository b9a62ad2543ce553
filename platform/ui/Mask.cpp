/*
 * Tests a UI rectangle or a world point against the enabled masks above it, walking up the parents
 * and stopping at the first mask that fails.
 */
#include "platform/ui/Mask.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
template <class F>
bool AllMasks(RectTransform& rect, F test) {
    for (Transform* t = rect.parent(); t; t = t->parent()) {
        auto* m = t->gameObject().GetComponent<Mask>();
        if (!m || !m->enabled()) continue;
        if (auto* r = AsRect(*t); r && !test(*r)) return false;
    }
    return true;
}
}  // namespace

bool IsClippedOut(RectTransform& rect) {
    Rect mine = rect.worldRect();
    // Edges that only touch count as clipped: a rect from x 100 to 200 beside a mask ending at 100
    // fails mine.xMin() < m.xMax().
    return !AllMasks(rect, [&](RectTransform& mask) {
        Rect m = mask.worldRect();
        return mine.xMax() > m.xMin() && mine.xMin() < m.xMax() && mine.yMax() > m.yMin() &&
               mine.yMin() < m.yMax();
    });
}

bool InsideMasks(RectTransform& rect, Vector3 worldPoint) {
    return AllMasks(rect, [&](RectTransform& mask) {
        Vector3 local = mask.InverseTransformPoint(worldPoint);
        Rect r = mask.rect();
        return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() &&
               local.y <= r.yMax();
    });
}

}  // namespace platform
