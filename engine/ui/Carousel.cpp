/*
 * Lays items out in a row, measures how far each is from the middle of the viewport, and moves the
 * content either by an eased glide or by the inherited drag and inertia. The glide and the wait
 * for inertia to end exclude each other: starting a glide cancels the wait, and beginning a drag
 * cancels both. LateUpdate advances the glide, runs the base scroll step, and then checks whether
 * the movement after a drag has slowed enough to raise the stop event.
 */
#include "engine/ui/Carousel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

Carousel::Carousel() {
    SetHorizontal(true);
    SetVertical(false);
    SetMovementType(MovementType::Clamped);
}

std::vector<RectTransform*> Carousel::Items() const {
    std::vector<RectTransform*> items;
    RectTransform* content = Content();
    if (!content) return items;
    for (int i = 0; i < content->ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(content->GetChild(i));
        if (child && child->GetGameObject()->ActiveSelf()) items.push_back(child);
    }
    return items;
}

// Side padding lets the end items reach the middle under clamped scrolling. With a 500 wide view,
// 300 wide items, spacing 20 and three items, padding is 100, the content is 1140 wide and the
// centres lie at 250, 570 and 890. Items wider than the view get no padding.
void Carousel::LayoutItems(float itemWidth, float spacing) {
    RectTransform* content = Content();
    RectTransform* view = Viewport();
    if (!content || !view) return;
    const auto items = Items();
    const float viewWidth = view->Rect().width;
    const float padding = std::max(0.0f, (viewWidth - itemWidth) * 0.5f);
    const float step = itemWidth + spacing;
    const float width =
        items.empty() ? viewWidth : padding * 2 + itemWidth + step * static_cast<float>(items.size() - 1);
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({width, 0});
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->SetAnchors({0, 0.5f}, {0, 0.5f});
        items[i]->SetPivot({0.5f, 0.5f});
        items[i]->SetAnchoredPosition({padding + itemWidth * 0.5f + step * static_cast<float>(i), 0});
    }
}

// Positive when the item lies right of the centre. World distances are divided by the view's world
// scale: 200 world units in a 500 unit view that spans 1000 give 100.
float Carousel::SignedOffset(const RectTransform* item) const {
    RectTransform* view = Viewport();
    if (!item || !view) return 0;
    const Rect viewWorld = view->WorldRect();
    const Rect itemWorld = item->WorldRect();
    const float scale = view->Rect().width > 0 ? viewWorld.width / view->Rect().width : 1;
    const float itemCentre = itemWorld.x + itemWorld.width * 0.5f;
    const float viewCentre = viewWorld.x + viewWorld.width * 0.5f;
    return (itemCentre - viewCentre) / (scale > 0 ? scale : 1);
}

float Carousel::OffsetFromCentre(const RectTransform* item) const { return std::fabs(SignedOffset(item)); }

RectTransform* Carousel::NearestItem() const {
    RectTransform* nearest = nullptr;
    float best = 0;
    for (auto* item : Items()) {
        const float offset = OffsetFromCentre(item);
        if (!nearest || offset < best) {
            nearest = item;
            best = offset;
        }
    }
    return nearest;
}

void Carousel::ScrollToItem(const RectTransform* item, float duration, Ease ease) {
    RectTransform* content = Content();
    // Cleared before the null check, so even a call without an item cancels a pending stop event
    // and any running glide.
    _waitingStopNaturally = false;
    StopScrollToItem();
    if (!item || !content) return;
    StopMovement();
    _target.Active = true;
    _target.StartX = content->AnchoredPosition().x;
    // Content moves against the offset: an item 320 to the right of the centre needs the content
    // to go 320 to the left.
    _target.EndX = _target.StartX - SignedOffset(item);
    _target.Elapsed = 0;
    _target.Duration = duration;
    _target.Curve = ease;
    if (duration <= 0) {
        content->SetAnchoredPosition({_target.EndX, content->AnchoredPosition().y});
        _target.Active = false;
    }
}

void Carousel::StopScrollToItem() { _target.Active = false; }

void Carousel::OnBeginDrag(PointerEventData& data) {
    StopScrollToItem();
    _scrollingFreeByHand = true;
    _waitingStopNaturally = false;
    ScrollRect::OnBeginDrag(data);
    _onDragBegan.Invoke();
}

void Carousel::OnEndDrag(PointerEventData& data) {
    // The wait is armed only after the base class has handled the release.
    ScrollRect::OnEndDrag(data);
    _waitingStopNaturally = true;
    _scrollingFreeByHand = false;
}

void Carousel::LateUpdate() {
    if (_target.Active) {
        // Inertia is stopped on each frame of the glide so that it does not pull against the eased
        // position.
        StopMovement();
        RectTransform* content = Content();
        if (!content) {
            _target.Active = false;
        } else {
            _target.Elapsed += Time::UnscaledDeltaTime();
            // Using exactly 1 at the end lands on EndX whatever the curve returns, and means the
            // division is reached only with a positive duration.
            const float t = _target.Elapsed >= _target.Duration
                                ? 1.0f
                                : static_cast<float>(EvaluateEase(_target.Curve, _target.Elapsed / _target.Duration));
            content->SetAnchoredPosition(
                {_target.StartX + (_target.EndX - _target.StartX) * t, content->AnchoredPosition().y});
            if (_target.Elapsed >= _target.Duration) _target.Active = false;
        }
    }
    ScrollRect::LateUpdate();
    // Tested after the base step, so it sees this frame's velocity. The flag drops before the
    // event is raised, so a listener already finds the wait over.
    if (_waitingStopNaturally && std::fabs(Velocity().x) < _stopVelocityThreshold) {
        _waitingStopNaturally = false;
        _onStop.Invoke();
    }
}

}  // namespace engine
