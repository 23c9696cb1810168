#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "game/shell/effects/ClaimFlight.h"

namespace engine {
class Transform;
}

namespace Game {

class UIGemOneAnimation;

// A header's own gem claim: gems burst from a point and fly to the header's gem counter (its
// effect target). It carries no shares and no callback, and starts no sound; it only ends a coin
// loop that plays when its last gem lands. One claim at a time, as the gem claim.
class UIHeaderGemAnimation : public engine::Component {
public:
    // The template sprite (copies are made under its parent) and the counter the gems fly to.
    void Setup(UIGemOneAnimation* templateSprite, engine::Transform* effectTarget);

    // The start is a position on the canvas plane (its depth is 0). False (a warning logged)
    // while a claim plays; false without a word for 0 gems or fewer or without a target.
    bool PlayClaimAnimation(int claimGem, int effectNum, engine::Vector2 startPoint);
    bool IsPlaying() const { return _flight.IsPlaying(); }

    void SetRandom(std::function<float()> random) { _flight.SetRandom(std::move(random)); }
    engine::AudioSource* LoopSource() const { return _flight.LoopSource(); }
    int ActiveSpriteCount() const { return _flight.ActiveSpriteCount(); }
    const UIObjectPool* Pool() const { return _flight.Pool(); }

protected:
    void Awake() override { _flight.Awake(); }
    void OnDestroy() override { _flight.Dispose(); }

private:
    engine::Ref<engine::Transform> _effectTarget;
    ClaimFlight _flight{this, {.Spread = true, .StartSounds = false}};
};

}  // namespace Game
