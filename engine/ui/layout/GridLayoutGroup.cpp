/*
 * Places children in equal cells. CellCounts turns the child count and the constraint into columns
 * and rows, CalculateLayout derives the preferred size from them, and SetLayout positions each
 * child. In Flexible mode the counts depend on the rect's current width, so measuring and placing
 * agree only while that width stays the same.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <bit>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. A divisor of zero or less gives 0.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
}  // namespace

std::pair<int, int> GridLayoutGroup::CellCounts(int childCount) const {
    int columns = 1, rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
        rows = CeilDiv(childCount, columns);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
        columns = CeilDiv(childCount, rows);
    } else {
        auto* rect = GetRectTransform();
        float width = rect ? rect->Size().x : 0;
        float step = _cellSize.x + _spacing.x;
        // n cells have only n - 1 gaps, so one extra spacing is added to count in whole steps:
        // width 320, cell 100 and spacing 10 give 330 / 110 = 3. The small addend keeps rounding
        // from losing a column that just fits.
        columns =
            step > 0 ? static_cast<int>(std::floor((width - _padding.Horizontal() + _spacing.x + 0.001f) / step)) : 1;
        // A rect narrower than one cell still gets a column.
        columns = std::max(1, columns);
        rows = CeilDiv(childCount, columns);
    }
    return {columns, rows};
}

void GridLayoutGroup::CalculateLayout() {
    int count = static_cast<int>(RectChildren().size());
    auto [columns, rows] = CellCounts(count);
    if (_constraint == Constraint::Flexible) {
        auto* rect = GetRectTransform();
        // The columns were fitted to this width, so it is reported back unchanged.
        _preferred.x = rect ? rect->Size().x : 0;
    } else {
        // With a fixed row count and no children there are 0 columns; the max keeps the spacing
        // term from going negative.
        _preferred.x = _padding.Horizontal() + static_cast<float>(columns) * _cellSize.x +
                       static_cast<float>(std::max(0, columns - 1)) * _spacing.x;
    }
    _preferred.y = _padding.Vertical() + static_cast<float>(rows) * _cellSize.y +
                   static_cast<float>(std::max(0, rows - 1)) * _spacing.y;
}

void GridLayoutGroup::SetLayout() {
    auto children = RectChildren();
    int count = static_cast<int>(children.size());
    if (count == 0) return;
    auto [columns, rows] = CellCounts(count);
    // Two children under a fixed count of 4 use 2 columns, so the alignment applies to the block
    // really filled.
    int usedColumns = std::clamp(columns, 1, count);
    int usedRows = std::clamp(rows, 1, CeilDiv(count, usedColumns));
    Vector2 required{static_cast<float>(usedColumns) * _cellSize.x + static_cast<float>(usedColumns - 1) * _spacing.x,
                     static_cast<float>(usedRows) * _cellSize.y + static_cast<float>(usedRows - 1) * _spacing.y};
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    int corner = static_cast<int>(_startCorner);
    for (int i = 0; i < count; ++i) {
        int column = i % usedColumns;
        int row = i / usedColumns;
        // Odd corners are the right-hand ones and fill leftwards: with 3 columns, index 0 lands in
        // column 2. The next line mirrors rows for the lower corners.
        if (corner % 2 == 1) column = usedColumns - 1 - column;
        if (corner / 2 == 1) row = usedRows - 1 - row;
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], 0,
                          start.x + (_cellSize.x + _spacing.x) * static_cast<float>(column), _cellSize.x);
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], 1,
                          start.y + (_cellSize.y + _spacing.y) * static_cast<float>(row), _cellSize.y);
    }
}

// Covers this class's own settings; TakeNeedsLayout adds padding, alignment and sizes.
std::size_t GridLayoutGroup::SettingsHash() const {
    std::size_t hash = 7;
    for (float f : {_cellSize.x, _cellSize.y, _spacing.x, _spacing.y})
        hash = hash * 31 + std::bit_cast<std::uint32_t>(f);
    hash = hash * 31 + static_cast<std::size_t>(_startCorner);
    hash = hash * 31 + static_cast<std::size_t>(_constraint);
    hash = hash * 31 + static_cast<std::size_t>(_constraintCount);
    return hash;
}

}  // namespace engine
