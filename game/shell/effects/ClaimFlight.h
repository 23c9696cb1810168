#pragma once

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/shell/controls/UIObjectPool.h"

namespace engine {
class AudioSource;
}

namespace Game {

class UIGemOneAnimation;

// The flight shared by the claim effects (gems, stars, the header's gems): up to 30 pooled
// sprites fly from a start to an end point, each carrying a share of the amount, and the claim
// ends when the last one lands. One claim at a time. The effect component owns one and hands it
// its own object, on which the coin loop plays.
class ClaimFlight {
public:
    static constexpr int MaxEffectNum = 30;
    static constexpr float DelayMin = 0.3f;
    static constexpr float DelayMax = 0.8f;
    static constexpr float LoopStartDelay = 0.4f;
    static constexpr float LoopFadeDuration = 0.3f;
    static constexpr int PoolCapacity = 10;
    static constexpr int PoolMaxSize = 10000;

    struct Options {
        bool Spread = true;       // each sprite bursts away from the start before its wait
        bool StartSounds = true;  // the coin once, the coin loop from 0.4 s
    };

    ClaimFlight(engine::Component* owner, Options options);
    ClaimFlight(const ClaimFlight&) = delete;
    ClaimFlight& operator=(const ClaimFlight&) = delete;

    // From the owner's Awake: the loop's source goes on the owner's object.
    void Awake();
    void Setup(UIGemOneAnimation* templateSprite);
    // False (nothing started, a warning logged) while a claim plays; false without a word for an
    // amount of 0 or less.
    bool Play(int amount, int effectNum, engine::Vector3 startPoint, engine::Vector3 endPoint,
              std::function<void(int)> onSucked);
    bool IsPlaying() const { return _bPlaying; }
    void ForceComplete();
    // From the owner's OnDestroy.
    void Dispose();

    // Each sprite's share: equal parts, the remainder on the last.
    static std::vector<int> Shares(int amount, int effectNum);

    void SetRandom(std::function<float()> random) { _random = std::move(random); }
    void SetLoopMute(bool mute);
    engine::AudioSource* LoopSource() const;
    int ActiveSpriteCount() const { return static_cast<int>(_playing.size()); }
    const UIObjectPool* Pool() const { return _pool.get(); }

private:
    struct Claim;
    static engine::Task<void> StartLoopLater(engine::Ref<engine::Component> owner, ClaimFlight* flight,
                                             engine::CancellationToken token);
    void OnSpriteLanded(const std::shared_ptr<Claim>& claim, engine::GameObject* sprite, int share);
    void EndClaim();
    void StartLoop();
    void FadeLoop();
    float Random01();

    engine::Component* _owner;
    Options _options;
    std::unique_ptr<UIObjectPool> _pool;
    std::vector<engine::Ref<UIGemOneAnimation>> _playing;
    bool _bPlaying = false;
    std::shared_ptr<Claim> _claim;
    engine::CancellationTokenSource _claimLifetime;
    engine::Ref<engine::AudioSource> _loopSource;
    engine::Tween _loopFade;
    std::function<float()> _random;
    std::mt19937 _generator;
};

}  // namespace Game
