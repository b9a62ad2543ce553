/*
 * Checks where the layout groups put their children and how large they make them. Each test builds
 * a panel and children under a canvas, lets a layout run, and compares sizes and positions, the
 * latter mostly measured from the panel's top-left corner. Some tests call LayoutPass::Run or
 * Rebuild on one panel directly; others call engine.Step(), whose late pass runs the layout, to
 * check which changes make a frame place a group again. Many expected numbers are written as sums
 * of padding, sizes and spacing so that each part can be traced.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "platform/core/Engine.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutPass.h"

using namespace platform;

namespace {

class LayoutTest : public ::testing::Test {
protected:
    // Runs after the members are constructed, and engine is one of them, so the canvas is created
    // with an Engine in place.
    LayoutTest() { canvas = uitest::MakeCanvas("Canvas"); }
    RectTransform* Panel(Vector2 size) {
        RectTransform* p = CreateUIObject("Panel", &canvas->transform());
        p->SetSizeDelta(size);
        return p;
    }
    // Adds n children of one size in sibling order, so index i in the result is the i-th one the
    // group places.
    std::vector<RectTransform*> Children(RectTransform* parent, int n, Vector2 size) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i) {
            RectTransform* c = CreateUIObject("Child" + std::to_string(i), parent);
            c->SetSizeDelta(size);
            out.push_back(c);
        }
        return out;
    }
    // Centre of a child relative to the parent's top-left corner, y down.
    static Vector2 FromTopLeft(RectTransform* parent, RectTransform* child) {
        Rect p = parent->worldRect(), c = child->worldRect();
        // World rects have y going up, so the distance down is taken from yMax. One canvas unit is
        // one pixel on the default screen, which lets the results be compared with layout units
        // directly.
        return {c.center().x - p.xMin(), p.yMax() - c.center().y};
    }
    Engine engine;
    Canvas* canvas;
};

}  // namespace

TEST_F(LayoutTest, GridPlacesFiveChildrenInThreeColumns) {
    struct Case {
        const char* name;
        Vector2 panel;
        TextAnchor alignment;
        GridLayoutGroup::Corner corner;
        std::vector<Vector2> centres;  // from the panel's top-left, y down
    };
    // In the first case the first centre is padding 10 plus half a cell, (60, 35), and the steps
    // are 110 and 60. The second case centres the 320 by 110 block in the 380 by 180 left by the
    // padding: x is 10 + 30 + 50 = 90, y is 10 + 35 + 25 = 70. In the third, the alignment keeps
    // the block at the upper left while filling starts at its lower right cell, (280, 95).
    std::vector<Case> cases = {
        {"upper left",
         {400, 200},
         TextAnchor::UpperLeft,
         GridLayoutGroup::Corner::UpperLeft,
         {{60, 35}, {170, 35}, {280, 35}, {60, 95}, {170, 95}}},
        {"centred block",
         {400, 200},
         TextAnchor::MiddleCenter,
         GridLayoutGroup::Corner::UpperLeft,
         {{90, 70}, {200, 70}, {310, 70}, {90, 130}, {200, 130}}},
        {"from the lower right",
         {400, 200},
         TextAnchor::UpperLeft,
         GridLayoutGroup::Corner::LowerRight,
         {{280, 95}, {170, 95}, {60, 95}, {280, 35}, {170, 35}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* panel = Panel(c.panel);
        auto* grid = panel->gameObject().AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 10};
        grid->padding = {10, 10, 10, 10};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        grid->childAlignment = c.alignment;
        grid->startCorner = c.corner;
        auto kids = Children(panel, 5, {30, 30});
        LayoutPass::Run(*panel);
        for (size_t i = 0; i < kids.size(); ++i) {
            SCOPED_TRACE(i);
            // The cell size replaces the 30 by 30 the children were created with.
            EXPECT_EQ(kids[i]->sizeDelta(), Vector2(100, 50));
            Vector2 at = FromTopLeft(panel, kids[i]);
            EXPECT_NEAR(at.x, c.centres[i].x, 0.01f);
            EXPECT_NEAR(at.y, c.centres[i].y, 0.01f);
        }
        // Three steps of cell plus spacing less the spacing after the last cell, plus padding: 340
        // wide, and 130 high for two rows.
        EXPECT_FLOAT_EQ(grid->GetTotalPreferredSize(0), 10 + 10 + 3 * 110 - 10);
        EXPECT_FLOAT_EQ(grid->GetTotalPreferredSize(1), 10 + 10 + 2 * 60 - 10);
        panel->gameObject().SetActive(false);
    }
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithSpacingAndAlignment) {
    RectTransform* panel = Panel({300, 500});
    auto* group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    // The third padding value is the top inset, which is why the first child's centre is at 20 +
    // 40 / 2 = 40.
    group->padding = {5, 5, 20, 0};
    group->childForceExpandHeight = false;
    group->childForceExpandWidth = false;
    group->childAlignment = TextAnchor::UpperCenter;
    auto kids = Children(panel, 3, {100, 40});
    kids[1]->SetSizeDelta({200, 60});
    LayoutPass::Run(*panel);
    EXPECT_NEAR(FromTopLeft(panel, kids[0]).y, 40, 0.01f);
    EXPECT_NEAR(FromTopLeft(panel, kids[1]).y, 20 + 40 + 10 + 30, 0.01f);
    EXPECT_NEAR(FromTopLeft(panel, kids[2]).y, 20 + 40 + 10 + 60 + 10 + 20, 0.01f);
    EXPECT_NEAR(FromTopLeft(panel, kids[1]).x, 150, 0.01f);
    EXPECT_FLOAT_EQ(group->GetTotalPreferredSize(1), 20 + 40 + 10 + 60 + 10 + 40);

    // Inactive children and children that ignore layout are left out.
    kids[0]->gameObject().SetActive(false);
    kids[2]->gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
    // The first run left this child anchored to the panel's top-left corner, so a zero position
    // puts it there; the second run must not move it.
    kids[2]->SetAnchoredPosition({0, 0});  // its pivot on the top-left corner
    LayoutPass::Run(*panel);
    EXPECT_NEAR(FromTopLeft(panel, kids[1]).y, 20 + 30, 0.01f);
    EXPECT_EQ(FromTopLeft(panel, kids[2]), Vector2(0, 0));
}

TEST_F(LayoutTest, HorizontalGroupControlsAndExpandsChildren) {
    RectTransform* panel = Panel({600, 100});
    auto* group = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = false;
    group->spacing = 20;
    auto kids = Children(panel, 3, {50, 50});
    auto* fixed = kids[0]->gameObject().AddComponent<LayoutElement>();
    fixed->preferredWidth = 100;
    auto* grow = kids[1]->gameObject().AddComponent<LayoutElement>();
    grow->preferredWidth = 100;
    grow->flexibleWidth = 1;
    LayoutPass::Run(*panel);
    // 600 - 2*20 spacing - 100 - 100 - 50 = 310 spare, all to the flexible child.
    EXPECT_NEAR(kids[0]->rect().width, 100, 0.01f);
    EXPECT_NEAR(kids[1]->rect().width, 410, 0.01f);
    // Without a LayoutElement the child's own width of 50 serves as its preferred width.
    EXPECT_NEAR(kids[2]->rect().width, 50, 0.01f);
    EXPECT_NEAR(kids[2]->rect().height, 100, 0.01f);  // stretched by force expand height
    // Widths and spacing use up all 600, 100 + 20 + 410 + 20 + 50, so the last child ends at the
    // right edge.
    EXPECT_NEAR(FromTopLeft(panel, kids[2]).x, 600 - 25, 0.01f);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsTheContentToItsChildren) {
    RectTransform* content = Panel({300, 10});
    auto* group = content->gameObject().AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    content->gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    Children(content, 4, {300, 80});
    engine.Step();  // the late pass runs the layout
    // Four children of 80 without spacing or padding make 320, in place of the 10 the panel
    // started with.
    EXPECT_NEAR(content->rect().height, 320, 0.01f);
}

TEST_F(LayoutTest, AChildMovedByOtherCodeStaysUntilTheLayoutChanges) {
    RectTransform* panel = Panel({300, 300});
    auto* group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    auto kids = Children(panel, 2, {100, 50});
    engine.Step();
    Vector2 placed = kids[0]->anchoredPosition();
    kids[0]->SetAnchoredPosition(placed + Vector2(-800, 0));  // a slide animation
    engine.Step();
    engine.Step();
    EXPECT_EQ(kids[0]->anchoredPosition(), placed + Vector2(-800, 0));
    // A new child changes the layout, so the whole group is placed again and the slide offset is
    // lost.
    CreateUIObject("Added", panel)->SetSizeDelta({100, 50});
    engine.Step();
    EXPECT_EQ(kids[0]->anchoredPosition(), placed);
    // A forced rebuild places everything again too.
    kids[1]->SetAnchoredPosition({0, 0});
    LayoutPass::Rebuild(*panel);
    EXPECT_NEAR(FromTopLeft(panel, kids[1]).y, 75, 0.01f);
}

// The frame lays out only groups that are enabled and active under an active root canvas;
// a group moved there from an inactive canvas, or enabled again, is laid out at the next
// frame, and nested groups and fitters still see their children's needs first.
TEST_F(LayoutTest, TheFrameLaysOutGroupsAsTheyComeUnderAnActiveCanvas) {
    Canvas* hidden = uitest::MakeCanvas("Hidden");
    hidden->gameObject().SetActive(false);
    RectTransform* column = CreateUIObject("Column", &hidden->transform());
    column->SetSizeDelta({200, 10});
    auto* outer = column->gameObject().AddComponent<VerticalLayoutGroup>();
    outer->childForceExpandHeight = false;
    // With its height controlled, the row takes the height its own group asks for, which is the 70
    // of its cells.
    outer->childControlHeight = true;
    column->gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    RectTransform* row = CreateUIObject("Row", column);
    auto* inner = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    inner->childForceExpandWidth = false;
    auto cells = Children(row, 2, {40, 70});
    RectTransform* last = CreateUIObject("Last", column);
    last->gameObject().AddComponent<LayoutElement>()->preferredHeight = 30;

    engine.Step();
    EXPECT_NEAR(column->rect().height, 10, 0.01f) << "nothing runs under an inactive canvas";

    column->SetParent(&canvas->transform(), false);
    engine.Step();
    EXPECT_NEAR(row->rect().height, 70, 0.01f);  // the row's need, from its cells
    // 70 for the row plus 30 preferred by Last, set by the fitter over the initial 10.
    EXPECT_NEAR(column->rect().height, 100, 0.01f);
    EXPECT_NEAR(FromTopLeft(column, last).y, 70 + 15, 0.01f);
    EXPECT_NEAR(FromTopLeft(row, cells[1]).x, 40 + 20, 0.01f);

    inner->SetEnabled(false);
    cells[1]->SetAnchoredPosition({0, 0});
    // Changed while the group is off, so the 120 checked at the end shows that the new cell height
    // is picked up after enabling.
    cells[0]->SetSizeDelta({40, 90});
    engine.Step();
    EXPECT_EQ(cells[1]->anchoredPosition(), Vector2(0, 0)) << "a disabled group places nothing";
    inner->SetEnabled(true);
    engine.Step();
    engine.Step();
    EXPECT_NEAR(FromTopLeft(row, cells[1]).x, 40 + 20, 0.01f);
    EXPECT_NEAR(column->rect().height, 90 + 30, 0.01f);
}

// A frame places a group again when something its placement reads has changed: a child's
// layout size along an axis whose sizes the group sets, or the group's settings; a child's
// layout size along an axis the group leaves alone, or any in a grid, changes nothing.
TEST_F(LayoutTest, AFramePlacesAGroupAgainWhenWhatItsPlacementReadsChanges) {
    RectTransform* panel = Panel({600, 300});
    auto* row = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    row->childControlWidth = true;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    auto kids = Children(panel, 2, {50, 40});
    auto* first = kids[0]->gameObject().AddComponent<LayoutElement>();
    first->preferredWidth = 100;
    first->preferredHeight = 80;
    engine.Step();
    EXPECT_NEAR(FromTopLeft(panel, kids[1]).x, 100 + 25, 0.01f);
    EXPECT_NEAR(kids[0]->rect().height, 40, 0.01f);

    first->preferredWidth = 150;
    engine.Step();
    EXPECT_NEAR(FromTopLeft(panel, kids[1]).x, 150 + 25, 0.01f);
    first->preferredHeight = 120;  // heights are the children's own
    engine.Step();
    EXPECT_NEAR(kids[0]->rect().height, 40, 0.01f);
    // The preferred height of 120 set earlier takes effect once the group controls heights.
    row->childControlHeight = true;
    engine.Step();
    EXPECT_NEAR(kids[0]->rect().height, 120, 0.01f);

    RectTransform* board = Panel({300, 300});
    auto* grid = board->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    auto cells = Children(board, 3, {10, 10});
    engine.Step();
    cells[0]->gameObject().AddComponent<LayoutElement>()->preferredWidth = 250;
    engine.Step();
    // A grid takes sizes from cellSize, so the preferred 250 has no effect.
    EXPECT_NEAR(cells[0]->rect().width, 100, 0.01f);
    grid->cellSize = {120, 100};
    engine.Step();
    EXPECT_NEAR(cells[0]->rect().width, 120, 0.01f);
    // The second cell starts where the first, now 120 wide, ends; its centre is half a cell
    // further, at 180.
    EXPECT_NEAR(FromTopLeft(board, cells[1]).x, 120 + 60, 0.01f);
}
