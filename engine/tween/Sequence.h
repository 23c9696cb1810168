#pragma once

#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
class SequenceCore;
}

// Tweens and callbacks laid on one timeline, played as one tween. Tweens given to a sequence are
// stepped by it from then on (their own SetUpdate is ignored) and must not have started; their
// delay and loops count in their length, so set those first. The timeline is fixed once the
// sequence has been stepped: adding then throws InvalidOperationException.
// Callbacks run on forward passes (each loop of a Restart sequence, the outward half of a yoyo).
// The sequence itself plays linearly; SetEase has no effect on it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(TweenCallback callback);
    // At the start; everything else moves later by its length.
    Sequence& Prepend(const Tween& tween);
    // At the start time of the last tween, interval or callback added.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(double atSeconds, const Tween& tween);
    Sequence& InsertCallback(double atSeconds, TweenCallback callback);

    Sequence& SetDelay(double seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    Sequence& SetLoops(int count, LoopType type = LoopType::Restart) {
        Tween::SetLoops(count, type);
        return *this;
    }
    Sequence& SetUpdate(bool unscaledTime) {
        Tween::SetUpdate(unscaledTime);
        return *this;
    }
    Sequence& SetAutoKill(bool autoKill) {
        Tween::SetAutoKill(autoKill);
        return *this;
    }
    Sequence& SetTarget(const void* target) {
        Tween::SetTarget(target);
        return *this;
    }
    Sequence& SetLink(GameObject* object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy) {
        Tween::SetLink(object, behaviour);
        return *this;
    }
    Sequence& OnComplete(TweenCallback callback) {
        Tween::OnComplete(std::move(callback));
        return *this;
    }
    Sequence& OnUpdate(TweenCallback callback) {
        Tween::OnUpdate(std::move(callback));
        return *this;
    }
    Sequence& OnKill(TweenCallback callback) {
        Tween::OnKill(std::move(callback));
        return *this;
    }

private:
    detail::SequenceCore& Core() const;
};

namespace detail {
Sequence MakeSequence();
}

}  // namespace engine
