/*
 * Dims the screen around a target and swallows taps while it does so. StartHighlightAsync turns
 * blocking on at once, then the Run coroutine waits out the delay and calls Place, which lays four
 * dark panels and a centre piece around the target using the numbers from Compute. After a
 * completed highlight the canvas group goes on blocking until StopHighlight; a cancelled delay
 * lifts the block through ClearBlock instead. Setup has to run first, since the other methods
 * reach the scene through the refs it stores and skip those that are empty.
 */
#include "game/shell/effects/UIHighlightLayer.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Game {

// Shifts centre-based corners to edge-based distances by adding half the canvas. Left, Bottom and
// Top count from the left and bottom edges, but Right counts inwards from the right edge. For a
// 1000 by 2000 canvas, corners (100, 200) and (300, 400) and margin 10, Left is 590, Bottom 1190,
// Right 190 and Top 1410.
UIHighlightLayer::Placement UIHighlightLayer::Compute(engine::Vector2 canvasSize, engine::Vector2 min,
                                                      engine::Vector2 max, engine::Vector2 margin) {
    const float w = canvasSize.x;
    const float h = canvasSize.y;
    Placement p;
    p.Left = w / 2 + min.x - margin.x;
    p.Bottom = h / 2 + min.y - margin.y;
    p.Right = w - (w / 2 + max.x + margin.x);
    p.Top = h / 2 + max.y + margin.y;
    p.CenterOffsetMin = {p.Left, p.Bottom};
    // Offsets from the top-right corner are negative when they point inwards, and Top has to be
    // turned into a distance from the top edge: in the example above this is (-190, -590), leaving
    // a hole 220 by 220.
    p.CenterOffsetMax = {-p.Right, -(h - p.Top)};
    p.LeftWidth = p.Left;
    p.RightWidth = p.Right;
    p.TopOffsetMin = {p.Left, p.Top};
    p.TopOffsetMax = {-p.Right, 0};
    p.BottomOffsetMin = {p.Left, 0};
    // Pulls the panel's upper edge down from the canvas top until it meets the hole's lower edge;
    // with h 2000 and Bottom 1190 that is -810.
    p.BottomOffsetMax = {-p.Right, -(h - p.Bottom)};
    return p;
}

void UIHighlightLayer::Setup(const Parts& parts) {
    _canvasRect = engine::Ref<engine::RectTransform>(parts.CanvasRect);
    _canvasGroup = engine::Ref<engine::CanvasGroup>(parts.CanvasGroup);
    _handRootRect = engine::Ref<engine::RectTransform>(parts.HandRoot);
    _delayTouchGuardPanel = engine::Ref<engine::GameObject>(parts.DelayTouchGuardPanel);
    _blackLayerGroup = engine::Ref<engine::CanvasGroup>(parts.BlackLayerGroup);
    _left = engine::Ref<engine::RectTransform>(parts.Left);
    _right = engine::Ref<engine::RectTransform>(parts.Right);
    _top = engine::Ref<engine::RectTransform>(parts.Top);
    _bottom = engine::Ref<engine::RectTransform>(parts.Bottom);
    _center = engine::Ref<engine::RectTransform>(parts.Center);
    // Must follow the assignments above, because it works through those refs. It leaves the guard
    // and the hand alone, so they are hidden separately below.
    StopHighlight();
    if (auto* guard = _delayTouchGuardPanel.Get()) guard->SetActive(false);
    if (auto* hand = _handRootRect.Get()) hand->GetGameObject()->SetActive(false);
}

engine::Task<void> UIHighlightLayer::StartHighlightAsync(engine::RectTransform* targetRect, bool withPointing,
                                                         float delay, engine::Vector2 margin,
                                                         engine::CancellationToken ct) {
    // Kept in a field because Place needs it only after the delay.
    _margin = margin;
    if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
    if (auto* guard = _delayTouchGuardPanel.Get()) guard->SetActive(true);
    return Run(engine::Ref<UIHighlightLayer>(this), engine::Ref<engine::RectTransform>(targetRect), withPointing, delay,
               ct);
}

// Static, with refs in place of raw pointers, because the layer or the target may be destroyed
// during the wait.
engine::Task<void> UIHighlightLayer::Run(engine::Ref<UIHighlightLayer> self, engine::Ref<engine::RectTransform> target,
                                         bool withPointing, float delay, engine::CancellationToken ct) {
    // Ends the wait when the caller cancels or when the layer is destroyed, whichever comes first.
    auto lifetime = engine::CancellationTokenSource::CreateLinkedTokenSource(ct, self->GetCancellationTokenOnDestroy());
    bool cancelled = false;
    try {
        co_await engine::Delay(delay, engine::DelayType::DeltaTime, lifetime.Token());
    } catch (const engine::OperationCanceledException&) {
        cancelled = true;
    }
    // Cancellation is only noted in the catch block, so that both outcomes pass through this
    // disposal before the exception is thrown again.
    lifetime.Dispose();
    if (cancelled) {
        // A block nobody lifts would leave the whole screen dead to taps.
        if (auto* layer = self.Get()) layer->ClearBlock();
        throw engine::OperationCanceledException();
    }
    // Looked up again after the wait; a layer that has gone is reported to the caller as a
    // cancellation.
    auto* layer = self.Get();
    if (!layer) throw engine::OperationCanceledException();
    if (auto* guard = layer->_delayTouchGuardPanel.Get()) guard->SetActive(false);
    if (auto* group = layer->_canvasGroup.Get()) group->SetAlpha(1);
    layer->Place(target.Get(), withPointing);
}

// Without a live target or canvas the panels keep their former rects, yet the black layer is still
// shown.
void UIHighlightLayer::Place(engine::RectTransform* target, bool withPointing) {
    auto* canvas = _canvasRect.Get();
    if (target && canvas) {
        auto corners = target->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
        // Two opposite corners are enough to give the minimum and maximum. They are converted to
        // canvas space so that they share units with the canvas size.
        engine::Vector3 bl = canvas->InverseTransformPoint(corners[0]);
        engine::Vector3 tr = canvas->InverseTransformPoint(corners[2]);
        auto p = Compute(canvas->Size(), {bl.x, bl.y}, {tr.x, tr.y}, _margin);
        if (auto* c = _center.Get()) {
            c->SetOffsetMin(p.CenterOffsetMin);
            c->SetOffsetMax(p.CenterOffsetMax);
        }
        // The side panels hang on their own edge, so only the width changes and the height is
        // kept.
        if (auto* l = _left.Get()) l->SetSizeDelta({p.LeftWidth, l->SizeDelta().y});
        if (auto* r = _right.Get()) r->SetSizeDelta({p.RightWidth, r->SizeDelta().y});
        if (auto* t = _top.Get()) {
            t->SetOffsetMin(p.TopOffsetMin);
            t->SetOffsetMax(p.TopOffsetMax);
        }
        if (auto* b = _bottom.Get()) {
            b->SetOffsetMin(p.BottomOffsetMin);
            b->SetOffsetMax(p.BottomOffsetMax);
        }
    }
    if (auto* black = _blackLayerGroup.Get()) {
        black->GetGameObject()->SetActive(true);
        // StopHighlight zeroed it; without this a second highlight would not darken.
        black->SetAlpha(1);
    }
    if (auto* hand = _handRootRect.Get()) {
        // Also hides a hand left over from an earlier highlight when this one does not point.
        hand->GetGameObject()->SetActive(withPointing);
        if (withPointing && target) {
            auto corners = target->GetWorldCorners();
            // Midpoint of the target's top edge: corners (100, 400) and (300, 400) put the hand at
            // (200, 400).
            hand->SetPosition((corners[1] + corners[2]) * 0.5f);
        }
    }
}

// Undoes what StartHighlightAsync switched on, without touching the alpha, which Run raises only
// after the delay.
void UIHighlightLayer::ClearBlock() {
    if (auto* guard = _delayTouchGuardPanel.Get()) guard->SetActive(false);
    if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(false);
}

void UIHighlightLayer::StopHighlight() {
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
    }
    if (auto* black = _blackLayerGroup.Get()) {
        black->SetAlpha(0);
        black->GetGameObject()->SetActive(false);
    }
}

bool UIHighlightLayer::IsBlocking() const {
    auto* group = _canvasGroup.Get();
    return group && group->BlocksRaycasts();
}

}  // namespace Game
