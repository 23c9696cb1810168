/*
 * Checks the pure calculations behind the layout controls and the highlight with plain numbers; no
 * canvas, fixture or frame is involved. Each test feeds a static function ordinary sizes and,
 * where the inputs can degenerate, zero or out-of-range ones that would otherwise lead to a
 * division by zero or an index outside the list.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout/LayoutGroup.h"
#include "game/shell/controls/RecyclingListLayout.h"
#include "game/shell/controls/SafeAreaFitter.h"
#include "game/shell/controls/UIGridLayoutSizeFitter.h"
#include "game/shell/effects/UIHighlightLayer.h"

using namespace engine;
using namespace Game;

// The rect is x, y, width, height, while the result is a pair of corners: 100 / 2400 = 0.0417 for
// the lower edge and (100 + 2200) / 2400 = 0.9583 for the upper.
TEST(SafeAreaArithmetic, AnchorsAreScreenFractionsAndAZeroScreenGivesNone) {
    auto anchors = SafeAreaFitter::AnchorsFor({0, 100, 1080, 2200}, 1080, 2400);
    ASSERT_TRUE(anchors);
    EXPECT_NEAR(anchors->first.x, 0, 1e-4);
    EXPECT_NEAR(anchors->first.y, 0.0417, 1e-4);
    EXPECT_NEAR(anchors->second.x, 1, 1e-4);
    EXPECT_NEAR(anchors->second.y, 0.9583, 1e-4);
    // A minimised window has no size: nothing to divide by.
    EXPECT_FALSE(SafeAreaFitter::AnchorsFor({0, 0, 0, 0}, 0, 0));
    // One side of zero is enough to give no anchors, even with a usable width.
    EXPECT_FALSE(SafeAreaFitter::AnchorsFor({0, 0, 10, 10}, 1080, 0));
}

// Insets of 20 + 20 leave 960 of the 1000. Three cells and two gaps take 3 * 300 + 2 * 10 = 920; a
// fourth would need 1230.
TEST(GridFitterArithmetic, ColumnsRowsAndHeight) {
    RectOffset padding;
    padding.Left = padding.Right = 20;
    padding.Top = 5;
    padding.Bottom = 7;
    struct Case {
        float width, cellWidth, spacingX;
        int children;
        int columns;
        float height;  // cells 50 high, vertical spacing 4
    };
    const Case cases[] = {
        {1000, 300, 10, 7, 3, 4 * 2 + 3 * 50 + 12},                             // 3 columns, 3 rows
        {1000, 300, 10, 6, 3, 4 * 1 + 2 * 50 + 12}, {1000, 300, 10, 0, 3, 12},  // no rows, no gaps
        {100, 300, 10, 3, 1, 4 * 2 + 3 * 50 + 12},                              // narrower than a cell: one per row
        {1000, 0, 0, 2, 1, 4 * 1 + 2 * 50 + 12},                                // a cell of no width
    };
    for (const auto& c : cases) {
        // The computed column count, not the expected one, goes into HeightFor. It is at least 1
        // even when no cell fits or a cell has no width, so the children can be divided into rows.
        int columns = UIGridLayoutSizeFitter::ColumnsFor(c.width, padding, c.cellWidth, c.spacingX);
        EXPECT_EQ(columns, c.columns) << c.width << " " << c.cellWidth;
        EXPECT_FLOAT_EQ(UIGridLayoutSizeFitter::HeightFor(c.children, columns, padding, 50, 4), c.height) << c.children;
    }
}

TEST(RecyclingListArithmetic, CentringStartsTheRefillAboveTheCentreItem) {
    RectOffset padding;
    padding.Left = padding.Right = 10;
    padding.Top = padding.Bottom = 10;
    // Viewport 520 - 20 = 500 high, rows of 90 + 10: 5 visible rows, half = 3.
    struct Case {
        int center, count;
        int first;
    };
    // First item = centre + 1 - half, kept within the list: 10 + 1 - 3 = 8, and 0 + 1 - 3 becomes
    // 0. For a centre of 30 the clamp acts on the result, 28, and gives 19; clamping the centre
    // first would give 17. The step back is counted in items, whatever the column count.
    const Case cases[] = {
        {10, 20, 8}, {0, 20, 0}, {19, 20, 17}, {30, 20, 19},  // clamped to the last item
        {5, 0, 0},                                            // no count yet: no range of 0..-1
    };
    for (const auto& c : cases) {
        auto layout = RecyclingListLayout::Compute(1000, 520, padding, {300, 90}, {10, 10}, c.center, c.count);
        EXPECT_EQ(layout.Columns, 3);
        EXPECT_EQ(layout.VisibleRows, 5);
        EXPECT_EQ(layout.FirstItem, c.first) << c.center << " of " << c.count;
    }
    auto degenerate = RecyclingListLayout::Compute(0, 0, padding, {0, 0}, {0, 0}, 4, 10);
    EXPECT_EQ(degenerate.Columns, 1);
    EXPECT_EQ(degenerate.VisibleRows, 0);
    EXPECT_EQ(degenerate.FirstItem, 5);  // half of no rows is 0: centre + 1
}

TEST(HighlightArithmetic, TheHoleIsTheTargetGrownByTheMargin) {
    // Canvas 1000 x 2000; target 100 x 50 with its bottom-left at (-50, 100) from the centre.
    auto p = UIHighlightLayer::Compute({1000, 2000}, {-50, 100}, {50, 150}, {30, 30});
    const float holeWidth = (1000 - p.Right) - p.Left;
    const float holeHeight = p.Top - p.Bottom;
    EXPECT_FLOAT_EQ(holeWidth, 160);
    EXPECT_FLOAT_EQ(holeHeight, 110);
    EXPECT_FLOAT_EQ(p.Left, 420);
    EXPECT_FLOAT_EQ(p.Bottom, 1070);
    EXPECT_FLOAT_EQ(p.Right, 420);
    EXPECT_FLOAT_EQ(p.Top, 1180);
    EXPECT_EQ(p.CenterOffsetMin, Vector2(420, 1070));
    // The Max offsets count back from the upper-right corner, hence the signs: 1180 - 2000 = -820
    // here, and 1070 - 2000 = -930 for the strip below the hole.
    EXPECT_EQ(p.CenterOffsetMax, Vector2(-420, -820));
    EXPECT_EQ(p.TopOffsetMin, Vector2(420, 1180));
    EXPECT_EQ(p.TopOffsetMax, Vector2(-420, 0));
    EXPECT_EQ(p.BottomOffsetMin, Vector2(420, 0));
    EXPECT_EQ(p.BottomOffsetMax, Vector2(-420, -930));
}
