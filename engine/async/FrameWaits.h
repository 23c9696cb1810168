#pragma once

// Waits on the frame loop. Each returns a pending Task that the loop completes; a cancelled token
// ends the wait as cancelled at once, from inside Cancel().
//
// Rules, the same everywhere:
// - Continuations due in a phase resume before that phase's component callbacks.
// - A wait registered during a phase is first looked at in that phase's next run (NextFrame and
//   WaitUntil/WaitWhile called from Update first act at the next frame's Update).
// - Delays count at the end of each frame: game time adds the scaled delta, real time the
//   unscaled one; the frame in which a delay was started inside a tick is not counted.

#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace engine {

enum class PlayerLoopTiming { Update, LateUpdate, EndOfFrame };
enum class DelayType { DeltaTime, UnscaledDeltaTime, Realtime };

// Resumes at `timing` of the next frame.
Task<void> NextFrame(CancellationToken token = {});
Task<void> NextFrame(PlayerLoopTiming timing, CancellationToken token = {});
// Resumes at the next run of `timing`, which may be later in this same frame.
Task<void> Yield(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
// Waits `frames` frames (0 completes at once).
Task<void> DelayFrame(int frames, CancellationToken token = {});

Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token = {},
                     PlayerLoopTiming timing = PlayerLoopTiming::Update);
Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token = {},
                     PlayerLoopTiming timing = PlayerLoopTiming::Update);

// Checks `done` once per frame on the update step until it holds (true) or `seconds` have passed on
// `clock` (false): game time stops with a time scale of 0, unscaled and real time do not. A token
// already cancelled ends it as cancelled before `done` is asked; a later cancel ends it at once.
Task<bool> WaitUntilOrTimeout(std::function<bool()> done, double seconds, DelayType clock,
                              CancellationToken token = {});

// A wait of `seconds` of game time (scaled) or real time. Zero or less completes at once.
// Deltas add up in whole 100 ns ticks, so sums are exact: ten 0.01 s frames end a 0.1 s wait, and
// three 1/30 s frames (333333 ticks each) fall just short of it. A float duration is taken as the
// decimal it was written as (0.1f waits 0.1 s, not 0.100000001 s).
Task<void> Delay(double seconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {});
Task<void> Delay(double seconds, CancellationToken token);
Task<void> Delay(float seconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {});
Task<void> Delay(float seconds, CancellationToken token);
inline Task<void> Delay(int seconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {}) {
    return Delay(static_cast<double>(seconds), type, token);
}

// Completes with the index of the first task to end, whatever its ending; the others run on and
// their later failures are not reported.
Task<int> WhenAny(std::vector<Task<void>> tasks);
// Completes when every task has ended; fails with the first failure in list order.
Task<void> WhenAll(std::vector<Task<void>> tasks);

// The loop's side of the waits. PlayerLoop drives it; tests can too.
class FrameScheduler {
public:
    // Frame numbers start at 1 with the first tick.
    static void BeginFrame(int frame);
    static void RunPhase(PlayerLoopTiming timing);
    static void CountDelays(double scaledDelta, double unscaledDelta);
    static void EndFrame();
    static int CurrentFrame();
    static bool InsideFrame();
    static std::size_t PendingCount();
    // Ends every pending wait as cancelled (between tests, and at shutdown).
    static void Reset();
};

}  // namespace engine
