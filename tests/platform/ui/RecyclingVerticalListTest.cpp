/*
 * Checks a vertical list that shows many rows through a small pool of recycled cells. The fixture
 * builds a clamped vertical scroll view with an empty content rect and an inactive cell template,
 * and Rows acts as the data source that records each bind. Tests call Initialize, move the
 * content, and compare the bind log with what Shown() reads from the active cells. The log only
 * grows, so a test clears it before a move whose binds it wants to see alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestKit.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/ui/RecyclingVerticalList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// Rows that write their index into the cell's label and keep a log of the binds.
class Rows : public Behaviour, public IRecyclingListDataSource {
public:
    int count = 100;
    std::vector<int> binds;

    int GetItemCount() override { return count; }
    void SetCell(RectTransform& cell, int index) override {
        binds.push_back(index);
        cell.GetComponent<Text>()->SetText(std::to_string(index));
    }
};

// A 400x400 view; rows 100 high, so four rows fill it.
class RecyclingVerticalListTest : public ::testing::Test {
protected:
    RecyclingVerticalListTest() {
        Canvas* canvas = uitest::MakeCanvas("Canvas");
        Image* view = uitest::MakeImage(canvas->transform(), "Scroll", {0, 0}, {400, 400});
        scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        content = CreateUIObject("Content", view->rectTransform());
        // Anchored and pivoted at the view's top edge, so the anchored y equals the distance
        // scrolled: 150 brings the point 150 below the content's top to the top of the view.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        scroll->content = content;
        // The template hangs under the canvas, not the content, so Shown() does not meet it.
        Text* cell = CreateUIObject<Text>("Cell", &canvas->transform());
        cell->rectTransform()->SetSizeDelta({400, 100});
        cell->gameObject().SetActive(false);
        list = view->gameObject().AddComponent<RecyclingVerticalList>();
        list->cellTemplate = cell->rectTransform();
        rows = canvas->gameObject().AddComponent<Rows>();
        engine.Step();
    }
    // Rows shown by active cells, in sibling order, with their labels checked.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (int i = 0; i < content->childCount(); ++i) {
            GameObject& go = content->GetChild(i)->gameObject();
            // A pooled cell without a row is inactive, and its label says nothing about what is
            // shown.
            if (!go.activeSelf()) continue;
            int row = std::stoi(go.GetComponent<Text>()->text());
            // Ties label to place: row 3 must lie at -300. This holds only without spacing and
            // padding, so the spacing test does not use Shown().
            EXPECT_FLOAT_EQ(AsRect(go)->anchoredPosition().y, -100.0f * row);
            // The rows are not sorted here, so the expected lists also demand that recycled cells
            // stand in row order among their siblings.
            out.push_back(row);
        }
        return out;
    }
    void ScrollTo(float y) {
        content->SetAnchoredPosition({0, y});
        engine.Step();
    }

    Engine engine;
    ScrollRect* scroll;
    RectTransform* content;
    RecyclingVerticalList* list;
    Rows* rows;
};

using Ints = std::vector<int>;

}  // namespace

TEST_F(RecyclingVerticalListTest, BindsOnlyTheVisibleRows) {
    list->Initialize(*rows);
    EXPECT_EQ(rows->binds, (Ints{0, 1, 2, 3}));
    EXPECT_EQ(Shown(), (Ints{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(content->rect().height, 100 * 100);
    // Four rows fill 400, but an offset such as 150 cuts a row at both ends and shows five.
    EXPECT_EQ(list->poolSize(), 5);  // enough for any scroll position
    EXPECT_EQ(list->RowOfPoolCell(4), -1);
    engine.Step();
    EXPECT_EQ(rows->binds.size(), 4u);  // nothing moved, nothing bound
}

TEST_F(RecyclingVerticalListTest, ScrollingRebindsOnlyRowsComingIntoView) {
    list->Initialize(*rows);
    rows->binds.clear();
    ScrollTo(150);  // rows 1 to 5 overlap the view
    // Rows 1 to 3 were already shown and keep their cells, so only 4 and 5 are bound.
    EXPECT_EQ(rows->binds, (Ints{4, 5}));
    EXPECT_EQ(Shown(), (Ints{1, 2, 3, 4, 5}));
    rows->binds.clear();
    ScrollTo(300);  // exactly rows 3 to 6
    // The view now covers 300 to 700. Row 7 starts at 700 and only touches the edge, which does
    // not count as visible.
    EXPECT_EQ(rows->binds, (Ints{6}));
    EXPECT_EQ(Shown(), (Ints{3, 4, 5, 6}));
    rows->binds.clear();
    // A jump longer than the view leaves no row to keep, so all four are bound.
    ScrollTo(1000);
    EXPECT_EQ(rows->binds, (Ints{10, 11, 12, 13}));
    EXPECT_EQ(Shown(), (Ints{10, 11, 12, 13}));
    rows->binds.clear();
    ScrollTo(0);  // back up: the cells come round again
    EXPECT_EQ(rows->binds, (Ints{0, 1, 2, 3}));
    EXPECT_EQ(Shown(), (Ints{0, 1, 2, 3}));
    EXPECT_EQ(list->poolSize(), 5);
}

TEST_F(RecyclingVerticalListTest, ScrollToRowPutsItAtTheTopWithinTheContent) {
    list->Initialize(*rows);
    // No engine step follows: the cells must be up to date when ScrollToRow returns.
    list->ScrollToRow(48);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 4800);
    EXPECT_EQ(Shown(), (Ints{48, 49, 50, 51}));
    EXPECT_EQ(list->firstVisibleRow(), 48);
    ASSERT_NE(list->CellForRow(50), nullptr);
    EXPECT_EQ(list->CellForRow(50)->GetComponent<Text>()->text(), "50");
    // Row 99 starts at 9900, but the offset ends at 10000 - 400 = 9600, which puts row 96 at the
    // top.
    list->ScrollToRow(99);  // the last rows fill the view
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 9600);
    EXPECT_EQ(Shown(), (Ints{96, 97, 98, 99}));
    rows->binds.clear();
    list->RebindRow(97);
    list->RebindRow(3);  // not shown: nothing
    EXPECT_EQ(rows->binds, (Ints{97}));
}

TEST_F(RecyclingVerticalListTest, ReloadFollowsTheNewCountAndKeepsTheScrollInside) {
    list->Initialize(*rows);
    list->ScrollToRow(90);
    rows->count = 3;
    rows->binds.clear();
    list->ReloadData();
    // Three rows make 300, less than the view, so the old offset of 9000 has to fall back to 0.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(content->rect().height, 300);
    EXPECT_EQ(rows->binds, (Ints{0, 1, 2}));
    EXPECT_EQ(Shown(), (Ints{0, 1, 2}));
    rows->count = 0;
    list->ReloadData();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(list->itemCount(), 0);
    rows->count = 6;
    rows->binds.clear();
    list->ReloadData();  // every visible row bound again, kept cells included
    EXPECT_EQ(rows->binds, (Ints{0, 1, 2, 3}));
}

TEST_F(RecyclingVerticalListTest, SpacingAndPaddingPlaceTheRows) {
    list->spacing = 20;
    list->paddingTop = 30;
    list->paddingBottom = 10;
    list->Initialize(*rows);
    EXPECT_FLOAT_EQ(content->rect().height, 30 + 100 * 100 + 99 * 20 + 10);
    // Rows start at 30, 150, 270, 390: four overlap the 400 high view.
    EXPECT_EQ(rows->binds, (Ints{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(list->CellForRow(2)->anchoredPosition().y, -270);
    list->ScrollToRow(10);
    // Each row takes 100 + 20, so row 10 starts at 30 + 1200 = 1230. The view ends at 1630,
    // between the starts of row 13 (1590) and row 14 (1710).
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 30 + 10 * 120);
    EXPECT_EQ(list->firstVisibleRow(), 10);
    EXPECT_EQ(list->lastVisibleRow(), 13);
}

TEST_F(RecyclingVerticalListTest, CellsKeepTheirOwnHorizontalPlace) {
    list->Initialize(*rows);
    RectTransform* cell = list->CellForRow(1);
    cell->SetAnchoredPosition({-800, cell->anchoredPosition().y});  // slid out
    // Row 1 stays visible at offset 50, so it keeps its cell, and the list may write only the y.
    ScrollTo(50);
    EXPECT_FLOAT_EQ(cell->anchoredPosition().x, -800);
    EXPECT_EQ(list->CellForRow(1), cell);
}

TEST_F(RecyclingVerticalListTest, DestroyedDataSourceStopsTheBinding) {
    list->Initialize(*rows);
    Destroy(rows);
    engine.Step();
    // With a living source this offset would make row 5 the first visible one.
    content->SetAnchoredPosition({0, 500});
    engine.Step();
    EXPECT_EQ(list->dataSource(), nullptr);
    EXPECT_EQ(list->firstVisibleRow(), 0);  // not rebound
}
