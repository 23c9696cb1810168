#pragma once

#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace Game {

// One glitter: it arcs from the start to the end point along a smooth curve raised towards the
// viewer in the middle, rests there a moment, then reports. Its timeline runs in game time and
// dies with the sprite.
class UIGlitterOneAnimation : public engine::Component {
public:
    static constexpr float PathDuration = 0.5f;
    static constexpr float RestDuration = 0.5f;
    static constexpr int PathResolution = 10;  // points per curve segment
    static constexpr float RiseFraction = 0.1f;

    UIGlitterOneAnimation() = default;
    UIGlitterOneAnimation(const UIGlitterOneAnimation& other) : engine::Component(other) {}
    ENGINE_CLONEABLE(UIGlitterOneAnimation)

    void PlayAnimation(engine::Vector3 startPoint, engine::Vector3 endPoint, std::function<void()> onComplete);
    bool IsAnimating() const { return _animationSequence.IsActive(); }

    // The flight's points: a Catmull-Rom curve through the start, the raised midpoint and the
    // end, sampled PathResolution times a segment (start and end included).
    static std::vector<engine::Vector3> Path(engine::Vector3 startPoint, engine::Vector3 endPoint);
    // The point a fraction t of the way along the path by length.
    static engine::Vector3 PointAt(const std::vector<engine::Vector3>& path, float t);

protected:
    void OnDestroy() override;

private:
    engine::Sequence _animationSequence;
};

}  // namespace Game
