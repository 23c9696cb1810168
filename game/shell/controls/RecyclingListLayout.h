#pragma once

#include "engine/base/Math.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Game {

// The arithmetic of fitting the level-group list's grid and centring one item in its viewport,
// kept apart from the list so it can be checked without drawing anything.
struct RecyclingListLayout {
    int Columns = 1;
    int VisibleRows = 0;
    int FirstItem = 0;

    // `itemCount` is the list's count before the refill. Sizes that leave no room (or a cell of
    // no size) give one column and no visible rows instead of a division by zero, and an empty
    // list starts at item 0.
    static RecyclingListLayout Compute(float contentWidth, float viewportHeight, const engine::RectOffset& padding,
                                       engine::Vector2 cellSize, engine::Vector2 spacing, int centerItemIndex,
                                       int itemCount);
};

}  // namespace Game
