#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace Game {

// One flying sprite of a claim: an optional short burst away from the start, a wait, then the
// flight to the end point. Its timeline runs in game time and dies with the sprite.
class UIGemOneAnimation : public engine::Component {
public:
    static constexpr float SpreadDuration = 0.1f;
    static constexpr float FlyDuration = 0.5f;
    static constexpr float SpreadRadiusMin = 0.2f;
    static constexpr float SpreadRadiusMax = 0.3f;
    // The burst radius is given in world units of a camera canvas; ours are screen pixels.
    static constexpr float PixelsPerWorldUnit = 200.0f;

    UIGemOneAnimation() = default;
    UIGemOneAnimation(const UIGemOneAnimation& other) : engine::Component(other), _random(other._random) {}
    ENGINE_CLONEABLE(UIGemOneAnimation)

    // Uniform in [0, 1); the claim hands its own source to every sprite it takes.
    void SetRandom(std::function<float()> random) { _random = std::move(random); }

    void PlayAnimation(engine::Vector3 startPoint, engine::Vector3 endPoint, float delay, bool bSpread,
                       std::function<void()> onComplete);
    // Lands the sprite now (running its completion).
    void ForceCompleteAnimation();
    bool IsAnimating() const { return _animationSequence.IsActive(); }

protected:
    void OnDestroy() override;

private:
    float Random01();

    std::function<float()> _random;
    engine::Sequence _animationSequence;
};

}  // namespace Game
