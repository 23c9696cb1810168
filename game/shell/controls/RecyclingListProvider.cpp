/*
 * Connects a recycling vertical list to a pool of cell copies. Setup stores the grid values,
 * builds the pool and hands the list callbacks that take a cell, give it back and fill it for an
 * index. A tap travels from the cell through the provider to the handler last passed to
 * UpdateConstraintCount, so before that call taps go nowhere. Setup has to come first, because
 * UpdateConstraintCount returns early without a list.
 */
#include "game/shell/controls/RecyclingListProvider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/layout/RecyclingVerticalList.h"
#include "game/shell/controls/RecyclingListContent.h"

namespace Game {

void RecyclingListProvider::Setup(engine::RecyclingVerticalList* list, RecyclingListContent* cellTemplate,
                                  std::function<int()> itemCount, engine::Vector2 cellSize, engine::Vector2 spacing,
                                  const engine::RectOffset& padding) {
    _loopVerticalScrollRect = engine::Ref<engine::RecyclingVerticalList>(list);
    _template = engine::Ref<RecyclingListContent>(cellTemplate);
    _itemCount = std::move(itemCount);
    _cellSize = cellSize;
    _spacing = spacing;
    _padding = padding;
    // A null template still gives a pool, but one that can create nothing, so GetObject then
    // returns null.
    _pool = std::make_unique<UIObjectPool>(cellTemplate ? cellTemplate->GetGameObject() : nullptr, GetTransform(),
                                           PoolInitialCapacity, PoolMaxSize);
    if (!list) return;
    list->SetCellHeight(cellSize.y);
    list->SetSpacing(spacing.y);
    list->SetPadding(padding.Top, padding.Bottom);
    // The callbacks hold a Ref and check it on each call, so a list that outlives the provider
    // gets no cell instead of a dangling pointer.
    engine::Ref<RecyclingListProvider> self(this);
    list->SetCellSource(
        [self](int index) -> engine::RectTransform* {
            auto* provider = self.Get();
            return provider ? dynamic_cast<engine::RectTransform*>(provider->GetObject(index)) : nullptr;
        },
        [self](engine::RectTransform* cell) {
            if (auto* provider = self.Get()) provider->ReturnObject(cell);
        });
    list->SetDataSource([self](engine::RectTransform* cell, int index) {
        if (auto* provider = self.Get()) provider->ProvideData(cell, index);
    });
    list->SetTotalCount(_itemCount ? _itemCount() : 0);
}

// The index is ignored because pooled cells are interchangeable; ProvideData gives a cell its
// item.
engine::Transform* RecyclingListProvider::GetObject(int) {
    auto* object = _pool ? _pool->Get() : nullptr;
    return object ? object->GetTransform() : nullptr;
}

void RecyclingListProvider::ReturnObject(engine::Transform* trans) {
    if (trans && _pool) _pool->Return(trans->GetGameObject());
}

void RecyclingListProvider::ProvideData(engine::Transform* trans, int index) {
    if (!trans) return;
    auto* content = trans->GetGameObject()->GetComponent<RecyclingListContent>();
    if (!content) return;
    content->Show(index);
    engine::Ref<RecyclingListProvider> self(this);
    // Assigned rather than added, so a reused cell has one handler however often it is filled.
    content->OnClick = [self](int groupNo) {
        if (auto* provider = self.Get()) provider->OnClick(groupNo);
    };
}

void RecyclingListProvider::OnClick(int groupNo) {
    // Calls a copy, since the handler may itself call UpdateConstraintCount, which replaces
    // _onClick while it is still running.
    if (auto onClick = _onClick) onClick(groupNo);
}

void RecyclingListProvider::UpdateConstraintCount(std::function<void(int)> onClick, int centerItemIndex) {
    auto* list = _loopVerticalScrollRect.Get();
    if (!list) return;
    float contentWidth = 0;
    float viewportHeight = list->ViewportHeight();
    if (auto* scroll = list->GetComponent<engine::ScrollRect>())
        if (auto* content = scroll->Content()) contentWidth = content->Size().x;
    _lastLayout = RecyclingListLayout::Compute(contentWidth, viewportHeight, _padding, _cellSize, _spacing,
                                               centerItemIndex, list->TotalCount());
    _constraintCount = _lastLayout.Columns;
    list->SetTotalCount(_itemCount ? _itemCount() : 0);
    // Cells look the handler up through the provider, so cells that are already filled use the new
    // one too.
    _onClick = std::move(onClick);
    list->RefillCells(_lastLayout.FirstItem);
}

void RecyclingListProvider::OnDestroy() {
    if (_pool) _pool->Clear();
}

}  // namespace Game
