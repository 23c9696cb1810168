/*
 * Plays named clips by writing scale, position and rotation computed from a stored rest pose.
 * AddState, OnEnable and Play choose the current state and its time, Update advances that time or
 * takes the pending trigger, and ApplyPose turns the result into the transform.
 */
#include "engine/tween/Animator.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void Animator::AddState(AnimatorState state) {
    for (auto& existing : _states)
        if (existing.Name == state.Name) {
            // Replaced in place, so the order, and with it the default entry state, stays the
            // same; if the state is playing, its time runs on.
            existing = std::move(state);
            return;
        }
    _states.push_back(std::move(state));
    // Enabled before it had states (built in place): the entry state starts now.
    if (_current.empty() && IsActiveAndEnabled()) {
        CaptureRest();
        _current = EntryState();
        _time = 0;
        ApplyPose();
    }
}

bool Animator::HasState(const std::string& name) const {
    for (const auto& state : _states)
        if (state.Name == name) return true;
    return false;
}

const std::string& Animator::EntryState() const {
    // The method returns a reference, so it needs a lasting string to refer to when there are no
    // states.
    static const std::string none;
    if (!_entry.empty()) return _entry;
    return _states.empty() ? none : _states.front().Name;
}

const AnimatorState* Animator::Current() const {
    for (const auto& state : _states)
        if (state.Name == _current) return &state;
    return nullptr;
}

void Animator::Awake() { CaptureRest(); }

void Animator::CaptureRest() {
    // Captured once: a second capture after the curves have moved the object would take the moved
    // pose as rest, and offsets would pile up.
    if (_hasRest) return;
    auto* t = GetTransform();
    if (!t) return;
    _hasRest = true;
    _restScale = t->LocalScale();
    _restPosition = t->LocalPosition();
    _restRotation = t->LocalRotation();
}

void Animator::OnEnable() {
    CaptureRest();
    _pendingTrigger.reset();
    _current = EntryState();
    _time = 0;
    ApplyPose();
}

void Animator::Play(const std::string& name, float normalizedTime) {
    if (!HasState(name)) {
        Log::Warning("Animator has no state " + name);
        return;
    }
    CaptureRest();
    _current = name;
    _time = normalizedTime * Current()->Length;
    ApplyPose();
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!_triggers.contains(trigger)) {
        Log::Warning("Animator has no trigger " + trigger);
        return;
    }
    // There is one slot: a second trigger set before the next update replaces the first.
    _pendingTrigger = trigger;
}

void Animator::ResetTrigger(const std::string& trigger) {
    if (_pendingTrigger == trigger) _pendingTrigger.reset();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const AnimatorState* state = Current();
    if (layer != 0 || !state) return {};
    const float length = state->Length > 0 ? state->Length : 0;
    const float normalized = length > 0 ? _time / length : 1.0f;
    return {state->Name, normalized, length};
}

void Animator::Update() {
    if (_pendingTrigger) {
        std::string target = _triggers[*_pendingTrigger];
        _pendingTrigger.reset();
        Play(target);
        // Time does not advance in this update, so the new state shows its start first.
        return;
    }
    const AnimatorState* state = Current();
    if (!state) return;
    _time += Time::DeltaTime() * _speed;
    ApplyPose();
}

void Animator::ApplyPose() {
    const AnimatorState* state = Current();
    auto* t = GetTransform();
    if (!state || !t) return;
    float n = state->Length > 0 ? _time / state->Length : 1.0f;
    // At 2.25 lengths a looping state reads 0.25 and a non-looping one 1; at exactly 1 the loop is
    // back at 0.
    n = state->Loop ? n - Mathf::Floor(n) : Mathf::Clamp01(n);
    // Built from the rest pose, not the current one, so repeated calls do not accumulate.
    if (state->Scale.Length() > 0) t->SetLocalScale(_restScale * state->Scale.Evaluate(n));
    if (state->OffsetY.Length() > 0) t->SetLocalPosition(_restPosition + Vector3{0, state->OffsetY.Evaluate(n), 0});
    if (state->SpinY.Length() > 0)
        t->SetLocalRotation(_restRotation * Quaternion::Euler(0, state->SpinY.Evaluate(n), 0));
}

}  // namespace engine
