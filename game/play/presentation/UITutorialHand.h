#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"

namespace Game {

// The tutorial's hand: from the start point to the end point and back, without end, in a 3.2 s
// cycle (1 s still, 1 s of motion, 1.2 s still). The animator is reduced to the state it plays
// ("TutorialDrag" while dragging, "Idle" at rest) and whether it runs.
class UITutorialHand : public engine::Component {
public:
    static constexpr double StillBeforeSec = 1.0;
    static constexpr double MoveSec = 1.0;
    static constexpr double StillAfterSec = 1.2;

    void SetHand(engine::RectTransform* hand) { _hand = engine::Ref<engine::RectTransform>(hand); }
    void Setup(engine::Vector2 startPosition, engine::Vector2 endPosition);
    void PlayAnimation();
    void StopAnimation();
    void Hide() { StopAnimation(); }

    engine::Vector2 StartPosition() const { return _startPosition; }
    engine::Vector2 EndPosition() const { return _endPosition; }
    const std::string& AnimatorState() const { return _animatorState; }
    bool AnimatorEnabled() const { return _animatorEnabled; }
    bool IsPlaying() const { return _tween.IsActive(); }

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    engine::Vector2 _startPosition{};
    engine::Vector2 _endPosition{};
    std::string _animatorState = "Idle";
    bool _animatorEnabled = false;
    engine::Ref<engine::RectTransform> _hand;
    engine::Sequence _tween;
};

}  // namespace Game
