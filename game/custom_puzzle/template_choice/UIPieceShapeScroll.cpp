/*
 * Puts a thin layer over a carousel, passing on its stop event and turning scroll requests into
 * timed glides. Once bound, calls do nothing or return false if the carousel has gone.
 */
#include "game/custom_puzzle/template_choice/UIPieceShapeScroll.h"

#include "engine/core/GameObject.h"

namespace Game {

// The carousel must not be null here. Its stop event is relayed through this component's own, so
// listeners need not know the carousel.
void UIPieceShapeScroll::Bind(engine::Carousel* carousel) {
    _scrollRect = engine::Ref<engine::Carousel>(carousel);
    carousel->SetStopVelocityThreshold(MagneticVelocityThreshold);
    auto self = engine::Ref<UIPieceShapeScroll>(this);
    carousel->OnStop().AddListener([self] {
        if (auto* scroll = self.Get()) scroll->_onStop.Invoke();
    });
}

void UIPieceShapeScroll::ScrollToTargetObject(engine::GameObject* target) {
    auto* carousel = _scrollRect.Get();
    if (!carousel || !target) return;
    carousel->ScrollToItem(dynamic_cast<engine::RectTransform*>(target->GetTransform()), ScrollDuration,
                           engine::Ease::OutCubic);
}

bool UIPieceShapeScroll::IsScrollingToTarget() const {
    auto* carousel = _scrollRect.Get();
    return carousel && carousel->IsScrollingToTarget();
}

bool UIPieceShapeScroll::IsScrollingFreeByHand() const {
    auto* carousel = _scrollRect.Get();
    return carousel && carousel->IsScrollingFreeByHand();
}

}  // namespace Game
