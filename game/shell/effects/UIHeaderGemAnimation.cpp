/*
 * Starts gem flights from a canvas point to a stored target, leaving the flight itself to its
 * ClaimFlight member; Setup has to supply the target first.
 */
#include "game/shell/effects/UIHeaderGemAnimation.h"

#include "engine/core/Transform.h"
#include "game/foundation/core/Logging.h"
#include "game/shell/effects/UIGemOneAnimation.h"

namespace Game {

void UIHeaderGemAnimation::Setup(UIGemOneAnimation* templateSprite, engine::Transform* effectTarget) {
    _flight.Setup(templateSprite);
    _effectTarget = engine::Ref<engine::Transform>(effectTarget);
}

bool UIHeaderGemAnimation::PlayClaimAnimation(int claimGem, int effectNum, engine::Vector2 startPoint) {
    auto* target = _effectTarget.Get();
    if (!target) {
        Logging::Warning("UIHeaderGemAnimation has no gem counter to fly to.");
        return false;
    }
    // The target's position is read for each claim, so a counter that has moved since Setup is
    // still found.
    return _flight.Play(claimGem, effectNum, engine::Vector3(startPoint.x, startPoint.y, 0.0f), target->Position(),
                        nullptr);
}

}  // namespace Game
