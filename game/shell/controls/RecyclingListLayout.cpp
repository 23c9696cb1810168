/*
 * Works out how many whole cells fit a padded viewport and which item to start from so that a
 * given one lands mid-view.
 */
#include "game/shell/controls/RecyclingListLayout.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {
int WholeCells(float space, float step) {
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (!(step > 0)) return 0;
    float cells = std::trunc(space / step);
    return cells > 0 ? static_cast<int>(cells) : 0;
}
}  // namespace

RecyclingListLayout RecyclingListLayout::Compute(float contentWidth, float viewportHeight,
                                                 const engine::RectOffset& padding, engine::Vector2 cellSize,
                                                 engine::Vector2 spacing, int centerItemIndex, int itemCount) {
    RecyclingListLayout layout;
    layout.Columns = std::max(1, WholeCells(contentWidth - padding.Left - padding.Right, cellSize.x + spacing.x));
    layout.VisibleRows = WholeCells(viewportHeight - padding.Top - padding.Bottom, cellSize.y + spacing.y);
    // With 5 visible rows half is 3, so centring item 7 starts at 5 and shows 5 to 9.
    const int half = static_cast<int>(std::trunc(layout.VisibleRows * 0.5 + 0.5));
    const int first = centerItemIndex + 1 - half;
    layout.FirstItem = itemCount > 0 ? std::clamp(first, 0, itemCount - 1) : 0;
    return layout;
}

}  // namespace Game
