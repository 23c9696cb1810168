#pragma once

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/shell/controls/UIObjectPool.h"

namespace engine {
class AudioSource;
}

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
    static constexpr int MaxEffectNum = 30;
    static constexpr float DelayMin = 0.3f;
    static constexpr float DelayMax = 0.8f;
    static constexpr float LoopStartDelay = 0.4f;
    static constexpr float LoopFadeDuration = 0.3f;
    static constexpr int PoolCapacity = 10;
    static constexpr int PoolMaxSize = 10000;

    // The template sprite placed in the scene; copies are made under its parent.
    void Setup(UIGemOneAnimation* templateSprite);

    // False (nothing started, a warning logged) while a claim plays; false without a word for an
    // amount of 0 or less. Positions are world positions.
    bool PlayClaimAnimation(int claimGem, int effectNum, engine::Vector3 startPoint, engine::Vector3 endPoint,
                            std::function<void(int)> onSucked);
    bool IsPlaying() const { return _bPlaying; }
    // Lands every sprite now; their shares still reach the callback.
    void ForceCompleteClaimAnimation();

    // Each sprite's share: equal parts, the remainder on the last.
    static std::vector<int> Shares(int claimGem, int effectNum);

    // Uniform in [0, 1): the sprites' delays and bursts. Default: a generator seeded at creation.
    void SetRandom(std::function<float()> random);
    // The coin loop's source follows the sound switch.
    void SetLoopMute(bool mute);
    engine::AudioSource* LoopSource() const;
    int ActiveSpriteCount() const { return static_cast<int>(_playingGemOneAnimationList.size()); }
    const UIObjectPool* Pool() const { return _effectPool.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Claim;
    static engine::Task<void> StartLoopLater(engine::Ref<UIGemAnimation> self, engine::CancellationToken token);
    void OnSpriteLanded(const std::shared_ptr<Claim>& claim, engine::GameObject* sprite, int share);
    void EndClaim();
    void StartLoop();
    void FadeLoop();
    float Random01();

    engine::Ref<UIGemOneAnimation> _uiGemOneAnimation;
    std::unique_ptr<UIObjectPool> _effectPool;
    std::vector<engine::Ref<UIGemOneAnimation>> _playingGemOneAnimationList;
    bool _bPlaying = false;
    std::shared_ptr<Claim> _claim;
    engine::CancellationTokenSource _claimLifetime;
    engine::Ref<engine::AudioSource> _loopSource;
    engine::Tween _loopFade;
    std::function<float()> _random;
    std::mt19937 _generator;
};

}  // namespace Game
