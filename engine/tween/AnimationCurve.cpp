/*
 * Turns keys or plain points into a time-ordered list and reads values from it by binary search.
 * The constructor sorts and AddKey inserts in place, because Evaluate relies on that order.
 * FromPoints derives the tangents, and both two-point factories go through it.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so two inner keys at one time keep their given order and form a step: just before
    // that time the curve nears the first, from it on it follows the second.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

AnimationCurve AnimationCurve::FromPoints(const std::vector<Point>& points, TangentMode mode) {
    std::vector<Point> sorted = points;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Point& a, const Point& b) { return a.Time < b.Time; });
    std::vector<Keyframe> keys;
    const std::size_t n = sorted.size();
    auto slope = [&](std::size_t a, std::size_t b) {
        float dt = sorted[b].Time - sorted[a].Time;
        // Points at the same time give a flat slope instead of a division by zero.
        return dt > 0 ? (sorted[b].Value - sorted[a].Value) / dt : 0.0f;
    };
    for (std::size_t i = 0; i < n; ++i) {
        Keyframe key{sorted[i].Time, sorted[i].Value, 0, 0};
        if (mode == TangentMode::Linear) {
            if (i > 0) key.InTangent = slope(i - 1, i);
            if (i + 1 < n) key.OutTangent = slope(i, i + 1);
        } else if (i > 0 && i + 1 < n) {
            // For points (0, 0), (1, 1) and (2, 4) the middle slope is (4 - 0) / 2 = 2.
            key.InTangent = key.OutTangent = slope(i - 1, i + 1);
        }
        keys.push_back(key);
    }
    return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return FromPoints({{timeStart, valueStart}, {timeEnd, valueEnd}}, TangentMode::Linear);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Both end tangents stay 0, so a quarter of the way through the value has covered 3/16 - 1/32,
    // about 0.156, of its range.
    return FromPoints({{timeStart, valueStart}, {timeEnd, valueEnd}}, TangentMode::Smooth);
}

void AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key.Time,
                               [](const Keyframe& k, float time) { return k.Time < time; });
    if (at != _keys.end() && at->Time == key.Time)
        *at = key;
    else
        _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().Time) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.Time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    double span = static_cast<double>(b.Time) - a.Time;
    if (span <= 0) return b.Value;
    double s = (time - a.Time) / span;
    double s2 = s * s;
    double s3 = s2 * s;
    double h00 = 2 * s3 - 3 * s2 + 1;
    double h10 = s3 - 2 * s2 + s;
    double h01 = -2 * s3 + 3 * s2;
    double h11 = s3 - s2;
    // Tangents are slopes per unit of time, so they are multiplied by the span to fit s, which
    // runs from 0 to 1.
    return static_cast<float>(h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent);
}

}  // namespace engine
