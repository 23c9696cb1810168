#pragma once

// The shared state behind Tween and Sequence handles. Not for direct use: go through Tweens.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;

enum class LoopType { Restart, Yoyo };
enum class LinkBehaviour {
    KillOnDestroy,
    KillOnDisable,  // also when the object is destroyed
};

using TweenCallback = std::function<void()>;

namespace detail {

// Time inside tweens counts in whole 100 ns ticks, as delays do, so that frame sums are exact.
using TweenTicks = std::int64_t;
TweenTicks SecondsToTweenTicks(double seconds);
double TweenTicksToSeconds(TweenTicks ticks);

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore();

    // Options.
    TweenTicks Duration = 0;  // one cycle
    TweenTicks Delay = 0;
    int Loops = 1;  // negative: endless
    LoopType Loop = LoopType::Restart;
    Ease EaseKind = Ease::OutQuad;
    std::optional<AnimationCurve> Curve;
    bool Unscaled = false;
    bool AutoKill = true;
    const void* Target = nullptr;
    bool HasLink = false;
    Ref<GameObject> Link;
    LinkBehaviour LinkMode = LinkBehaviour::KillOnDestroy;
    CancellationTokenRegistration LinkRegistration;
    TweenCallback OnCompleteFn;
    TweenCallback OnUpdateFn;
    TweenCallback OnKillFn;

    // State.
    bool Active = true;  // false once killed
    bool Playing = true;
    bool Started = false;  // start values captured
    bool Completed = false;
    bool Nested = false;  // stepped by a sequence, not by the manager
    TweenTicks DelayElapsed = 0;
    TweenTicks Position = 0;  // since the delay ended, over all loops
    int StartFrame = 0;       // the first frame that steps it

    bool IsInfinite() const { return Loops < 0 && Duration > 0; }
    // Over all loops, without the delay; for an endless tween, the largest tick count.
    TweenTicks TotalDuration() const;
    // Delay plus all loops: its length inside a sequence.
    TweenTicks TimelineLength() const { return Delay + TotalDuration(); }

    // A frame's step of a top-level tween: the delay first, then the rest moves the position.
    void Advance(TweenTicks delta);
    // Moves a nested tween to `time` on its own timeline (delay included).
    void GotoTimeline(TweenTicks time, bool fireCallbacks);
    void Goto(TweenTicks position, bool fireCallbacks);
    // Jumps to the end and runs the completion; endless tweens ignore it.
    void CompleteNow();
    void Kill(bool complete);
    // Back to the start pose, not yet complete, playing.
    void Restart();
    // Killed with no callbacks at all (engine reset); pending awaits end as cancelled.
    void KillSilently();

    Task<void> AwaitCompletion(CancellationToken token);
    // For a sequence putting a child back to its start.
    void RewindNested() { Rewind(); }

    double EasedRatio(double ratio) const;

protected:
    // Captures the start values (once, when first reached).
    virtual void Begin() {}
    // Shows `cycle` at `local` ticks into it.
    virtual void Render(int cycle, TweenTicks local) = 0;
    // Back to position 0, not complete; value tweens also show their start, without callbacks.
    virtual void Rewind();
    // Drops everything that may hold references back to us (callbacks, setters, children).
    virtual void Release();
    virtual void KillChildren(bool silently) { (void)silently; }

    static void Invoke(const TweenCallback& callback);

private:
    struct Awaiter {
        TaskCompletionSource<void> Source;
        CancellationTokenRegistration Registration;
    };
    void FinishCompletion(bool fireCallbacks);
    void ResolveAwaiters(bool completed);

    std::vector<Awaiter> _awaiters;
    bool _completionPending = false;  // reached the end, OnComplete not yet run
};

template <class T>
T InterpolateTweenValue(const T& from, const T& to, double eased) {
    if constexpr (std::is_same_v<T, float>) {
        return static_cast<float>(from + (static_cast<double>(to) - from) * eased);
    } else if constexpr (std::is_same_v<T, int>) {
        return static_cast<int>(std::rint(from + (static_cast<double>(to) - from) * eased));
    } else {
        return T::LerpUnclamped(from, to, static_cast<float>(eased));
    }
}

template <class T>
class ValueTweenCore final : public TweenCore {
public:
    std::function<T()> Getter;
    std::function<void(T)> Setter;
    T From{};
    T To{};

protected:
    void Begin() override {
        if (auto getter = Getter) From = getter();
    }
    void Render(int cycle, TweenTicks local) override {
        double ratio = Duration > 0 ? static_cast<double>(local) / static_cast<double>(Duration) : 1.0;
        if (Loop == LoopType::Yoyo && cycle % 2 == 1) ratio = 1 - ratio;
        double eased = EasedRatio(ratio);
        // The ends are set exactly, not as the sum the interpolation would give.
        T value = eased == 1.0 ? To : eased == 0.0 ? From : InterpolateTweenValue(From, To, eased);
        if (auto setter = Setter) setter(value);
    }
    void Rewind() override {
        TweenCore::Rewind();
        if (Started) Render(0, 0);
    }
    void Release() override {
        TweenCore::Release();
        Getter = nullptr;
        Setter = nullptr;
    }
};

// The manager: steps every top-level tween once per frame after the components' Update.
void RegisterTween(const std::shared_ptr<TweenCore>& core);
// Installs the frame-loop system when it is missing (first use, or removed since).
void EnsureTweenSystemInstalled();
// The first frame that may step a tween created or restarted now.
int TweenStartFrame();
std::vector<std::shared_ptr<TweenCore>> ActiveTweens();

}  // namespace detail
}  // namespace engine
