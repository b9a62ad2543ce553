#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

// Children in cells of one size, filled row by row (or column by column) from a start
// corner. The block of used cells is placed in the rect by childAlignment; a short last
// row starts at the start corner's side like the others.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void AppendSettings(std::vector<double>& out) const override;
    // Every cell has the cell size.
    bool PlacesByChildSizes(int) const override { return false; }

private:
    void SetCellsAlongAxis(int axis);
};

}  // namespace platform
