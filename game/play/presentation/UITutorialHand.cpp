/*
 * Loops the tutorial hand between two points with one tween sequence; Setup stores the points and
 * starts it, and StopAnimation ends it.
 */
#include "game/play/presentation/UITutorialHand.h"

#include "engine/tween/Tweens.h"

namespace Game {

void UITutorialHand::Setup(engine::Vector2 startPosition, engine::Vector2 endPosition) {
    _startPosition = startPosition;
    _endPosition = endPosition;
    PlayAnimation();
}

void UITutorialHand::PlayAnimation() {
    // Without this a second call could leave two endless sequences moving the same hand.
    _tween.Kill();
    if (auto* hand = _hand.Get()) hand->SetAnchoredPosition(_startPosition);
    _animatorEnabled = true;
    engine::Ref<engine::RectTransform> hand = _hand;
    engine::Ref<UITutorialHand> self(this);
    engine::Vector2 start = _startPosition, end = _endPosition;
    auto move = engine::Tweens::FromTo<engine::Vector2>(
        [hand](engine::Vector2 v) {
            if (auto* h = hand.Get()) h->SetAnchoredPosition(v);
        },
        start, end, MoveSec);
    _tween = engine::Tweens::CreateSequence();
    // Runs at the start of each loop, so the hand jumps back to the start instead of travelling
    // there.
    _tween.AppendCallback([self, hand, start] {
        if (auto* h = hand.Get()) h->SetAnchoredPosition(start);
        if (auto* s = self.Get()) s->_animatorState = "TutorialDrag";
    });
    _tween.AppendInterval(StillBeforeSec);
    _tween.Append(move);
    _tween.AppendInterval(StillAfterSec);
    _tween.SetLoops(-1, engine::LoopType::Restart);
}

void UITutorialHand::StopAnimation() {
    // The hand stays where it stopped until PlayAnimation places it again.
    _tween.Kill();
    _animatorState = "Idle";
    _animatorEnabled = false;
}

}  // namespace Game
