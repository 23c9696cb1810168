/*
 * Forwards each call on a handle to the shared TweenCore behind it, after a null check, so a
 * default handle does nothing or reads as inactive. Plain options are written straight into the
 * core's fields, while Kill, Complete, Restart and awaiting run the core's own state changes.
 * Callbacks and links are stored only on an active core, because a kill releases them once and
 * would not come back for later ones.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (_core) {
        _core->EaseKind = ease;
        // EasedRatio prefers a curve whenever one is set, so one left from an earlier call would
        // hide the new ease.
        _core->Curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    if (_core) _core->Curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) throw ArgumentOutOfRangeException("seconds");
    if (_core) _core->Delay = detail::SecondsToTweenTicks(seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (_core) {
        // Every negative count is stored as -1: -5 plays endlessly, 0 and 1 play once.
        _core->Loops = count < 0 ? -1 : std::max(count, 1);
        _core->Loop = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (_core) _core->Unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (_core) _core->AutoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (_core) _core->Target = target;
    return *this;
}

Tween& Tween::SetLink(GameObject* object, LinkBehaviour behaviour) {
    if (!_core || !_core->Active) return *this;
    // The old object must let go first, or its destruction would still kill this tween. Passing
    // null therefore just unlinks.
    _core->LinkRegistration.Dispose();
    // Kept apart from Link because the manager reads a set flag with an empty Link as an object
    // that is gone, and kills the tween.
    _core->HasLink = object != nullptr;
    _core->Link = Ref<GameObject>(object);
    _core->LinkMode = behaviour;
    if (object) {
        // Killed the moment the object goes, so awaits end then and no setter touches it after.
        std::weak_ptr<detail::TweenCore> weak = _core;
        // The core owns this registration, so the callback holds it weakly; a strong pointer could
        // keep the tween alive through its own link.
        _core->LinkRegistration = object->GetCancellationTokenOnDestroy().Register([weak] {
            if (auto core = weak.lock()) core->Kill(false);
        });
    }
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
    if (_core && _core->Active) _core->OnCompleteFn = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
    if (_core && _core->Active) _core->OnUpdateFn = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(TweenCallback callback) {
    if (_core && _core->Active) _core->OnKillFn = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (_core) _core->Kill(complete);
}

void Tween::Complete() {
    if (_core) _core->CompleteNow();
}

void Tween::Pause() {
    if (_core && _core->Active) _core->Playing = false;
}

void Tween::Play() {
    if (!_core || !_core->Active) return;
    _core->Playing = true;
    detail::EnsureTweenSystemInstalled();
}

void Tween::Restart() {
    if (_core) _core->Restart();
}

bool Tween::IsActive() const { return _core && _core->Active; }
bool Tween::IsPlaying() const { return _core && _core->Active && _core->Playing && !_core->Completed; }
bool Tween::IsComplete() const { return _core && _core->Completed; }

double Tween::Elapsed(bool includeLoops) const {
    if (!_core) return 0;
    detail::TweenTicks position = _core->Position;
    // With a 2 s cycle, 5 s played reads as 1 s. At the end the remainder would be 0, so a
    // completed tween reports one full cycle instead.
    if (!includeLoops && _core->Duration > 0 && !_core->Completed) position %= _core->Duration;
    if (!includeLoops && _core->Completed) position = _core->Duration;
    return detail::TweenTicksToSeconds(position);
}

double Tween::Duration(bool includeLoops) const {
    if (!_core) return 0;
    if (!includeLoops) return detail::TweenTicksToSeconds(_core->Duration);
    // TotalDuration answers an endless tween with a huge finite tick count, so this case must come
    // before it.
    if (_core->IsInfinite()) return std::numeric_limits<double>::infinity();
    return detail::TweenTicksToSeconds(_core->TotalDuration());
}

Task<void> Tween::AwaitCompletion(CancellationToken token) const {
    if (!_core) return FromCanceled();
    return _core->AwaitCompletion(token);
}

Task<void> ToTask(Tween tween, CancellationToken token) { return tween.AwaitCompletion(token); }

}  // namespace engine
