#pragma once

#include <vector>

#include "engine/tween/Ease.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// A horizontal scroll view of items that come to rest in the middle: the content's active
// children are laid out left to right with room for the first and the last to reach the centre.
// After a drag the content runs on with inertia; once it is slower than StopVelocityThreshold the
// carousel raises OnStop once (the owner usually scrolls to the nearest item then). ScrollToItem
// glides an item to the centre.
class Carousel : public ScrollRect {
public:
    ENGINE_CLONEABLE(Carousel)

    Carousel();

    float StopVelocityThreshold() const { return _stopVelocityThreshold; }
    void SetStopVelocityThreshold(float value) { _stopVelocityThreshold = value; }

    // The content's active children, left to right: `itemWidth` apart plus `spacing`.
    void LayoutItems(float itemWidth, float spacing);
    std::vector<RectTransform*> Items() const;
    // The item's horizontal distance from the centre of the view, in the view's units (>= 0).
    float OffsetFromCentre(const RectTransform* item) const;
    // The item nearest the centre (the first among equals), or nullptr.
    RectTransform* NearestItem() const;

    void ScrollToItem(const RectTransform* item, float duration = 0.3f, Ease ease = Ease::OutCubic);
    void StopScrollToItem();
    bool IsScrollingToTarget() const { return _target.Active; }
    bool IsScrollingFreeByHand() const { return _scrollingFreeByHand; }
    bool IsWaitingStopNaturally() const { return _waitingStopNaturally; }

    Event<>& OnStop() { return _onStop; }
    Event<>& OnDragBegan() { return _onDragBegan; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void LateUpdate() override;

private:
    float SignedOffset(const RectTransform* item) const;

    struct TargetScroll {
        bool Active = false;
        float StartX = 0;
        float EndX = 0;
        float Elapsed = 0;
        float Duration = 0.3f;
        Ease Curve = Ease::OutCubic;
    };
    float _stopVelocityThreshold = 400;
    bool _waitingStopNaturally = false;
    bool _scrollingFreeByHand = false;
    TargetScroll _target;
    Event<> _onStop;
    Event<> _onDragBegan;
};

}  // namespace engine
