/*
 * Fits a grid's height to its active children. LateUpdate counts them each frame and calls
 * Recompute when the count or the rect's size delta differs from the stored values. Recompute gets
 * the columns from the width, then the height from the columns.
 */
#include "game/shell/controls/UIGridLayoutSizeFitter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"

namespace Game {

int UIGridLayoutSizeFitter::ColumnsFor(float width, const engine::RectOffset& padding, float cellWidth,
                                       float spacingX) {
    const float step = cellWidth + spacingX;
    // Written as a negation so that a NaN step gives one column too, like a zero or negative one.
    if (!(step > 0)) return 1;
    // Width 320 with padding 10 on each side, cells 90 wide and spacing 10 gives 300 / 100 = 3
    // columns. The step counts a spacing after the last cell as well.
    const float columns = std::trunc((width - padding.Left - padding.Right) / step);
    return columns >= 1 ? static_cast<int>(columns) : 1;
}

float UIGridLayoutSizeFitter::HeightFor(int childCount, int columns, const engine::RectOffset& padding,
                                        float cellHeight, float spacingY) {
    if (columns < 1) columns = 1;
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. With cells 50 high, spacing 10
    // and padding 5 above and below, the height is 20 + 150 + 10 = 180.
    const int rows = (childCount + columns - 1) / columns;
    // No rows means no spacing between them either.
    const int gaps = rows > 0 ? rows - 1 : 0;
    return spacingY * static_cast<float>(gaps) + static_cast<float>(rows) * cellHeight + padding.Top + padding.Bottom;
}

void UIGridLayoutSizeFitter::Awake() {
    _gridLayout = GetComponent<engine::GridLayoutGroup>();
    _rectTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
}

void UIGridLayoutSizeFitter::LateUpdate() {
    if (!_gridLayout || !_rectTransform) return;
    int active = 0;
    for (auto* child : _rectTransform->Children())
        if (child->GetGameObject()->ActiveSelf()) ++active;
    // The stored count starts at -1, so the first pass recomputes even for a grid with no
    // children.
    if (active != _childCount) {
        _childCount = active;
        Recompute();
    } else if (_rectTransform->SizeDelta() != _sizeDelta) {
        Recompute();
    }
}

void UIGridLayoutSizeFitter::Recompute() {
    _sizeDelta = _rectTransform->SizeDelta();
    const auto cell = _gridLayout->CellSize();
    const auto spacing = _gridLayout->Spacing();
    const auto& padding = _gridLayout->Padding();
    const int columns = ColumnsFor(_sizeDelta.x, padding, cell.x, spacing.x);
    const float height = HeightFor(_childCount, columns, padding, cell.y, spacing.y);
    _rectTransform->SetSizeDelta({_sizeDelta.x, height});
    // The new height is what we fitted, not a change to react to next frame.
    _sizeDelta = _rectTransform->SizeDelta();
}

}  // namespace Game
