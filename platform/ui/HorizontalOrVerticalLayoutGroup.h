#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

// Children in a row or a column, `spacing` apart. With childControlWidth/Height the group
// sets the children's sizes from their layout sizes (plus a share of the spare space for
// flexible children); otherwise each keeps its size. childForceExpand makes every child
// flexible, so the spare space is shared out among them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);
    void AppendSettings(std::vector<double>& out) const override;
    // An axis whose sizes the group leaves alone reads the children's own sizes only.
    bool PlacesByChildSizes(int axis) const override {
        return axis == 0 ? childControlWidth : childControlHeight;
    }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace platform
