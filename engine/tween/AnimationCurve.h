#pragma once

#include <vector>

namespace engine {

// One point of a curve with the slopes on its two sides.
struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;
};

enum class TangentMode {
    Linear,  // straight lines between keys
    Smooth,  // each inner key's slope points from its left neighbour to its right one; flat ends
};

// A keyframed curve, evaluated by cubic Hermite segments between keys. Before the first key it
// holds the first value, after the last key the last one.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Keys through (time, value) points with tangents computed by `mode`.
    struct Point {
        float Time;
        float Value;
    };
    static AnimationCurve FromPoints(const std::vector<Point>& points, TangentMode mode = TangentMode::Smooth);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // Keeps the keys ordered by time; a key at an existing time replaces it.
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }

    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
