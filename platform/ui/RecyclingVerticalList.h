#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace platform {

// What a recycling list shows: a number of rows, and how a cell shows one row. The data
// source is an engine object (usually a component) so the list never calls a dead one.
class IRecyclingListDataSource {
public:
    virtual ~IRecyclingListDataSource() = default;
    virtual int GetItemCount() = 0;
    // Fills `cell` (a copy of the list's template) with row `index`.
    virtual void SetCell(RectTransform& cell, int index) = 0;
};

// A vertical scroll list that keeps only as many cells as can be seen at once and
// rebinds them as the content scrolls. Rows are `cellHeight` high (the template's height
// when 0), `spacing` apart, from the content's top down after `paddingTop`. The list
// sizes the content's height to hold every row and places each bound cell's anchored y
// (top-anchored, pivot at its top); a cell's x is left to it.
//
// Exactly the rows that overlap the viewport are bound, each once, when they come into
// view (or when the data is reloaded); cells of rows out of view go idle (inactive) and
// are reused. The pool is kept in row order, and so is the cells' order among the
// content's children. Scrolling is noticed in the late step of each frame; the calls
// below rebind at once.
class RecyclingVerticalList : public Behaviour {
public:
    Ref<ScrollRect> scrollRect;  // null: the scroll rect on this object
    Ref<RectTransform> cellTemplate;
    float cellHeight = 0;
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;

    // Takes the data source and (re)builds the list: reads the item count, sizes the
    // content, fills the pool and binds the visible rows. The scroll position is kept
    // (within the new content).
    void Initialize(IRecyclingListDataSource& source);
    // The same with the current data source: every visible row is bound again.
    void ReloadData();
    // Scrolls so that `row` is at the top of the view (as far as the content allows)
    // and binds the rows now visible.
    void ScrollToRow(int row);
    // Binds the cell that shows `row` again, when one does.
    void RebindRow(int row);

    IRecyclingListDataSource* dataSource() const { return source_.get(); }
    int itemCount() const { return count_; }
    // Distance between the tops of two rows.
    float rowPitch() const;
    // Cells in pool order: the bound cells top to bottom, then the idle ones.
    int poolSize() const { return static_cast<int>(pool_.size()); }
    RectTransform* PoolCell(int i) const;
    int RowOfPoolCell(int i) const;  // -1 for an idle cell
    RectTransform* CellForRow(int row) const;
    // First and last visible row (last < first when nothing is visible).
    int firstVisibleRow() const { return first_; }
    int lastVisibleRow() const { return last_; }

    void LateUpdate() override;

private:
    struct Cell {
        Ref<RectTransform> rect;
        int row = -1;
    };
    ScrollRect* scroll() const;
    RectTransform* content() const;
    RectTransform* view() const;
    float CellHeight() const;
    float contentHeight() const;
    // How far the view's top and bottom edges are below the content's top.
    bool ViewSpan(float& top, float& bottom) const;
    void ScrollBy(float down);
    void ScrollWithin(float wantedTop);
    void SizeContent();
    // The rows overlapping the view, by the current geometry.
    void VisibleRows(int& first, int& last) const;
    void EnsurePool(int size);
    void Bind(Cell& cell, int row);
    void Refresh(bool rebindAll);
    void OrderSiblings();

    Ref<IRecyclingListDataSource> source_;
    std::vector<Cell> pool_;
    int count_ = 0;
    int first_ = 0;
    int last_ = -1;
    bool refreshing_ = false;
};

}  // namespace platform
