/*
 * While enabled, a fitter stays registered with the UI runtime. Each fit handles width first, then
 * height, writing the minimum or preferred layout size straight to the rect.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRuntime.h"

namespace platform {

void ContentSizeFitter::OnEnable() {
    UiRuntime::Get().AddLayout(*this, true);
}

void ContentSizeFitter::OnDisable() {
    UiRuntime::Get().RemoveLayout(*this);
}

void ContentSizeFitter::Fit() {
    RectTransform* rt = AsRect(transform());
    if (!rt) return;
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        // Read inside the loop, so the vertical sizes are measured after any new width is in
        // place.
        LayoutSizes s = LayoutUtility::GetLayoutSizes(*rt, axis);
        float size = mode == FitMode::MinSize ? s.min : s.preferred;
        float current = axis == 0 ? rt->rect().width : rt->rect().height;
        // A size that already matches is not written again.
        if (current != size)
            rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
    }
}

}  // namespace platform
