/*
 * Builds tweens on transforms and acts on groups of active ones. The transform shortcuts differ in
 * the property they read and write, and share one helper that goes through To and Register to
 * reach the manager. The group calls walk the separate list returned by ActiveTweens, so callbacks
 * may kill or create tweens meanwhile; those created then are not visited.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

template <class Get, class Set>
Tween TransformTween(Transform* transform, Vector3 endValue, double duration, Get get, Set set) {
    if (!transform) throw ArgumentNullException("transform");
    // Both lambdas look the transform up through this reference on each call. Once it is gone, the
    // getter gives a zero vector and the setter writes nothing.
    Ref<Transform> ref(transform);
    auto tween = Tweens::To<Vector3>(
        [ref, get]() -> Vector3 {
            auto* t = ref.Get();
            return t ? get(*t) : Vector3{};
        },
        [ref, set](Vector3 value) {
            if (auto* t = ref.Get()) set(*t, value);
        },
        endValue, duration);
    tween.SetTarget(transform).SetLink(transform->GetGameObject());
    return tween;
}

}  // namespace

Tween Tweens::Register(const std::shared_ptr<detail::TweenCore>& core, double duration) {
    // Converted before registering: a bad duration throws here, and the manager never sees the
    // tween.
    core->Duration = detail::SecondsToTweenTicks(duration);
    detail::RegisterTween(core);
    return Tween(core);
}

Tween Tweens::Move(Transform* transform, Vector3 endValue, double duration) {
    return TransformTween(
        transform, endValue, duration, [](Transform& t) { return t.Position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

Tween Tweens::MoveLocal(Transform* transform, Vector3 endValue, double duration) {
    return TransformTween(
        transform, endValue, duration, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

Tween Tweens::Scale(Transform* transform, Vector3 endValue, double duration) {
    return TransformTween(
        transform, endValue, duration, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

Tween Tweens::Scale(Transform* transform, float endValue, double duration) {
    return Scale(transform, Vector3{endValue, endValue, endValue}, duration);
}

Sequence Tweens::CreateSequence() { return detail::MakeSequence(); }

int Tweens::Kill(const void* target, bool complete) {
    int count = 0;
    for (auto& core : detail::ActiveTweens()) {
        // Active is tested again because a callback from an earlier tween in the list may have
        // killed this one.
        if (core->Target != target || !core->Active) continue;
        core->Kill(complete);
        ++count;
    }
    return count;
}

int Tweens::Complete(const void* target) {
    int count = 0;
    for (auto& core : detail::ActiveTweens()) {
        // Endless and already completed tweens are passed over, since CompleteNow would not move
        // them and the count would be too high.
        if (core->Target != target || !core->Active || core->Completed || core->IsInfinite()) continue;
        core->CompleteNow();
        ++count;
    }
    return count;
}

int Tweens::KillAll(bool complete) {
    int count = 0;
    for (auto& core : detail::ActiveTweens()) {
        if (!core->Active) continue;
        core->Kill(complete);
        ++count;
    }
    return count;
}

bool Tweens::IsTweening(const void* target) {
    for (auto& core : detail::ActiveTweens())
        if (core->Target == target && core->Active && core->Playing && !core->Completed) return true;
    return false;
}

// Unlike IsTweening, this includes paused tweens and completed ones kept by SetAutoKill(false).
int Tweens::ActiveCount() { return static_cast<int>(detail::ActiveTweens().size()); }

}  // namespace engine
