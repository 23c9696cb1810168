#pragma once

#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class GameObject;

// A handle to a running tween; copies share it. A default handle refers to nothing: its controls
// do nothing and it reads as killed. Make tweens through Tweens.
//
// Timing: the manager steps tweens once a frame, after the components' Update, by the frame's
// delta (game time unless SetUpdate(true)). A tween made outside a frame is first stepped by the
// next one; a tween made inside a frame (an Update, a callback) first moves in the frame after.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    bool IsValid() const { return static_cast<bool>(_core); }

    // Options, best set before the first step.
    Tween& SetEase(Ease ease);
    // A curve over [0, 1] in place of the ease: its value at the progress is the eased progress.
    Tween& SetEase(AnimationCurve curve);
    // Throws ArgumentOutOfRangeException for a negative or non-finite delay.
    Tween& SetDelay(double seconds);
    // `count` cycles in all (0 counts as 1); -1 plays for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // true: real time, blind to the time scale.
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetAutoKill(bool autoKill);
    // An identity for Tweens::Kill/Complete(target).
    Tween& SetTarget(const void* target);
    // Killed (not completed) when `object` is destroyed, or also disabled when asked.
    Tween& SetLink(GameObject* object, LinkBehaviour behaviour = LinkBehaviour::KillOnDestroy);
    Tween& OnComplete(TweenCallback callback);
    // After every step that moved the value.
    Tween& OnUpdate(TweenCallback callback);
    // When killed, by hand, by its link, or after completing (auto-kill).
    Tween& OnKill(TweenCallback callback);

    // Stops it where it is; with `complete`, jumps to the end first (running OnComplete).
    void Kill(bool complete = false);
    // Jumps to the end and runs OnComplete; then auto-kill applies. An endless tween ignores it.
    void Complete();
    void Pause();
    // Resumes a paused tween; a complete one stays complete (use Restart).
    void Play();
    // From the start again, delay included.
    void Restart();

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played since the delay ended, over all loops or within the current one.
    double Elapsed(bool includeLoops = true) const;
    // One cycle or all of them (endless: infinity). The delay is not counted.
    double Duration(bool includeLoops = true) const;

    // Completes when the tween completes. Ends as cancelled when it is killed without completing,
    // or when `token` is cancelled, which kills the tween there and then.
    Task<void> AwaitCompletion(CancellationToken token = {}) const;

    const std::shared_ptr<detail::TweenCore>& CoreForInternalUse() const { return _core; }

    friend bool operator==(const Tween& a, const Tween& b) { return a._core == b._core; }

protected:
    std::shared_ptr<detail::TweenCore> _core;
};

Task<void> ToTask(Tween tween, CancellationToken token = {});

}  // namespace engine
