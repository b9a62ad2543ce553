/*
 * Arranges an object's children in rows. Reposition collects and sorts them, picks the cell size
 * from their count, computes the positions and writes them back in list order. GetSortPosition
 * runs the same calculation for a given count without moving anything. No result is kept, so each
 * query walks and sorts the children again.
 */
#include "framework/engine/ui/UIGrid.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/GameObject.h"

namespace WispEngine::UI {
namespace {

// Letters compare without case first; at a tie lower case comes before upper case.
int CompareText(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    // Holds the first case difference, used only when the texts are otherwise equal: "ab" precedes
    // "AB", but "Ab" still precedes "abc" because it is shorter.
    int caseOrder = 0;
    for (size_t i = 0; i < n; ++i) {
        // std::tolower is undefined for negative char values other than EOF, hence the unsigned
        // bytes.
        const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
        const int la = std::tolower(ca), lb = std::tolower(cb);
        if (la != lb) return la < lb ? -1 : 1;
        if (caseOrder == 0 && ca != cb) caseOrder = std::islower(ca) ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return caseOrder;
}

}  // namespace

int UIGrid::SortByName(platform::Transform* a, platform::Transform* b) {
    return CompareText(a->gameObject().name(), b->gameObject().name());
}

int UIGrid::SortHorizontal(platform::Transform* a, platform::Transform* b) {
    const float x = a->localPosition().x, y = b->localPosition().x;
    return x < y ? -1 : (x > y ? 1 : 0);
}

int UIGrid::SortVertical(platform::Transform* a, platform::Transform* b) {
    const float x = a->localPosition().y, y = b->localPosition().y;
    // Signs are reversed against SortHorizontal: the higher child comes first, as rows run towards
    // lower y.
    return x > y ? -1 : (x < y ? 1 : 0);
}

void UIGrid::Sort(std::vector<platform::Transform*>& list) {
    (void)list;
}

std::vector<platform::Transform*> UIGrid::GetChildList() {
    std::vector<platform::Transform*> list;
    platform::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        platform::Transform* child = t.GetChild(i);
        if (!hideInactive || child->gameObject().activeSelf()) list.push_back(child);
    }
    auto by = [&list](const Comparison& compare) {
        // std::sort needs a consistent ordering, onCustomSort included, and promises no order
        // among children that compare equal.
        std::sort(list.begin(), list.end(),
                  [&compare](platform::Transform* a, platform::Transform* b) {
                      return compare(a, b) < 0;
                  });
    };
    switch (sorting) {
        case Sorting::None:
            break;
        case Sorting::Alphabetic:
            by(&SortByName);
            break;
        case Sorting::Horizontal:
            by(&SortHorizontal);
            break;
        case Sorting::Vertical:
            by(&SortVertical);
            break;
        default:
            if (onCustomSort)
                by(onCustomSort);
            else
                Sort(list);
            break;
    }
    return list;
}

int UIGrid::CurrentCol() {
    return static_cast<int>(GetChildList().size()) % Columns();
}

platform::Vector2 UIGrid::CellSize() {
    return CellSizeFor(static_cast<int>(GetChildList().size()));
}

platform::Vector2 UIGrid::CellSizeFor(int childCount) const {
    // A full last row gives 0: 7 children in 3 columns look for an entry with col 1, 6 children
    // for one with col 0. The first match wins.
    const int current = childCount % Columns();
    for (const VariantSizeWithQuantity& v : variantCellSize)
        if (v.col == current) return {v.size, cellSize.y};
    return cellSize;
}

std::vector<platform::Vector3> UIGrid::Positions(int n, platform::Vector2 cell) const {
    std::vector<platform::Vector3> out;
    if (n < 1) return out;
    const int c = Columns();
    const float w = cell.x, h = cell.y;
    // With fewer children than columns the block is only as wide as its children, so the pivot
    // ignores the empty columns.
    const int used = std::min(n, c);
    const float full = w * static_cast<float>(used - 1);
    const int rows = n / c + (n % c != 0 ? 1 : 0);
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int r = i / c, k = i % c;
        // Row n / c is the short last one; when n divides evenly, the loop never reaches it.
        const int inRow = r == n / c ? n % c : c;
        const float span = w * static_cast<float>(std::min(inRow, c) - 1);
        // For 7 children, 3 columns, width 100 and both fractions 0.5, full is 200: the first row
        // gets -100, 0, 100, and the lone last cell 100 + 0 - 100 = 0.
        const float x = alignment.x * (full - span) + w * static_cast<float>(k) - full * pivot.x;
        // With pivot.y 1 the first row lies at 0, with pivot.y 0 the last one does.
        const float y =
            -h * static_cast<float>(r) + h * static_cast<float>(rows - 1) * (1 - pivot.y);
        out.push_back({x, y, 0});
    }
    return out;
}

void UIGrid::Reposition() {
    const std::vector<platform::Transform*> list = GetChildList();
    const int n = static_cast<int>(list.size());
    // Passing n avoids the second walk and sort that CellSize() would make.
    const std::vector<platform::Vector3> positions = Positions(n, CellSizeFor(n));
    for (size_t i = 0; i < list.size(); ++i) list[i]->SetLocalPosition(positions[i]);
}

std::vector<platform::Vector3> UIGrid::GetSortPosition(int count) {
    return Positions(count, CellSize());
}

}  // namespace WispEngine::UI
