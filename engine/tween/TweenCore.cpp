/*
 * Runs the life of one tween: delay, start, looping position, completion, kill and restart. A
 * top-level tween is stepped through Advance and a nested one through GotoTimeline; both call
 * Begin once and then Goto, which renders, runs callbacks and finishes the completion. Callbacks
 * may kill or restart the tween midway, so these steps hold a reference to it and test Active
 * again after calling out.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Exceptions.h"

namespace engine::detail {

TweenTicks SecondsToTweenTicks(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) throw ArgumentOutOfRangeException("seconds");
    return std::llround(seconds * 1e7);
}

double TweenTicksToSeconds(TweenTicks ticks) { return static_cast<double>(ticks) / 1e7; }

TweenCore::TweenCore() = default;
TweenCore::~TweenCore() = default;

TweenTicks TweenCore::TotalDuration() const {
    // Half the maximum leaves TimelineLength room to add the delay.
    if (IsInfinite()) return std::numeric_limits<TweenTicks>::max() / 2;
    return Duration * std::max(Loops, 1);
}

double TweenCore::EasedRatio(double ratio) const {
    // A curve is evaluated at 0 and 1 too, so it may begin or end away from them. Eases are pinned
    // to exactly 0 and 1, which ValueTweenCore compares against to set the exact end values.
    if (Curve) return Curve->Evaluate(static_cast<float>(ratio));
    if (ratio <= 0) return 0;
    if (ratio >= 1) return 1;
    return EvaluateEase(EaseKind, ratio);
}

void TweenCore::Invoke(const TweenCallback& callback) {
    // A copy, so a callback that kills its own tween does not destroy itself while running.
    if (auto copy = callback) copy();
}

void TweenCore::Advance(TweenTicks delta) {
    if (!Active || !Playing || Completed) return;
    auto self = shared_from_this();
    if (DelayElapsed < Delay) {
        // The delay takes only what it needs: with 0.3 s left and a 0.5 s step, the tween starts
        // now and moves by 0.2 s.
        TweenTicks used = std::min(delta, Delay - DelayElapsed);
        DelayElapsed += used;
        delta -= used;
        if (DelayElapsed < Delay) return;
    }
    if (!Started) {
        Started = true;
        Begin();
        // Begin may run the caller's getter, which can kill this tween.
        if (!Active) return;
    }
    Goto(Position + delta, true);
}

void TweenCore::GotoTimeline(TweenTicks time, bool fireCallbacks) {
    if (!Active) return;
    auto self = shared_from_this();
    time = std::clamp<TweenTicks>(time, 0, TimelineLength());
    if (time < Delay) {
        if (Started && Position > 0) Goto(0, false);
        return;
    }
    if (!Started) {
        Started = true;
        Begin();
        if (!Active) return;
    }
    TweenTicks position = time - Delay;
    // Seeking beyond the end of a finished tween must not write its value or run OnUpdate again.
    // Seeking back before the end still reaches Goto, which clears Completed.
    if (Completed && position >= TotalDuration()) return;
    Goto(position, fireCallbacks);
}

void TweenCore::Goto(TweenTicks position, bool fireCallbacks) {
    auto self = shared_from_this();
    TweenTicks total = TotalDuration();
    position = std::clamp<TweenTicks>(position, 0, total);
    Position = position;
    bool atEnd = !IsInfinite() && position >= total;
    int cycle = 0;
    TweenTicks local = 0;
    // A zero-length tween is at its end at once, whatever its loop count. Taking this branch first
    // also keeps the divisions below away from zero.
    if (Duration <= 0) {
        atEnd = true;
    } else if (atEnd) {
        // The end is the last cycle at full length. With 3 loops of 10 ticks, position 25 is cycle
        // 2 at 5, and position 30 is cycle 2 at 10, where dividing would give cycle 3 at 0 and
        // flip a yoyo.
        cycle = std::max(Loops, 1) - 1;
        local = Duration;
    } else {
        cycle = static_cast<int>(position / Duration);
        local = position % Duration;
    }
    if (!atEnd) {
        Completed = false;
        _completionPending = false;
    }
    Render(cycle, local);
    if (!Active) return;
    if (atEnd && !Completed) {
        // Complete before OnUpdate runs, so a Complete or Kill(true) from inside it finishes
        // this completion instead of starting another.
        Completed = true;
        _completionPending = true;
    }
    if (fireCallbacks) Invoke(OnUpdateFn);
    if (!Active) return;
    // OnUpdate may already have cleared the flag, by Complete finishing this completion or by
    // Restart rewinding, and then OnComplete must not run from here.
    if (_completionPending) FinishCompletion(fireCallbacks);
}

void TweenCore::FinishCompletion(bool fireCallbacks) {
    _completionPending = false;
    if (fireCallbacks) Invoke(OnCompleteFn);
    if (!Active) return;     // killed from OnComplete: the kill has resolved the awaits
    if (!Completed) return;  // restarted from OnComplete
    // A nested tween outlives its completion whatever AutoKill says, so its sequence can rewind
    // it. Kill resolves the awaits itself, as completed, since Completed is set.
    if (AutoKill && !Nested)
        Kill(false);
    else
        ResolveAwaiters(true);
}

void TweenCore::CompleteNow() {
    if (!Active || IsInfinite()) return;
    auto self = shared_from_this();
    if (Completed) {
        if (_completionPending) FinishCompletion(true);
        return;
    }
    DelayElapsed = Delay;
    if (!Started) {
        Started = true;
        Begin();
        if (!Active) return;
    }
    Goto(TotalDuration(), true);
}

void TweenCore::Kill(bool complete) {
    if (!Active) return;
    auto self = shared_from_this();
    if (complete) {
        CompleteNow();
        // Still active when auto-kill is off, the tween is nested, or it is endless and
        // CompleteNow did nothing; the plain kill then follows.
        if (!Active) return;
    }
    Active = false;
    Playing = false;
    // Moved out because Release clears it. Active is already false, so a Kill from inside OnKill
    // returns at once.
    TweenCallback onKill = std::move(OnKillFn);
    Release();
    KillChildren(false);
    Invoke(onKill);
    ResolveAwaiters(Completed);
}

void TweenCore::KillSilently() {
    if (!Active) return;
    auto self = shared_from_this();
    Active = false;
    Playing = false;
    Release();
    KillChildren(true);
    ResolveAwaiters(false);
}

void TweenCore::Restart() {
    if (!Active) return;
    auto self = shared_from_this();
    DelayElapsed = 0;
    Playing = true;
    // Started stays set, so Begin does not run again: the tween replays from the start values
    // captured the first time.
    Rewind();
    StartFrame = TweenStartFrame();
    EnsureTweenSystemInstalled();
}

void TweenCore::Rewind() {
    Position = 0;
    Completed = false;
    _completionPending = false;
}

void TweenCore::Release() {
    OnCompleteFn = nullptr;
    OnUpdateFn = nullptr;
    OnKillFn = nullptr;
    LinkRegistration.Dispose();
    Link.Reset();
}

void TweenCore::ResolveAwaiters(bool completed) {
    // Taken out first, so code resumed by a result cannot change the list while it is being
    // walked.
    auto awaiters = std::move(_awaiters);
    _awaiters.clear();
    for (auto& awaiter : awaiters) {
        awaiter.Registration.Dispose();
        if (completed)
            awaiter.Source.TrySetResult();
        else
            awaiter.Source.TrySetCanceled();
    }
}

Task<void> TweenCore::AwaitCompletion(CancellationToken token) {
    if (!Active) return Completed ? CompletedTask() : FromCanceled();
    if (Completed) return CompletedTask();
    if (token.IsCancellationRequested()) {
        Kill(false);
        return FromCanceled();
    }
    Awaiter awaiter;
    Task<void> task = awaiter.Source.GetTask();
    if (token.CanBeCanceled()) {
        // Held weakly, so a long-lived token does not keep the tween alive.
        std::weak_ptr<TweenCore> weak = weak_from_this();
        awaiter.Registration = token.Register([weak] {
            if (auto core = weak.lock()) core->Kill(false);
        });
    }
    _awaiters.push_back(std::move(awaiter));
    return task;
}

}  // namespace engine::detail
