/*
 * Measures and places children in a row or a column, one pair of routines serving both directions.
 * CalcAlongAxis turns the children's sizes into the group's own minimum, preferred and flexible
 * totals; SetChildrenAlongAxis later shares out the group's real size by those totals. So an axis
 * must be calculated before it is placed, and the horizontal calculation comes first of all
 * because it collects the children. The vertical and horizontal classes differ in the isVertical
 * they pass.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
// An uncontrolled child cannot shrink or grow, so its present size serves as both minimum and
// preferred size.
LayoutSizes ChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand) {
    LayoutSizes s;
    if (!controlSize) {
        s.min = s.preferred = child.sizeDelta()[axis];
        s.flexible = 0;
    } else {
        s = LayoutUtility::GetLayoutSizes(child, axis);
    }
    // Raised to 1, not set to it, so a larger flexible size still takes a larger share.
    if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}
}  // namespace

// These values feed the signature that LayoutPass compares: a setting that affects placement but
// is left out here would not cause a new placement.
void HorizontalOrVerticalLayoutGroup::AppendSettings(std::vector<double>& out) const {
    LayoutGroup::AppendSettings(out);
    out.insert(out.end(),
               {spacing, double(childForceExpandWidth), double(childForceExpandHeight),
                double(childControlWidth), double(childControlHeight), double(reverseArrangement)});
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding =
        static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True across the stacking direction: a column gives true for axis 0 and false for axis 1.
    // Across, the largest child decides; along, sizes and gaps add up.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        LayoutSizes s = ChildSizes(*child, axis, controlSize, forceExpand);
        if (alongOtherAxis) {
            totalMin = std::max(s.min + combinedPadding, totalMin);
            totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop adds a gap after each child, one too many; an empty group has none to take back.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float size = axis == 0 ? rt->rect().width : rt->rect().height;
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    // A copy, so reversing leaves the collected order, which the signature reads, as it was.
    std::vector<RectTransform*> children = rectChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());

    if (alongOtherAxis) {
        float innerSize = size - pad;
        for (RectTransform* child : children) {
            LayoutSizes s = ChildSizes(*child, axis, controlSize, forceExpand);
            // The child fills the space inside the padding up to its preferred size, or all of it
            // when flexible, and keeps its minimum even if that overflows. With 180 inside,
            // minimum 50 and preferred 100, it gets 100, or 180 when flexible.
            float required = Mathf::Clamp(innerSize, s.min, s.flexible > 0 ? size : s.preferred);
            float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float inCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + inCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0;
    // Spare space goes to flexible children; without any, the whole block moves by the alignment.
    // With size 300, preferred total 200 and flexible total 2, each unit of flexible size adds 50.
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - pad);
        else
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Short of the preferred total, children shrink by one common fraction: totals of 50 and 100
    // in a size of 80 give 0.6, so a child with minimum 20 and preferred 40 gets 32.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : children) {
        LayoutSizes s = ChildSizes(*child, axis, controlSize, forceExpand);
        float childSize =
            Mathf::LerpUnclamped(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            // An uncontrolled child keeps its size and is aligned within its slot: a slot of 100,
            // a child of 60 and alignment 0.5 shift it by 20.
            float inCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + inCell);
        }
        pos += childSize + spacing;
    }
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

}  // namespace platform
