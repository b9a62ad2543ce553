/*
 * Arranges children in equal cells. The input methods report how much room the grid needs, and the
 * set methods then place the children. The order matters: the horizontal input runs first, through
 * the base class, and the flexible row count is worked out from the width the rect has by then.
 * The horizontal set pass writes cell sizes, and the vertical one writes positions on both axes.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
// Division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. The sum is made in long
// long because b can be INT_MAX from FitCount. A divisor of zero or less returns a unchanged.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : static_cast<int>((static_cast<long long>(a) + b - 1) / b);
}
// How many cells fit in the space, at least one. The last cell needs no gap after it, so one gap
// is added to the space: 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps
// rounding from losing a cell that fits exactly.
int FitCount(float space, float cell, float gap) {
    // Cells that take up no room would divide by zero; any number of them fits.
    if (cell + gap <= 0) return INT_MAX;
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}
}  // namespace

void GridLayoutGroup::AppendSettings(std::vector<double>& out) const {
    LayoutGroup::AppendSettings(out);
    out.insert(out.end(),
               {cellSize.x, cellSize.y, spacing.x, spacing.y, double(static_cast<int>(startCorner)),
                double(static_cast<int>(startAxis)), double(static_cast<int>(constraint)),
                double(constraintCount)});
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren().size());
    int count = std::max(1, constraintCount);
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, count);
    } else {
        minColumns = 1;
        // Aims at a roughly square grid: 10 children prefer 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    }
    float pad = static_cast<float>(padding.horizontal());
    // Each column brings a gap, and the one after the last is taken off. Padding 20 with 3 columns
    // of 100 and gaps of 10 gives 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren().size());
    int count = std::max(1, constraintCount);
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = count;
    } else {
        // Uses the rect's current width, so the row count is right only once the horizontal pass
        // has set it.
        RectTransform* rt = rectTransform();
        float width = rt ? rt->rect().width : 0;
        int columns =
            FitCount(width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        minRows = CeilDiv(n, columns);
    }
    float min =
        static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(min, min, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    if (axis == 0) {
        // Sizes first; positions are set with the vertical pass, once both are known.
        for (RectTransform* c : children) {
            // Both anchors go to the top-left corner, which makes sizeDelta the actual size
            // whatever the parent measures. Values that already match are not written again.
            if (c->anchorMin() != Vector2(0, 1) || c->anchorMax() != Vector2(0, 1))
                c->SetAnchors({0, 1}, {0, 1});
            if (c->sizeDelta() != cellSize) c->SetSizeDelta(cellSize);
        }
        return;
    }
    RectTransform* rt = rectTransform();
    if (!rt) return;
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    Rect r = rt->rect();
    int count = std::max(1, constraintCount);
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = count;
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = count;
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX =
            FitCount(r.width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
        cellsY = FitCount(r.height - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
    }
    // The corner's number holds two flags: the remainder flips x and the quotient flips y, so 3
    // flips both.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, usedX, usedY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts the cells really occupied, so that alignment works on the visible block. Two
        // children in a row with room for five use 2 columns, not 5.
        usedX = std::clamp(cellsX, 1, n);
        usedY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = cellsY;
        usedY = std::clamp(cellsY, 1, n);
        usedX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
    }
    float requiredX = usedX * cellSize.x + (usedX - 1) * spacing.x;
    float requiredY = usedY * cellSize.y + (usedY - 1) * spacing.y;
    float startX = GetStartOffset(0, requiredX);
    float startY = GetStartOffset(1, requiredY);
    for (int i = 0; i < n; ++i) {
        int x, y;
        // With 3 cells on the main axis, child 5 lands at x 2, y 1 when filling by rows, and at x
        // 1, y 2 when filling by columns.
        if (startAxis == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrored within the used columns, not the available ones: with 3 used, column 0 becomes
        // 2.
        if (cornerX == 1) x = usedX - 1 - x;
        if (cornerY == 1) y = usedY - 1 - y;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0,
                          startX + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1,
                          startY + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace platform
