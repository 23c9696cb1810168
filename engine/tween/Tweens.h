#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/base/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
                     std::same_as<T, Vector3> || std::same_as<T, Color>;

// Makes tweens and acts on groups of them. Durations are seconds of game time (see Tween);
// a negative or non-finite one throws ArgumentOutOfRangeException. Ints round half to even.
class Tweens {
public:
    // From the getter's value when the tween starts (after its delay) to `endValue`.
    template <TweenValue T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, double duration) {
        auto core = std::make_shared<detail::ValueTweenCore<T>>();
        core->Getter = std::move(getter);
        core->Setter = std::move(setter);
        core->To = endValue;
        return Register(core, duration);
    }

    template <TweenValue T>
    static Tween FromTo(std::type_identity_t<std::function<void(T)>> setter, T from, T to, double duration) {
        auto core = std::make_shared<detail::ValueTweenCore<T>>();
        core->Setter = std::move(setter);
        core->From = from;
        core->To = to;
        return Register(core, duration);
    }

    // Shortcuts on a transform: the transform is the target, and the tween dies with its object.
    static Tween Move(Transform* transform, Vector3 endValue, double duration);
    static Tween MoveLocal(Transform* transform, Vector3 endValue, double duration);
    static Tween Scale(Transform* transform, Vector3 endValue, double duration);
    static Tween Scale(Transform* transform, float endValue, double duration);

    static Sequence CreateSequence();

    // Top-level tweens and sequences with this target (not tweens inside sequences). Return how
    // many were affected.
    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target);
    static int KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    static int ActiveCount();

private:
    static Tween Register(const std::shared_ptr<detail::TweenCore>& core, double duration);
};

}  // namespace engine
