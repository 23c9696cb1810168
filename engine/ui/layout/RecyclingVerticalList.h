#pragma once

#include <functional>
#include <map>
#include <utility>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;
class ScrollRect;

// The arithmetic of a vertical list of equal cells, apart from any drawing. Offsets are how far
// the content is scrolled down from its top (0 = first item at the top of the viewport).
struct VerticalListMetrics {
    int ItemCount = 0;
    float CellHeight = 100;
    float Spacing = 0;
    float PaddingTop = 0;
    float PaddingBottom = 0;

    float ContentHeight() const;
    // From the content's top to the top of item `index`.
    float ItemTop(int index) const;
    float MaxOffset(float viewportHeight) const;
    float ClampOffset(float offset, float viewportHeight) const;
    // Item `index` at the top of the viewport, as far as the content allows.
    float OffsetForItemAtTop(int index, float viewportHeight) const;
    // Item `index`'s centre on the viewport's centre, as far as the content allows.
    float OffsetForItemCentered(int index, float viewportHeight) const;
    // The items at least partly inside the viewport: first and last, inclusive. first > last
    // when none is.
    std::pair<int, int> VisibleRange(float offset, float viewportHeight) const;
};

// A vertical list over a ScrollRect that keeps cells only for the items in view. Cells come from
// a cell source and go back to it when they scroll out; the data source fills a cell for an item.
// The content rect is anchored to the viewport's top and sized to the whole list.
class RecyclingVerticalList : public Component {
public:
    using GetCell = std::function<RectTransform*(int index)>;
    using ReturnCell = std::function<void(RectTransform* cell)>;
    using FillCell = std::function<void(RectTransform* cell, int index)>;

    ENGINE_CLONEABLE(RecyclingVerticalList)

    void SetScrollRect(ScrollRect* scroll);
    void SetCellSource(GetCell get, ReturnCell give);
    void SetDataSource(FillCell fill) { _fill = std::move(fill); }

    int TotalCount() const { return _metrics.ItemCount; }
    void SetTotalCount(int count) { _metrics.ItemCount = count < 0 ? 0 : count; }
    const VerticalListMetrics& Metrics() const { return _metrics; }
    void SetCellHeight(float height) { _metrics.CellHeight = height; }
    void SetSpacing(float spacing) { _metrics.Spacing = spacing; }
    void SetPadding(float top, float bottom) {
        _metrics.PaddingTop = top;
        _metrics.PaddingBottom = bottom;
    }

    // Returns every cell, scrolls so `startItem` is at the top, and fills the cells in view.
    void RefillCells(int startItem = 0);
    // Fills the cells in view again (the data changed, the count did not).
    void RefreshCells();
    // Scrolls at once so item `index` is centred (clamped to the list's ends).
    void ScrollToItem(int index);
    // Returns every cell to the source.
    void ClearCells();

    float ScrollOffset() const;
    float ViewportHeight() const;
    // The cell showing `index`, or nullptr when it is not in view.
    RectTransform* CellFor(int index) const;
    const std::map<int, Ref<RectTransform>>& Cells() const { return _cells; }

protected:
    void LateUpdate() override { Sync(false); }
    void OnDestroy() override { ClearCells(); }

private:
    void PrepareContent();
    void SetOffset(float offset);
    void Sync(bool refillAll);
    void Place(RectTransform* cell, int index);

    Ref<ScrollRect> _scroll;
    GetCell _get;
    ReturnCell _give;
    FillCell _fill;
    VerticalListMetrics _metrics;
    std::map<int, Ref<RectTransform>> _cells;
};

}  // namespace engine
