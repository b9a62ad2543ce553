/*
 * Checks where a grid puts its children, which cell width it picks and in which order it lists
 * them. The fixture makes one grid, and the tests add named children, set the grid's public fields
 * and then either call Reposition and read the local positions back or ask for positions from a
 * count alone. The order tests read the child list by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/engine/ui/UIGrid.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

using platform::Transform;
using platform::Vector3;
using WispEngine::UI::Sorting;
using WispEngine::UI::UIGrid;

namespace {

class UIGridTest : public ::testing::Test {
protected:
    // Declared first because members are built in this order and destroyed in reverse, so the
    // engine exists before the grid object is created and goes after the members below it.
    platform::Engine engine;
    platform::GameObject* gridObject = platform::GameObject::Create("Grid");
    UIGrid* grid = gridObject->AddComponent<UIGrid>();

    // Returns the children in the order of the names, so index i in a test means the i-th name
    // whatever the grid does later.
    std::vector<Transform*> AddChildren(const std::vector<std::string>& names) {
        std::vector<Transform*> out;
        for (const auto& n : names)
            out.push_back(&platform::GameObject::Create(n, &gridObject->transform())->transform());
        return out;
    }
    std::vector<Vector3> Positions(const std::vector<Transform*>& children) {
        std::vector<Vector3> out;
        for (Transform* t : children) out.push_back(t->localPosition());
        return out;
    }
    std::vector<std::string> Names(const std::vector<Transform*>& list) {
        std::vector<std::string> out;
        for (Transform* t : list) out.push_back(t->gameObject().name());
        return out;
    }
};

}  // namespace

TEST_F(UIGridTest, PlacesRowsDownwardAroundThePivot) {
    struct Case {
        const char* name;
        int count;
        platform::Vector2 pivot, alignment;
        std::vector<Vector3> expected;
    };
    // With 100 by 50 cells, five children in three columns span 200 by 50 between cell centres. A
    // centred pivot starts them at x = -100, y = 25. The second row has two cells and so 100 to
    // spare; alignment 0.5 moves it right by 50, to -50 and 50. Alignment 0 would leave it at the
    // left edge and 1 would move it by the full 100. In the last case the two children span 100,
    // not the width of three columns.
    const std::vector<Case> cases = {
        {"five in three columns, centred",
         5,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {{-100, 25, 0}, {0, 25, 0}, {100, 25, 0}, {-50, -25, 0}, {50, -25, 0}}},
        {"top-left pivot, short row to the left",
         5,
         {0, 1},
         {0, 0},
         {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {0, -50, 0}, {100, -50, 0}}},
        {"short row to the right",
         5,
         {0, 1},
         {1, 0.5f},
         {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {100, -50, 0}, {200, -50, 0}}},
        {"bottom-right pivot, full rows",
         6,
         {1, 0},
         {0.5f, 0.5f},
         {{-200, 50, 0}, {-100, 50, 0}, {0, 50, 0}, {-200, 0, 0}, {-100, 0, 0}, {0, 0, 0}}},
        {"fewer than a row", 2, {0.5f, 0.5f}, {0.5f, 0.5f}, {{-50, 0, 0}, {50, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs from the last child down, since DestroyImmediate removes a child at once and would
        // shift the indexes of those after it.
        for (int i = gridObject->transform().childCount() - 1; i >= 0; --i)
            platform::DestroyImmediate(&gridObject->transform().GetChild(i)->gameObject());
        std::vector<std::string> names;
        for (int i = 0; i < c.count; ++i) names.push_back("c" + std::to_string(i));
        auto children = AddChildren(names);
        grid->col = 3;
        grid->cellSize = {100, 50};
        grid->pivot = c.pivot;
        grid->alignment = c.alignment;
        grid->Reposition();
        EXPECT_EQ(Positions(children), c.expected);
        // The positions computed from the count must match those that Reposition wrote to real
        // children.
        EXPECT_EQ(grid->GetSortPosition(c.count), c.expected);
    }
}

TEST_F(UIGridTest, SortPositionsAndEmptyGrids) {
    grid->col = 2;
    grid->cellSize = {10, 10};
    grid->Reposition();  // no children: nothing to do
    EXPECT_TRUE(grid->GetSortPosition(0).empty());
    EXPECT_TRUE(grid->GetSortPosition(-3).empty());
    // Here the grid has no children, so the count alone decides. Pivot and alignment keep their
    // defaults, which centre the block: two columns at -5 and 5, and the single third cell at 0.
    EXPECT_EQ(grid->GetSortPosition(3), (std::vector<Vector3>{{-5, 5, 0}, {5, 5, 0}, {0, -5, 0}}));
}

TEST_F(UIGridTest, WidthOverrideFollowsTheFillOfTheLastRowAndAppliesToEveryCell) {
    grid->col = 3;
    grid->cellSize = {100, 50};
    // The first number is matched with the count of cells in the last row, the second replaces the
    // cell width. Seven children in three columns leave 7 % 3 = 1, so the width is 80. Six leave
    // 0, so a full last row counts as 0 and gives 60. Five leave 2, which has no entry, and
    // cellSize.x applies. The height stays 50 throughout.
    grid->variantCellSize = {{1, 80}, {0, 60}};
    auto seven = AddChildren({"a", "b", "c", "d", "e", "f", "g"});
    EXPECT_EQ(grid->CurrentCol(), 1);
    EXPECT_EQ(grid->CellSize(), (platform::Vector2{80, 50}));
    grid->Reposition();
    EXPECT_EQ(seven[1]->localPosition().x - seven[0]->localPosition().x, 80.0f);
    // The second row is full, yet it has the width chosen by the last row.
    EXPECT_EQ(seven[4]->localPosition().x - seven[3]->localPosition().x, 80.0f);

    platform::DestroyImmediate(&seven[6]->gameObject());
    EXPECT_EQ(grid->CurrentCol(), 0);
    EXPECT_EQ(grid->CellSize(), (platform::Vector2{60, 50}));
    platform::DestroyImmediate(&seven[5]->gameObject());
    EXPECT_EQ(grid->CellSize(), (platform::Vector2{100, 50})) << "no entry for 2";
    grid->SetCellSize({30, 40});
    EXPECT_EQ(grid->cellSize, (platform::Vector2{30, 40}));
}

TEST_F(UIGridTest, ChildOrderAndInactiveChildren) {
    auto children = AddChildren({"b", "B", "a", "c10", "c2"});
    // The x values and the y values rank the children differently, so the two position sorts
    // cannot pass for each other. Horizontal goes by rising x, from -1 to 9, and Vertical by
    // falling y, from 5 to -2.
    children[0]->SetLocalPosition({3, 1, 0});
    children[1]->SetLocalPosition({-1, 5, 0});
    children[2]->SetLocalPosition({2, -2, 0});
    children[3]->SetLocalPosition({0, 0, 0});
    children[4]->SetLocalPosition({9, 3, 0});
    struct Case {
        Sorting sorting;
        std::vector<std::string> order;
    };
    // Alphabetic puts b and B together, ahead of the c names, and c10 before c2 because digits
    // compare as characters, not as numbers.
    const std::vector<Case> cases = {
        {Sorting::None, {"b", "B", "a", "c10", "c2"}},
        {Sorting::Alphabetic, {"a", "b", "B", "c10", "c2"}},
        {Sorting::Horizontal, {"B", "c10", "a", "b", "c2"}},
        {Sorting::Vertical, {"B", "c2", "b", "c10", "a"}},
        {Sorting::Custom, {"b", "B", "a", "c10", "c2"}},  // no comparison: the empty hook
    };
    for (const Case& c : cases) {
        grid->sorting = c.sorting;
        EXPECT_EQ(Names(grid->GetChildList()), c.order) << static_cast<int>(c.sorting);
    }
    // A negative result puts the first argument earlier, so this gives descending order. It
    // compares plain character codes, where capitals come before small letters, hence B ends up
    // last.
    grid->onCustomSort = [](Transform* a, Transform* b) {
        const auto& x = a->gameObject().name();
        const auto& y = b->gameObject().name();
        return x == y ? 0 : (x > y ? -1 : 1);
    };
    EXPECT_EQ(Names(grid->GetChildList()), (std::vector<std::string>{"c2", "c10", "b", "a", "B"}));

    grid->sorting = Sorting::None;
    children[1]->gameObject().SetActive(false);
    EXPECT_EQ(grid->GetChildList().size(), 5u) << "inactive children keep their cells";
    grid->hideInactive = true;
    // The remaining names are still in the order they were added, so the sorted lists asked for
    // above did not reorder the children themselves.
    EXPECT_EQ(Names(grid->GetChildList()), (std::vector<std::string>{"b", "a", "c10", "c2"}));
}
