#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/events/Event.h"

namespace Game {

// The piece-shape carousel: a horizontal scroll that raises OnStop once a flick has slowed below
// MagneticVelocityThreshold, and glides an item to its centre in 0.3 s.
class UIPieceShapeScroll : public engine::Component {
public:
    ENGINE_CLONEABLE(UIPieceShapeScroll)

    static constexpr float MagneticVelocityThreshold = 400;
    static constexpr float ScrollDuration = 0.3f;

    void Bind(engine::Carousel* carousel);
    engine::Carousel* Carousel() const { return _scrollRect.Get(); }
    void ScrollToTargetObject(engine::GameObject* target);
    bool IsScrollingToTarget() const;
    bool IsScrollingFreeByHand() const;
    engine::Event<>& OnStop() { return _onStop; }

private:
    engine::Ref<engine::Carousel> _scrollRect;
    engine::Event<> _onStop;
};

}  // namespace Game
