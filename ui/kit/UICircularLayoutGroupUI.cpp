/*
 * Lays out children on a circle, one axis at a time. Both axes share the radius fields, so
 * SetLayout relies on CalculateLayout having last run for the same axis.
 */
#include "ui/kit/UICircularLayoutGroupUI.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

void UICircularLayoutGroupUI::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalculateLayout(Axis::X);
}

void UICircularLayoutGroupUI::CalculateLayout(Axis axis) {
    std::size_t n = rectChildren().size();
    angle = n ? (360.0f / static_cast<float>(n)) * platform::Mathf::PI / 180.0f : 0;
    platform::Rect r = rectTransform()->rect();
    containerRadius = (axis == Axis::X ? r.width : r.height) / 2;
    radiusPadded = containerRadius - containerPadding - childRadius;
}

void UICircularLayoutGroupUI::SetLayout(Axis axis) {
    int a = static_cast<int>(axis);
    const auto& children = rectChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Starting a quarter turn back gives child 0 a cosine of 0 and a sine of -1, the top
        // centre.
        float theta = angle * static_cast<float>(i) - platform::Mathf::PI / 2;
        float c = axis == Axis::X ? std::cos(theta) : std::sin(theta);
        // The offset is the child's near edge. With width 200 and the defaults, radiusPadded is
        // 100 - 1 - 30 = 69; a cosine of 1 gives 69 + 100 - 30 = 139, so the child ends at 199,
        // one padding inside.
        SetChildAlongAxis(*children[i], a, c * radiusPadded + containerRadius - childRadius,
                          2 * childRadius);
    }
}
