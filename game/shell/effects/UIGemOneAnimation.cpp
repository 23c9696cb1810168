/*
 * Moves one sprite through a tween sequence made of an optional burst, a wait and a flight, then
 * calls the caller's completion. PlayAnimation replaces any sequence in progress, and
 * ForceCompleteAnimation jumps the current one to its end.
 */
#include "game/shell/effects/UIGemOneAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Game {

float UIGemOneAnimation::Random01() {
    if (_random) return _random();
    // With no source set, every burst has the smallest radius and angle 0.
    return 0.0f;
}

void UIGemOneAnimation::PlayAnimation(engine::Vector3 startPoint, engine::Vector3 endPoint, float delay, bool bSpread,
                                      std::function<void()> onComplete) {
    // Two live sequences would both move the same transform.
    _animationSequence.Kill();
    auto* transform = GetTransform();
    if (!transform) return;
    transform->SetPosition(startPoint);
    auto sequence = engine::Tweens::CreateSequence();
    sequence.SetLink(GetGameObject());
    if (bSpread) {
        // The factors give a radius from 0.2 * 200 = 40 up to just under 0.3 * 200 = 60 pixels.
        const float r = (SpreadRadiusMin + (SpreadRadiusMax - SpreadRadiusMin) * Random01()) * PixelsPerWorldUnit;
        const float a = 2.0f * std::numbers::pi_v<float> * Random01();
        const engine::Vector3 spread = startPoint + engine::Vector3(r * std::cos(a), r * std::sin(a), r * std::sin(a));
        sequence.Append(engine::Tweens::Move(transform, spread, SpreadDuration).SetEase(engine::Ease::Linear));
    }
    // The wait follows the burst, so sprites launched together burst together and then leave for
    // the end point one by one.
    sequence.AppendInterval(delay);
    sequence.Append(engine::Tweens::Move(transform, endPoint, FlyDuration));
    sequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    _animationSequence = sequence;
}

void UIGemOneAnimation::ForceCompleteAnimation() {
    if (_animationSequence.IsActive()) _animationSequence.Complete();
}

void UIGemOneAnimation::OnDestroy() { _animationSequence.Kill(); }

}  // namespace Game
