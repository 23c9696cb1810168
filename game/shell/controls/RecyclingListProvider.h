#pragma once

#include <functional>
#include <memory>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/shell/controls/RecyclingListLayout.h"
#include "game/shell/controls/UIObjectPool.h"

namespace engine {
class RecyclingVerticalList;
class Transform;
}  // namespace engine

namespace Game {

class RecyclingListContent;

// Feeds the level-group page's recycling list: cells come from a pool of copies of a template
// cell, each cell is filled with its item and its taps are passed on.
class RecyclingListProvider : public engine::Component {
public:
    static constexpr int PoolInitialCapacity = 10;
    static constexpr int PoolMaxSize = 10000;

    // `itemCount`: how many items the list shows (the level groups); asked on setup and on each
    // UpdateConstraintCount. The grid values size the cells and give the column count.
    void Setup(engine::RecyclingVerticalList* list, RecyclingListContent* cellTemplate, std::function<int()> itemCount,
               engine::Vector2 cellSize, engine::Vector2 spacing, const engine::RectOffset& padding);

    // Fits the columns to the content's width and refills the list so `centerItemIndex` sits
    // near the middle of the viewport.
    void UpdateConstraintCount(std::function<void(int)> onClick, int centerItemIndex);

    // The three slots the list calls.
    engine::Transform* GetObject(int index);
    void ReturnObject(engine::Transform* trans);
    void ProvideData(engine::Transform* trans, int index);

    void OnClick(int groupNo);

    int ConstraintCount() const { return _constraintCount; }
    const RecyclingListLayout& LastLayout() const { return _lastLayout; }
    UIObjectPool* Pool() { return _pool.get(); }

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::RecyclingVerticalList> _loopVerticalScrollRect;
    engine::Ref<RecyclingListContent> _template;
    std::unique_ptr<UIObjectPool> _pool;
    std::function<void(int)> _onClick;
    std::function<int()> _itemCount;
    engine::Vector2 _cellSize{100, 100};
    engine::Vector2 _spacing;
    engine::RectOffset _padding;
    int _constraintCount = 1;
    RecyclingListLayout _lastLayout;
};

}  // namespace Game
