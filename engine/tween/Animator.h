#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {

// One named state of an Animator: a clip of `Length` seconds whose curves, read at the normalised
// time (0 at the start, 1 at the end), move the object from the pose it had when the animator
// woke. Empty curves leave their part of the pose alone.
struct AnimatorState {
    std::string Name;
    float Length = 1.0f;
    bool Loop = false;
    AnimationCurve Scale;    // times the rest scale, on every axis
    AnimationCurve OffsetY;  // added to the rest local position's y
    AnimationCurve SpinY;    // degrees about the local y axis, after the rest rotation
};

// What GetCurrentAnimatorStateInfo reports. A non-looping state's normalised time goes on past 1
// once it has played through (its pose stays at the end); a looping state's counts the loops.
struct AnimatorStateInfo {
    std::string Name;
    float NormalizedTime = 0;
    float Length = 0;
    bool IsName(const std::string& name) const { return Name == name; }
};

// Named states with a normalised time, on one layer. Enabling the animator starts its entry
// state from the beginning (the pose applies at once; an animator enabled before it had states
// starts with its first one); a disabled animator holds its pose.
// Triggers are taken at the next update and move to the state they name.
class Animator : public Component {
public:
    ENGINE_CLONEABLE(Animator)

    void AddState(AnimatorState state);
    bool HasState(const std::string& name) const;
    // The first state added, unless set.
    void SetEntryState(const std::string& name) { _entry = name; }
    const std::string& EntryState() const;
    void AddTrigger(const std::string& trigger, const std::string& state) { _triggers[trigger] = state; }

    // Starts `name` at `normalizedTime`; an unknown name logs a warning and changes nothing.
    void Play(const std::string& name, float normalizedTime = 0);
    // An unknown trigger logs a warning.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);

    // Only layer 0 exists; another layer reports an empty state.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    const AnimatorState* Current() const;
    void CaptureRest();
    void ApplyPose();

    std::vector<AnimatorState> _states;
    std::string _entry;
    std::map<std::string, std::string> _triggers;
    std::optional<std::string> _pendingTrigger;
    std::string _current;
    float _time = 0;  // seconds into the current state
    float _speed = 1.0f;
    bool _hasRest = false;
    Vector3 _restScale = Vector3::One();
    Vector3 _restPosition;
    Quaternion _restRotation = Quaternion::Identity();
};

}  // namespace engine
