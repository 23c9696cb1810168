/*
 * Holds the grid's settings and declares the two layout passes, CalculateLayout for measuring and
 * SetLayout for placing. Each setter stores its value and calls SetDirty, even when the value is
 * unchanged.
 */
#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

// Children in equal cells, filled row by row from the start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    // The numbers matter: SetLayout reads value % 2 as right and value / 2 as lower, so reordering
    // would mirror the grid wrongly.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    ENGINE_CLONEABLE(GridLayoutGroup)

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) {
        _cellSize = size;
        SetDirty();
    }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) {
        _spacing = spacing;
        SetDirty();
    }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) {
        _startCorner = corner;
        SetDirty();
    }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) {
        _constraint = constraint;
        SetDirty();
    }
    int ConstraintCount() const { return _constraintCount; }
    // At least 1.
    void SetConstraintCount(int count) {
        // Keeps the divisor in CellCounts positive.
        _constraintCount = count < 1 ? 1 : count;
        SetDirty();
    }

    // Columns and rows used for `childCount` children at the current width.
    std::pair<int, int> CellCounts(int childCount) const;

    void CalculateLayout() override;
    void SetLayout() override;

protected:
    std::size_t SettingsHash() const override;

private:
    Vector2 _cellSize{100, 100};
    Vector2 _spacing{0, 0};
    Corner _startCorner = Corner::UpperLeft;
    Constraint _constraint = Constraint::Flexible;
    // Columns or rows, depending on the constraint; has no effect while that is Flexible.
    int _constraintCount = 2;
};

}  // namespace engine
