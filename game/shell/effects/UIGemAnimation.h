#pragma once

#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/shell/effects/ClaimFlight.h"

namespace Game {

class UIGemOneAnimation;

// The gem claim: up to 30 gem sprites fly from where a reward appeared to a gem counter, and the
// caller's callback hears each sprite's share as it lands. The gems are the caller's to credit
// and save before it asks for the effect: the effect only draws them.
//
// One claim at a time. A claim asked for while one plays is refused with a warning, and the
// caller shows its count at once instead. The coin loop plays on this object's own source, so a
// music loop that was playing goes on, and it ends with the claim that started it.
class UIGemAnimation : public SceneSingleton<UIGemAnimation> {
public:
    static constexpr int MaxEffectNum = ClaimFlight::MaxEffectNum;
    static constexpr float DelayMin = ClaimFlight::DelayMin;
    static constexpr float DelayMax = ClaimFlight::DelayMax;
    static constexpr float LoopStartDelay = ClaimFlight::LoopStartDelay;
    static constexpr float LoopFadeDuration = ClaimFlight::LoopFadeDuration;

    // The template sprite placed in the scene; copies are made under its parent.
    void Setup(UIGemOneAnimation* templateSprite) { _flight.Setup(templateSprite); }

    // False (nothing started, a warning logged) while a claim plays; false without a word for an
    // amount of 0 or less. Positions are world positions.
    bool PlayClaimAnimation(int claimGem, int effectNum, engine::Vector3 startPoint, engine::Vector3 endPoint,
                            std::function<void(int)> onSucked) {
        return _flight.Play(claimGem, effectNum, startPoint, endPoint, std::move(onSucked));
    }
    bool IsPlaying() const { return _flight.IsPlaying(); }
    // Lands every sprite now; their shares still reach the callback.
    void ForceCompleteClaimAnimation() { _flight.ForceComplete(); }

    // Each sprite's share: equal parts, the remainder on the last.
    static std::vector<int> Shares(int claimGem, int effectNum) { return ClaimFlight::Shares(claimGem, effectNum); }

    // Uniform in [0, 1): the sprites' delays and bursts. Default: a generator seeded at creation.
    void SetRandom(std::function<float()> random) { _flight.SetRandom(std::move(random)); }
    // The coin loop's source follows the sound switch.
    void SetLoopMute(bool mute) { _flight.SetLoopMute(mute); }
    engine::AudioSource* LoopSource() const { return _flight.LoopSource(); }
    int ActiveSpriteCount() const { return _flight.ActiveSpriteCount(); }
    const UIObjectPool* Pool() const { return _flight.Pool(); }

protected:
    void Awake() override { _flight.Awake(); }
    void OnDestroy() override { _flight.Dispose(); }

private:
    ClaimFlight _flight{this, {}};
};

}  // namespace Game
