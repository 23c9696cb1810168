/*
 * Checks where layout components put their children and how large they make them, mostly by
 * comparing corners on screen with sums written out in the expectations. Layout runs in two ways
 * here: a forced rebuild gives a result at once, while a frame step shows that the regular pass
 * picks up changes by itself. The scrolling tests first check the list arithmetic alone and then a
 * live list that reuses its cells. Screen y grows upwards while rows run downwards, so most
 * vertical sums subtract from a top edge.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/RecyclingVerticalList.h"
#include "engine/ui/layout/SafeArea.h"
#include "engine/ui/layout/SafeAreaFitter.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class LayoutTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The canvas comes after the base SetUp; the tests that need objects on screen hang them
        // below it.
        _canvas = MakeCanvas("Canvas");
    }
    // Lower-left corner of a child on screen.
    static Vector2 Corner(RectTransform* rect) { return Vector2(rect->GetWorldCorners()[0]); }
    Canvas* _canvas = nullptr;
};

TEST_F(LayoutTest, GridPlacesThreeColumnsWithSpacingAndPadding) {
    // Panel at (0, 0) .. (400, 600); cells 100x50, spacing 10x20, padding left 5, top 7.
    auto* panel = MakeRect("Grid", _canvas->GetTransform(), {0, 0, 400, 600});
    auto* grid = panel->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 20});
    // The order is left, right, top, bottom.
    grid->SetPadding({5, 0, 7, 0});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), panel, {0, 0, 1, 1}));
    // The seventh cell opts out of layout. It must keep its size of 1 by 1 and take no slot, or
    // the grid would need a third row.
    cells[6]->GetGameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);

    // Column c starts at 5 + 110c; row r's top is 600 - 7 - 70r.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Cell 4 is in column 1, row 1: x = 5 + 110 = 115 and y = 600 - 7 - 70 - 50 = 473. The
        // last 50 goes from the cell's top to its lower corner.
        int column = i % 3, row = i / 3;
        EXPECT_EQ(
            Corner(cells[static_cast<std::size_t>(i)]),
            (Vector2{5.0f + 110.0f * static_cast<float>(column), 600.0f - 7 - 70.0f * static_cast<float>(row) - 50}));
        EXPECT_EQ(cells[static_cast<std::size_t>(i)]->Size(), (Vector2{100, 50}));
    }
    EXPECT_EQ(cells[6]->Size(), (Vector2{1, 1}));
    // Three columns and two rows, 325 by 127. The ignored cell adds nothing.
    EXPECT_EQ(grid->PreferredSize(), (Vector2{5 + 3 * 100 + 2 * 10, 7 + 2 * 50 + 20}));

    // Centred alignment moves the block into the middle of the padded room.
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // The room is 400 - 5 = 395 and the block 3 * 100 + 2 * 10 = 320. Half of the spare 75 goes to
    // the left, so the first cell starts at 42.5.
    EXPECT_FLOAT_EQ(Corner(cells[0]).x, 5 + (395 - 320) / 2.0f);

    // The frame loop's pass lays out again when a child is switched off.
    cells[0]->GetGameObject()->SetActive(false);
    _frames.Step();
    // Cell 1 has moved up into the first slot, the place cell 0 held before.
    EXPECT_EQ(Corner(cells[1]), (Vector2{5 + (395 - 320) / 2.0f, 600 - 7 - 50}));
}

TEST_F(LayoutTest, VerticalGroupAndFitterSizeScrollContent) {
    auto* content = MakeRect("Content", _canvas->GetTransform(), {0, 0, 300, 10});
    // With the pivot on the top edge, the content keeps its top at 900 and grows downwards when
    // the fitter changes its height.
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 900});
    auto* column = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(5);
    column->SetPadding({0, 0, 10, 10});
    // The group sets the rows' widths, so they become 300 instead of 50. Heights are not handed
    // over and stay at 40, 60 and 20, which the sums below rely on.
    column->SetChildControlWidth(true);
    column->SetChildForceExpandWidth(true);
    content->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> rows;
    for (float h : {40.0f, 60.0f, 20.0f}) rows.push_back(MakeRect("Row", content, {0, 0, 50, h}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);

    // Padding, three rows and two gaps come to 150; the height of 10 given at creation is
    // replaced.
    EXPECT_FLOAT_EQ(content->Size().y, 10 + 40 + 5 + 60 + 5 + 20 + 10);
    EXPECT_EQ(Corner(rows[0]), (Vector2{0, 900 - 10 - 40}));
    EXPECT_EQ(Corner(rows[1]), (Vector2{0, 900 - 10 - 40 - 5 - 60}));
    EXPECT_EQ(Corner(rows[2]), (Vector2{0, 900 - 10 - 40 - 5 - 60 - 5 - 20}));
    EXPECT_FLOAT_EQ(rows[1]->Size().x, 300);

    // A child moved by hand (a tween) is left alone while nothing else changes.
    rows[2]->SetAnchoredPosition(rows[2]->AnchoredPosition() + Vector2{30, 0});
    // The row stood at x 0. If the frame's pass laid out unchanged groups again, it would go back
    // there and the 30 would be lost.
    _frames.Step();
    EXPECT_FLOAT_EQ(Corner(rows[2]).x, 30);
}

TEST_F(LayoutTest, ListMetricsCentreAndClamp) {
    // The last two values are the padding above and below the items. An item with its gap takes
    // 120, so item 3 starts at 30 + 3 * 120 = 390.
    VerticalListMetrics m{10, 100, 20, 30, 40};  // items 0..9, 100 tall, 20 apart
    EXPECT_FLOAT_EQ(m.ContentHeight(), 30 + 40 + 1000 + 180);
    EXPECT_FLOAT_EQ(m.ItemTop(3), 30 + 360);
    struct Case {
        int Item;
        float Viewport;
        float Centred;
        float AtTop;
    };
    // The content is 1250 tall, so a viewport of 300 can scroll by 950 at most. Centring item 3
    // puts its middle, 440, at half the viewport: 440 - 150 = 290. Item 9 starts at 1110, beyond
    // the limit, so both answers become 950.
    const Case cases[] = {
        {0, 300, 0, 30},  // can't scroll above the top
        {3, 300, 390 + 50 - 150, 390},
        {9, 300, 950, 950},   // the end clamps: 1250 - 300
        {42, 300, 950, 950},  // past the end counts as the last
        {-3, 300, 0, 30},
        {5, 2000, 0, 0},  // everything fits: never scrolls
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Item);
        EXPECT_FLOAT_EQ(m.OffsetForItemCentered(c.Item, c.Viewport), c.Centred);
        EXPECT_FLOAT_EQ(m.OffsetForItemAtTop(c.Item, c.Viewport), c.AtTop);
    }
    EXPECT_EQ(m.VisibleRange(0, 300), (std::pair<int, int>{0, 2}));    // 30..130, 150..250, 270..
    // Item 0 ends at exactly 130, where the window starts; touching an edge does not make an item
    // visible.
    EXPECT_EQ(m.VisibleRange(130, 100), (std::pair<int, int>{1, 1}));  // 130..230 only item 1
    EXPECT_EQ(m.VisibleRange(131, 20), (std::pair<int, int>{1, 1}));
    // An empty range has its last index below its first, so a loop from first to last does
    // nothing. The list without items below answers in the same way.
    EXPECT_EQ(m.VisibleRange(250, 20), (std::pair<int, int>{2, 1}));   // all in a gap
    EXPECT_EQ(m.VisibleRange(950, 300), (std::pair<int, int>{7, 9}));  // item 7 ends at 970
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ((VerticalListMetrics{0, 100, 0, 0, 0}.VisibleRange(0, 300)), (std::pair<int, int>{0, -1}));
}

TEST_F(LayoutTest, RecyclingListKeepsCellsForVisibleItemsOnly) {
    auto* view = MakeRect("View", _canvas->GetTransform(), {0, 0, 200, 300});
    auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    auto* content =
        dynamic_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Content", view)->GetTransform());
    scroll->SetContent(content);
    auto* list = view->GetGameObject()->AddComponent<RecyclingVerticalList>();
    list->SetScrollRect(scroll);
    list->SetTotalCount(50);
    list->SetCellHeight(100);

    std::vector<RectTransform*> pool;
    int made = 0;
    std::map<RectTransform*, int> filled;
    list->SetCellSource(
        [&](int) {
            // A cell handed back earlier is used first, and a new one is made when the pool is
            // empty. The counter therefore shows how many cells the list ever needed at once.
            if (!pool.empty()) {
                auto* cell = pool.back();
                pool.pop_back();
                return cell;
            }
            ++made;
            return MakeRect("Cell", content, {0, 0, 10, 10});
        },
        [&](RectTransform* cell) { pool.push_back(cell); });
    // Remembers which item each cell was last filled with; a reused cell overwrites its old entry.
    list->SetDataSource([&](RectTransform* cell, int index) { filled[cell] = index; });

    list->RefillCells(0);
    // The view is 300 tall and a cell 100, so three cells fill it while the content has the height
    // of all 50 items.
    EXPECT_EQ(list->Cells().size(), 3u);
    EXPECT_FLOAT_EQ(content->Size().y, 5000);
    ASSERT_NE(list->CellFor(2), nullptr);
    EXPECT_EQ(filled[list->CellFor(2)], 2);
    // Item 2 starts 200 below the top of the view, which is at y 300.
    EXPECT_FLOAT_EQ(list->CellFor(2)->WorldRect().YMax(), 300 - 200);

    list->ScrollToItem(20);  // centre of item 20 at 2050 -> offset 1900
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 1900);
    // The window from 1900 to 2200 covers items 19 to 21 exactly.
    EXPECT_EQ(list->Cells().begin()->first, 19);
    EXPECT_EQ(list->Cells().rbegin()->first, 21);
    EXPECT_EQ(filled[list->CellFor(20)], 20);
    EXPECT_FLOAT_EQ(list->CellFor(20)->WorldRect().Center().y, 150);
    // Items 0 to 2 and 19 to 21 do not overlap, so all three cells had to go back before new ones
    // were asked for. Asking first would have made more.
    EXPECT_EQ(made, 3);  // the old cells were reused

    list->RefillCells(49);
    // Item 49 starts at 4900, but the content ends at 5000 and the view needs 300, so the offset
    // stops at 4700 and item 47 is the first shown.
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 4700);
    EXPECT_EQ(list->Cells().begin()->first, 47);
}

TEST_F(LayoutTest, SafeAreaFitterFollowsTheSafeArea) {
    auto* panel = MakeRect("Safe", _canvas->GetTransform(), {0, 0, 10, 10});
    auto* fitter = panel->GetGameObject()->AddComponent<SafeAreaFitter>();
    // The fitter acts as soon as it is added, without a frame. No safe area has been set yet, so
    // the panel fills the screen.
    EXPECT_EQ(panel->WorldRect(), (Rect{0, 0, 540, 960}));

    SafeArea::SetRect(Rect{0, 40, 540, 880});
    _frames.Step();
    Rect fitted = panel->WorldRect();
    EXPECT_NEAR(fitted.y, 40, 1e-3f);
    EXPECT_NEAR(fitted.height, 880, 1e-3f);
    EXPECT_NEAR(fitted.width, 540, 1e-3f);

    Screen::SetSize(0, 0);
    // On a screen of no size there is nothing to take fractions of, so the anchors must fall back
    // to the full 0 to 1 range instead of a division by zero.
    fitter->Apply();
    EXPECT_EQ(panel->AnchorMin(), Vector2::Zero());
    EXPECT_EQ(panel->AnchorMax(), Vector2::One());
    // Clearing the value makes the safe area follow the screen again, and the screen is 0 by 0 at
    // this point.
    SafeArea::SetRect(std::nullopt);
    EXPECT_EQ(SafeArea::GetRect(), Rect::Zero());
}

}  // namespace
