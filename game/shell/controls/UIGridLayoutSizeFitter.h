#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
struct RectOffset;
}  // namespace engine

namespace Game {

// Sets a grid's height to what its rows of active children need (its width stays), after the
// layout pass, only when the child count or the rect's size changed.
class UIGridLayoutSizeFitter : public engine::Component {
public:
    ENGINE_CLONEABLE(UIGridLayoutSizeFitter)

    // Whole cells that fit across the width; at least 1, so a grid narrower than a cell still
    // stacks its children one per row.
    static int ColumnsFor(float width, const engine::RectOffset& padding, float cellWidth, float spacingX);
    static float HeightFor(int childCount, int columns, const engine::RectOffset& padding, float cellHeight,
                           float spacingY);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Recompute();

    engine::GridLayoutGroup* _gridLayout = nullptr;   // on our own object
    engine::RectTransform* _rectTransform = nullptr;  // our own rect
    int _childCount = -1;
    engine::Vector2 _sizeDelta;
};

}  // namespace Game
