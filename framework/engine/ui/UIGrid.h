#pragma once

#include <functional>
#include <vector>

#include "framework/engine/ui/ILayoutGroup.h"
#include "framework/engine/ui/VariantSizeWithQuantity.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace WispEngine::UI {

enum class Sorting { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };

// A grid of the object's children: `col` cells per row, rows downward, cell origins spaced
// by the cell size, a short last row shifted by alignment.x of its missing width, and the
// block placed so that `pivot` (fractions of its span) falls on the object's origin.
class UIGrid : public platform::Behaviour, public ILayoutGroup {
public:
    // A C#-style comparison: negative, zero or positive.
    using Comparison = std::function<int(platform::Transform*, platform::Transform*)>;

    platform::Vector2 cellSize{0, 0};
    // Width overrides by the fill of the last row (every cell takes the width).
    std::vector<VariantSizeWithQuantity> variantCellSize;
    int col = 1;
    // Lay out only children whose object is itself active.
    bool hideInactive = false;
    Sorting sorting = Sorting::None;
    platform::Vector2 pivot{0.5f, 0.5f};
    // x: placement of a short last row (0 left, 0.5 centred, 1 right); y has no effect.
    platform::Vector2 alignment{0.5f, 0.5f};
    Comparison onCustomSort;

    void Reposition() override;
    // The hook of Sorting::Custom without onCustomSort; empty here.
    virtual void Sort(std::vector<platform::Transform*>& list);

    // The children taken into the layout, in layout order.
    std::vector<platform::Transform*> GetChildList();
    // The count of GetChildList() modulo col.
    int CurrentCol();
    // (width override for CurrentCol, else cellSize.x; cellSize.y).
    platform::Vector2 CellSize();
    void SetCellSize(platform::Vector2 size) { cellSize = size; }
    // The positions that `count` children would take (cell size from the current ones).
    std::vector<platform::Vector3> GetSortPosition(int count);

    static int SortByName(platform::Transform* a, platform::Transform* b);
    static int SortHorizontal(platform::Transform* a, platform::Transform* b);
    static int SortVertical(platform::Transform* a, platform::Transform* b);

private:
    int Columns() const { return col < 1 ? 1 : col; }
    platform::Vector2 CellSizeFor(int childCount) const;
    std::vector<platform::Vector3> Positions(int n, platform::Vector2 cell) const;
};

}  // namespace WispEngine::UI
