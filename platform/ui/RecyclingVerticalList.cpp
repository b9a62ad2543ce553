/*
 * Shows a long list with a small pool of cells that are moved and bound again as rows scroll into
 * view. ReloadData takes the item count, sizes the content, brings the scroll position into range
 * and refreshes; LateUpdate refreshes when the visible range has changed. Refresh keeps cells
 * whose rows are still in view and gives the rest to newly visible rows. Scroll offsets are
 * distances down from the content's top edge in the content's local units, and a cell without a
 * row has row -1.
 */
#include "platform/ui/RecyclingVerticalList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"

namespace platform {

namespace {
// Overlaps thinner than this do not make a row visible.
constexpr float kEdge = 1e-3f;
}  // namespace

ScrollRect* RecyclingVerticalList::scroll() const {
    if (ScrollRect* s = scrollRect.get()) return s;
    return GetComponent<ScrollRect>();
}

RectTransform* RecyclingVerticalList::content() const {
    ScrollRect* s = scroll();
    return s ? s->content.get() : nullptr;
}

RectTransform* RecyclingVerticalList::view() const {
    ScrollRect* s = scroll();
    if (!s) return nullptr;
    if (RectTransform* v = s->viewport.get()) return v;
    return AsRect(s->transform());
}

float RecyclingVerticalList::CellHeight() const {
    if (cellHeight > 0) return cellHeight;
    RectTransform* t = cellTemplate.get();
    return t ? t->rect().height : 0;
}

float RecyclingVerticalList::rowPitch() const {
    const float p = CellHeight() + spacing;
    // VisibleRows and ReloadData divide by the pitch, so a zero or negative one is replaced by 1.
    return p > kEdge ? p : 1.0f;
}

float RecyclingVerticalList::contentHeight() const {
    const float rows = static_cast<float>(count_);
    // The max keeps an empty list from subtracting a gap. Three rows of 40 with spacing 10 and
    // padding 5 at both ends give 10 + 120 + 20 = 150.
    return paddingTop + paddingBottom + rows * CellHeight() + std::max(rows - 1, 0.0f) * spacing;
}

bool RecyclingVerticalList::ViewSpan(float& top, float& bottom) const {
    RectTransform* c = content();
    RectTransform* v = view();
    if (!c || !v) return false;
    auto corners = v->GetWorldCorners();
    // The content need not be in the view's parent chain, so the sync done by GetWorldCorners may
    // not cover it.
    c->SyncChain();
    float hi = -INFINITY, lo = INFINITY;
    for (const Vector3& w : corners) {
        const float y = c->InverseTransformPoint(w).y;
        hi = std::max(hi, y);
        lo = std::min(lo, y);
    }
    const float contentTop = c->rect().yMax();
    top = contentTop - hi;
    bottom = contentTop - lo;
    return true;
}

void RecyclingVerticalList::VisibleRows(int& first, int& last) const {
    first = 0;
    last = -1;
    float top = 0, bottom = 0;
    if (count_ <= 0 || !ViewSpan(top, bottom)) return;
    // Row r spans [paddingTop + r p, paddingTop + r p + h] below the content's top.
    const float p = rowPitch(), h = CellHeight();
    // With no padding, height 40, pitch 50 and a view from 100 to 300, first is floor(60.001 / 50)
    // + 1 = 2 and last is ceil(299.999 / 50) - 1 = 5; row 1 ends at 90 and row 6 starts at 300. A
    // view lying inside a gap gives first > last, which means no rows.
    first = static_cast<int>(std::floor((top - paddingTop - h + kEdge) / p)) + 1;
    last = static_cast<int>(std::ceil((bottom - paddingTop - kEdge) / p)) - 1;
    first = std::max(first, 0);
    last = std::min(last, count_ - 1);
}

// Moving down the list moves the content up, so a positive value raises y. The step is turned from
// content units into parent units, in which the anchored position is kept.
void RecyclingVerticalList::ScrollBy(float down) {
    RectTransform* c = content();
    if (!c || std::abs(down) < kEdge) return;
    const Vector3 world = c->TransformVector({0, down, 0});
    const Vector3 inParent = c->parent() ? c->parent()->InverseTransformVector(world) : world;
    const Vector2 a = c->anchoredPosition();
    c->SetAnchoredPosition({a.x + inParent.x, a.y + inParent.y});
    if (ScrollRect* s = scroll()) s->StopMovement();
}

void RecyclingVerticalList::ScrollWithin(float wantedTop) {
    float top = 0, bottom = 0;
    if (!ViewSpan(top, bottom)) return;
    // This is the furthest scroll: content 500 in a view of 200 allows 300, so a wanted 400
    // becomes 300. Content shorter than the view stays at 0.
    const float hidden = std::max(contentHeight() - (bottom - top), 0.0f);
    ScrollBy(std::clamp(wantedTop, 0.0f, hidden) - top);
}

void RecyclingVerticalList::SizeContent() {
    if (RectTransform* c = content())
        c->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, contentHeight());
}

void RecyclingVerticalList::EnsurePool(int size) {
    RectTransform* c = content();
    RectTransform* tpl = cellTemplate.get();
    if (!c || !tpl) return;
    while (static_cast<int>(pool_.size()) < size) {
        GameObject* copy = Instantiate(tpl->gameObject(), c);
        RectTransform* rt = copy ? AsRect(*copy) : nullptr;
        if (!rt) {
            Debug::LogError("RecyclingVerticalList: the cell template is not a UI object.");
            return;
        }
        copy->SetActive(false);
        // Top anchors and a top pivot let Bind place a cell by its row's distance below the
        // content's top.
        rt->SetAnchors({rt->anchorMin().x, 1}, {rt->anchorMax().x, 1});
        rt->SetPivot({rt->pivot().x, 1});
        if (cellHeight > 0)
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, cellHeight);
        pool_.push_back({Ref<RectTransform>(rt), -1});
    }
}

void RecyclingVerticalList::Bind(Cell& cell, int row) {
    RectTransform* rt = cell.rect.get();
    if (!rt) return;
    cell.row = row;
    if (!rt->gameObject().activeSelf()) rt->gameObject().SetActive(true);
    const Vector2 a = rt->anchoredPosition();
    rt->SetAnchoredPosition({a.x, -(paddingTop + static_cast<float>(row) * rowPitch())});
    if (IRecyclingListDataSource* s = source_.get()) s->SetCell(*rt, row);
}

void RecyclingVerticalList::Refresh(bool rebindAll) {
    // SetCell runs inside this method and may call back into the list; a nested refresh would
    // change pool_ while it is being rebuilt.
    if (refreshing_) return;
    refreshing_ = true;
    std::erase_if(pool_, [](const Cell& c) { return !c.rect; });
    int first = 0, last = -1;
    VisibleRows(first, last);
    const int needed = std::max(last - first + 1, 0);
    EnsurePool(needed);

    // Cells keep the rows they show when those stay in view; the others are reused.
    std::vector<Cell> shown(static_cast<size_t>(needed));
    std::vector<bool> fresh(static_cast<size_t>(needed), true);
    std::vector<Cell> spare;
    for (Cell& c : pool_) {
        // The check for an empty slot sends a second cell with the same row to the spares.
        if (c.row >= first && c.row <= last && !shown[static_cast<size_t>(c.row - first)].rect) {
            shown[static_cast<size_t>(c.row - first)] = c;
            fresh[static_cast<size_t>(c.row - first)] = rebindAll;
        } else {
            c.row = -1;
            spare.push_back(c);
        }
    }
    size_t nextSpare = 0;
    for (int i = 0; i < needed; ++i) {
        Cell& c = shown[static_cast<size_t>(i)];
        if (!c.rect) {
            if (nextSpare >= spare.size()) continue;  // no template to grow the pool with
            c = spare[nextSpare++];
        }
        if (fresh[static_cast<size_t>(i)]) Bind(c, first + i);
    }
    // Shown cells go first in row order and spares after them; OrderSiblings compares the child
    // order with this one.
    std::vector<Cell> pool;
    pool.reserve(pool_.size());
    for (Cell& c : shown)
        if (c.rect) pool.push_back(c);
    for (size_t i = nextSpare; i < spare.size(); ++i) {
        Cell& c = spare[i];
        c.row = -1;
        if (GameObject* go = c.rect ? &c.rect->gameObject() : nullptr; go && go->activeSelf())
            go->SetActive(false);
        pool.push_back(c);
    }
    pool_ = std::move(pool);
    first_ = first;
    last_ = last;
    OrderSiblings();
    refreshing_ = false;
}

void RecyclingVerticalList::OrderSiblings() {
    int previous = -1;
    bool ordered = true;
    for (const Cell& c : pool_) {
        const int index = c.rect->GetSiblingIndex();
        if (index < previous) ordered = false;
        previous = index;
    }
    if (ordered) return;
    for (const Cell& c : pool_) c.rect->SetAsLastSibling();
}

void RecyclingVerticalList::Initialize(IRecyclingListDataSource& source) {
    source_ = &source;
    if (!source_) {
        Debug::LogError("RecyclingVerticalList: the data source must be an engine object.");
        return;
    }
    ReloadData();
}

void RecyclingVerticalList::ReloadData() {
    IRecyclingListDataSource* source = source_.get();
    if (!source || refreshing_) return;
    count_ = std::max(source->GetItemCount(), 0);
    SizeContent();
    float top = 0, bottom = 0;
    if (ViewSpan(top, bottom)) {
        // The content may have shrunk, so the old offset is clamped before the visible rows are
        // worked out.
        ScrollWithin(top);
        // A view of 200 with pitch 50 holds 4 rows, and one more covers rows cut at both ends.
        const int fit = static_cast<int>(std::ceil((bottom - top) / rowPitch())) + 1;
        EnsurePool(std::min(count_, fit));
    }
    Refresh(true);
}

void RecyclingVerticalList::ScrollToRow(int row) {
    if (count_ <= 0) return;
    row = std::clamp(row, 0, count_ - 1);
    // Row 0 goes to the very top so that the top padding shows too.
    ScrollWithin(row == 0 ? 0 : paddingTop + static_cast<float>(row) * rowPitch());
    Refresh(false);
}

void RecyclingVerticalList::RebindRow(int row) {
    for (Cell& c : pool_)
        if (c.row == row && c.rect) {
            Bind(c, row);
            return;
        }
}

RectTransform* RecyclingVerticalList::PoolCell(int i) const {
    if (i < 0 || i >= poolSize()) return nullptr;
    return pool_[static_cast<size_t>(i)].rect.get();
}

int RecyclingVerticalList::RowOfPoolCell(int i) const {
    if (i < 0 || i >= poolSize()) return -1;
    return pool_[static_cast<size_t>(i)].row;
}

RectTransform* RecyclingVerticalList::CellForRow(int row) const {
    for (const Cell& c : pool_)
        if (c.row == row && row >= 0) return c.rect.get();
    return nullptr;
}

void RecyclingVerticalList::LateUpdate() {
    if (!source_) return;
    int first = 0, last = -1;
    VisibleRows(first, last);
    if (first == first_ && last == last_) return;
    Refresh(false);
}

}  // namespace platform
