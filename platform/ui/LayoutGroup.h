#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Base of the components that place their children. The layout pass first asks every
// group, children before parents, for the space it needs (CalculateLayoutInput...), then,
// parents before children, lets it place its children (SetLayout...). A group is placed
// again only when its size, its settings or its children's sizes changed since its last
// placement (or when the pass is forced), so a child moved by other code stays where it
// was put until then.
//
// Children are placed from the top-left corner of the group's rect: each laid-out child
// gets both anchors at the top-left and an anchored position from its pivot.
class LayoutGroup : public Behaviour {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other)
        : Behaviour(other), padding(other.padding), childAlignment(other.childAlignment) {}

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Collects the children to lay out (active, not ignoring layout) and computes the
    // horizontal needs; the vertical one follows.
    virtual void CalculateLayoutInputHorizontal();
    virtual void CalculateLayoutInputVertical() = 0;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }

    // The children taken into the layout by the last CalculateLayoutInputHorizontal.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    RectTransform* rectTransform() const;

    // Settings and child sizes the placement depends on, for change detection.
    std::vector<double> Signature();
    void SignatureInto(std::vector<double>& out);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Places a child `pos` from the group's left (axis 0) or top (axis 1) edge, keeping
    // or setting its size along the axis.
    void SetChildAlongAxis(RectTransform& rect, int axis, float pos);
    void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    virtual void AppendSettings(std::vector<double>& out) const;
    // Whether the placement along the axis reads the children's layout sizes (minimum,
    // preferred, flexible); the signature holds them only for such an axis.
    virtual bool PlacesByChildSizes(int /*axis*/) const { return true; }

private:
    friend class LayoutPass;
    std::vector<RectTransform*> rectChildren_;  // valid during a pass
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
    std::vector<double> placedSignature_;
};

}  // namespace platform
