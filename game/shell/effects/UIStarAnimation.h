#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/shell/effects/ClaimFlight.h"

namespace Game {

class UIStarOneAnimation;

// The star claim: the gem claim's flight and sounds with stars, which fly straight from the
// start without the gems' burst. The caller credits the stars; the effect only draws them.
class UIStarAnimation : public SceneSingleton<UIStarAnimation> {
public:
    void Setup(UIStarOneAnimation* templateSprite);

    // False (a warning logged) while a claim plays; false without a word for 0 stars or fewer.
    bool PlayClaimAnimation(int claimStar, int effectNum, engine::Vector3 startPoint, engine::Vector3 endPoint,
                            std::function<void(int)> onSucked) {
        return _flight.Play(claimStar, effectNum, startPoint, endPoint, std::move(onSucked));
    }
    bool IsPlaying() const { return _flight.IsPlaying(); }
    void ForceCompleteClaimAnimation() { _flight.ForceComplete(); }

    void SetRandom(std::function<float()> random) { _flight.SetRandom(std::move(random)); }
    engine::AudioSource* LoopSource() const { return _flight.LoopSource(); }
    int ActiveSpriteCount() const { return _flight.ActiveSpriteCount(); }
    const UIObjectPool* Pool() const { return _flight.Pool(); }

protected:
    void Awake() override { _flight.Awake(); }
    void OnDestroy() override { _flight.Dispose(); }

private:
    ClaimFlight _flight{this, {.Spread = false, .StartSounds = true}};
};

}  // namespace Game
