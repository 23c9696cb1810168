/*
 * Flies a sprite along a precomputed curve, lets it rest, then calls the completion. Path samples
 * the curve once when PlayAnimation starts, and on each tween update PointAt turns the progress
 * into a position by distance along those samples.
 */
#include "game/shell/effects/UIGlitterOneAnimation.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Game {

namespace {

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the curve between them.
engine::Vector3 CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

std::vector<engine::Vector3> UIGlitterOneAnimation::Path(engine::Vector3 startPoint, engine::Vector3 endPoint) {
    // The lift grows with the distance: from (0, 0, 0) to (100, 0, 0) the middle is (50, 0, 10),
    // and the mirrored outer points are (-50, 0, -10) and (150, 0, -10).
    const float rise = (endPoint - startPoint).Magnitude() * RiseFraction;
    const engine::Vector3 middle = (startPoint + endPoint) * 0.5f + engine::Vector3(0, 0, rise);
    // The ends are mirrored to give the curve its outer control points.
    const engine::Vector3 points[] = {2.0f * startPoint - middle, startPoint, middle, endPoint,
                                      2.0f * endPoint - middle};
    std::vector<engine::Vector3> path{startPoint};
    // Counting i from 1 leaves out each segment's first point, already stored as the previous end,
    // so the path has 1 + 2 * 10 = 21 points with none doubled at the joint.
    for (int segment = 0; segment < 2; ++segment)
        for (int i = 1; i <= PathResolution; ++i)
            path.push_back(CatmullRom(points[segment], points[segment + 1], points[segment + 2], points[segment + 3],
                                      static_cast<float>(i) / PathResolution));
    return path;
}

engine::Vector3 UIGlitterOneAnimation::PointAt(const std::vector<engine::Vector3>& path, float t) {
    if (path.empty()) return {};
    float total = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) total += (path[i] - path[i - 1]).Magnitude();
    // Start and end at the same place give a path of no length, which has no direction to walk
    // along.
    if (total <= 0.0f) return path.front();
    float remaining = std::clamp(t, 0.0f, 1.0f) * total;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = (path[i] - path[i - 1]).Magnitude();
        // For points at 0, 10 and 30 and t = 0.5, 15 remain; the first piece uses 10, and 5 of the
        // next 20 gives position 15. The length check avoids dividing by zero where two samples
        // coincide.
        if (remaining <= length && length > 0.0f) return path[i - 1] + (path[i] - path[i - 1]) * (remaining / length);
        remaining -= length;
    }
    // Rounding can leave a tiny remainder after the last piece, which then counts as the end.
    return path.back();
}

void UIGlitterOneAnimation::PlayAnimation(engine::Vector3 startPoint, engine::Vector3 endPoint,
                                          std::function<void()> onComplete) {
    _animationSequence.Kill();
    auto* transform = GetTransform();
    if (!transform) return;
    transform->SetPosition(startPoint);
    // Shared so that copies of the tween's callback use one point list instead of copying it.
    auto path = std::make_shared<const std::vector<engine::Vector3>>(Path(startPoint, endPoint));
    engine::Ref<engine::Transform> handle(transform);
    auto sequence = engine::Tweens::CreateSequence();
    sequence.SetLink(GetGameObject());
    sequence.Append(engine::Tweens::FromTo<float>(
        [handle, path](float t) {
            if (handle) handle->SetPosition(PointAt(*path, t));
        },
        0.0f, 1.0f, PathDuration));
    // Part of the sequence, so the completion waits for the rest as well as the flight.
    sequence.AppendInterval(RestDuration);
    sequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    _animationSequence = sequence;
}

void UIGlitterOneAnimation::OnDestroy() { _animationSequence.Kill(); }

}  // namespace Game
