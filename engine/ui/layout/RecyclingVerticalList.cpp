/*
 * Turns a scroll offset into a range of item indices and keeps cells only for that range.
 * VerticalListMetrics is plain arithmetic; Sync applies it to the scene, returning cells that left
 * the range, requesting cells for new indices and placing those it holds. LateUpdate calls Sync
 * without refilling, so a changed count or cell height takes effect there, while the contents of
 * cells already held stay as they are until RefillCells or RefreshCells runs.
 */
#include "engine/ui/layout/RecyclingVerticalList.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

float VerticalListMetrics::ContentHeight() const {
    if (ItemCount <= 0) return PaddingTop + PaddingBottom;
    // Spacing lies only between cells: 3 cells of 100 with spacing 10 and padding 5 at each end
    // give 10 + 300 + 20 = 330.
    return PaddingTop + PaddingBottom + static_cast<float>(ItemCount) * CellHeight +
           static_cast<float>(ItemCount - 1) * Spacing;
}

float VerticalListMetrics::ItemTop(int index) const {
    return PaddingTop + static_cast<float>(index) * (CellHeight + Spacing);
}

float VerticalListMetrics::MaxOffset(float viewportHeight) const {
    return std::max(0.0f, ContentHeight() - viewportHeight);
}

float VerticalListMetrics::ClampOffset(float offset, float viewportHeight) const {
    return Mathf::Clamp(offset, 0.0f, MaxOffset(viewportHeight));
}

float VerticalListMetrics::OffsetForItemAtTop(int index, float viewportHeight) const {
    if (ItemCount <= 0) return 0;
    index = Mathf::Clamp(index, 0, ItemCount - 1);
    return ClampOffset(ItemTop(index), viewportHeight);
}

float VerticalListMetrics::OffsetForItemCentered(int index, float viewportHeight) const {
    if (ItemCount <= 0) return 0;
    index = Mathf::Clamp(index, 0, ItemCount - 1);
    // With 10 cells of 100, no spacing or padding and a viewport of 300, item 5 gives 500 + 50 -
    // 150 = 400, while item 0 gives -100 and is clamped to 0.
    return ClampOffset(ItemTop(index) + CellHeight / 2 - viewportHeight / 2, viewportHeight);
}

std::pair<int, int> VerticalListMetrics::VisibleRange(float offset, float viewportHeight) const {
    float step = CellHeight + Spacing;
    // The empty range {0, -1} makes Sync give back every cell and request none.
    if (ItemCount <= 0 || step <= 0 || viewportHeight <= 0) return {0, -1};
    float top = offset - PaddingTop;
    float bottom = top + viewportHeight;
    // An item spans [i * step, i * step + CellHeight) below the padding.
    int first = static_cast<int>(std::floor((top - CellHeight) / step)) + 1;
    // With cells of 100, spacing 10, no padding, offset 100 and viewport 300, the view covers 100
    // to 400. Item 0 ends at exactly 100, so first is 1; 400 / 110 rounds up to 4, so last is 3,
    // whose cell starts at 330.
    int last = static_cast<int>(std::ceil(bottom / step)) - 1;
    first = std::max(first, 0);
    last = std::min(last, ItemCount - 1);
    // A viewport bottom in the spacing below `last` does not reach it.
    if (last >= 0 && static_cast<float>(last) * step >= bottom) --last;
    return {first, last};
}

void RecyclingVerticalList::SetScrollRect(ScrollRect* scroll) { _scroll = Ref<ScrollRect>(scroll); }

void RecyclingVerticalList::SetCellSource(GetCell get, ReturnCell give) {
    _get = std::move(get);
    _give = std::move(give);
}

float RecyclingVerticalList::ViewportHeight() const {
    ScrollRect* scroll = _scroll.Get();
    RectTransform* view = scroll ? scroll->Viewport() : nullptr;
    return view ? view->Rect().height : 0;
}

float RecyclingVerticalList::ScrollOffset() const {
    ScrollRect* scroll = _scroll.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    return content ? content->AnchoredPosition().y : 0;
}

void RecyclingVerticalList::PrepareContent() {
    ScrollRect* scroll = _scroll.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    // Sync comes through here every frame, so the content is written only when a value differs.
    if (content->AnchorMin() != Vector2{0, 1} || content->AnchorMax() != Vector2{1, 1})
        content->SetAnchors({0, 1}, {1, 1});
    if (content->Pivot() != Vector2{0.5f, 1}) content->SetPivot({0.5f, 1});
    Vector2 size{0, _metrics.ContentHeight()};
    if (content->SizeDelta() != size) content->SetSizeDelta(size);
}

void RecyclingVerticalList::SetOffset(float offset) {
    ScrollRect* scroll = _scroll.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    scroll->StopMovement();
    // The content hangs from its top edge, so a positive y moves it up and shows items further
    // down.
    content->SetAnchoredPosition({0, _metrics.ClampOffset(offset, ViewportHeight())});
}

void RecyclingVerticalList::ClearCells() {
    // The map is emptied before any callback runs, so a callback that looks at the list finds no
    // cells left in it.
    auto cells = std::move(_cells);
    _cells.clear();
    for (auto& [index, cell] : cells)
        if (auto* c = cell.Get(); c && _give) _give(c);
}

void RecyclingVerticalList::RefillCells(int startItem) {
    ClearCells();
    PrepareContent();
    SetOffset(_metrics.OffsetForItemAtTop(startItem, ViewportHeight()));
    Sync(true);
}

void RecyclingVerticalList::RefreshCells() {
    PrepareContent();
    Sync(true);
}

void RecyclingVerticalList::ScrollToItem(int index) {
    PrepareContent();
    SetOffset(_metrics.OffsetForItemCentered(index, ViewportHeight()));
    Sync(false);
}

RectTransform* RecyclingVerticalList::CellFor(int index) const {
    auto it = _cells.find(index);
    return it == _cells.end() ? nullptr : it->second.Get();
}

void RecyclingVerticalList::Place(RectTransform* cell, int index) {
    ScrollRect* scroll = _scroll.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (content && cell->Parent() != content) cell->SetParent(content, false);
    cell->SetAnchors({0, 1}, {1, 1});
    cell->SetPivot({0.5f, 1});
    // Zero width delta with anchors at both sides makes the cell as wide as the content.
    cell->SetSizeDelta({0, _metrics.CellHeight});
    cell->SetAnchoredPosition({0, -_metrics.ItemTop(index)});
}

void RecyclingVerticalList::Sync(bool refillAll) {
    if (!_scroll || !_scroll->Content()) return;
    PrepareContent();
    auto [first, last] = _metrics.VisibleRange(ScrollOffset(), ViewportHeight());
    // Cells are returned before new ones are requested, so a pooling source can hand the same ones
    // straight back.
    for (auto it = _cells.begin(); it != _cells.end();) {
        // A cell destroyed elsewhere fails this test too; its entry is erased and the loop below
        // requests a replacement.
        bool keep = it->first >= first && it->first <= last && it->second;
        if (keep) {
            ++it;
            continue;
        }
        if (auto* cell = it->second.Get(); cell && _give) _give(cell);
        it = _cells.erase(it);
    }
    for (int i = first; i <= last; ++i) {
        RectTransform* cell = CellFor(i);
        bool fresh = cell == nullptr;
        if (fresh) {
            cell = _get ? _get(i) : nullptr;
            // An item the source has no cell for stays unrecorded, so the next Sync asks again.
            if (!cell) continue;
            _cells[i] = Ref<RectTransform>(cell);
        }
        Place(cell, i);
        if ((fresh || refillAll) && _fill) _fill(cell, i);
    }
}

}  // namespace engine
