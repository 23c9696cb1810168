/*
 * Turns waits for frames, conditions and time into tasks that the player loop completes. Each wait
 * becomes a node in one shared list, and the scheduler goes through that list in every phase and
 * once more when it counts delays, completing the nodes that are due. Completing a node runs the
 * waiting code right there, so that code may add or cancel waits in the middle of a pass; the
 * passes therefore work on snapshots and remove finished nodes at the end. BeginFrame has to come
 * before a frame's phases and EndFrame after them, because the first frame a wait may act in
 * depends on both.
 */
#include "engine/async/FrameWaits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

// The loop's clocks: a leaf of engine/core that depends on nothing but engine/base.
#include "engine/core/Time.h"

namespace engine {

namespace {

// Frame completes on the first run it is eligible for and Until asks its predicate on each run;
// RunPhase handles both. Delay is handled by CountDelays alone.
enum class WaitKind { Frame, Until, Delay };

struct WaitNode {
    WaitKind Kind = WaitKind::Frame;
    PlayerLoopTiming Timing = PlayerLoopTiming::Update;
    int EarliestFrame = 0;  // the node is not looked at before this frame
    std::function<bool()> Predicate;
    bool ResumeWhen = true;  // WaitUntil resumes on true, WaitWhile on false
    DelayType Delay = DelayType::DeltaTime;
    // In 100 ns ticks: whole numbers add up exactly, frame after frame.
    long long Duration = 0;
    long long Elapsed = 0;
    std::shared_ptr<Task<void>::State> State;
    CancellationTokenRegistration Registration;
    bool Done = false;

    // Ends the wait once, with a value or an error; later calls do nothing. Continuations run last
    // because they can resume code that calls back into the scheduler, and by then the node is
    // marked done and has let go of its token and predicate.
    void Complete(std::exception_ptr error = nullptr) {
        if (Done) return;
        Done = true;
        Registration.Dispose();
        Predicate = nullptr;
        auto state = std::move(State);
        if (error)
            state->TrySetError(error);
        else
            state->TrySetValue(detail::Unit{});
        state->RunContinuations();
    }
};

struct SchedulerState {
    int Frame = 0;
    bool InsideFrame = false;
    // Which phases of the current frame have started, to place Yield() correctly.
    bool PhaseStarted[3] = {false, false, false};
    std::vector<std::shared_ptr<WaitNode>> Nodes;
};

// One state for the whole process, created on first use. It has no lock, so the waits and the loop
// must run on the same thread.
SchedulerState& S() {
    static SchedulerState state;
    return state;
}

// The enum's values index PhaseStarted, so they have to stay within 0 to 2.
int PhaseIndex(PlayerLoopTiming timing) { return static_cast<int>(timing); }

Task<void> Register(std::shared_ptr<WaitNode> node, const CancellationToken& token) {
    auto state = std::make_shared<Task<void>::State>();
    Task<void> task(state);
    // An already cancelled token gives a cancelled task and the node never enters the list.
    if (token.IsCancellationRequested()) {
        state->TrySetError(std::make_exception_ptr(OperationCanceledException()));
        return task;
    }
    node->State = state;
    // The node owns its registration and the token's callback sees the node only weakly, so a
    // long-lived token does not keep finished waits alive.
    std::weak_ptr<WaitNode> weak = node;
    S().Nodes.push_back(node);
    node->Registration = token.Register([weak] {
        if (auto n = weak.lock()) n->Complete(std::make_exception_ptr(OperationCanceledException()));
    });
    return task;
}

// The first frame at which a wait for `timing` registered now may act, when it must not act in
// the current run of that phase.
int NextFrameFor() { return S().Frame + 1; }

// Gives the current frame if the phase is still to come, otherwise the next. In frame 10 with
// Update already started, a wait for Update gets 11, while one for a phase not yet started gets
// 10. Between frames the answer is 11 for both.
int NextRunFor(PlayerLoopTiming timing) {
    auto& s = S();
    if (!s.InsideFrame) return s.Frame + 1;
    return s.PhaseStarted[PhaseIndex(timing)] ? s.Frame + 1 : s.Frame;
}

}  // namespace

Task<void> NextFrame(CancellationToken token) { return NextFrame(PlayerLoopTiming::Update, token); }

Task<void> NextFrame(PlayerLoopTiming timing, CancellationToken token) {
    auto node = std::make_shared<WaitNode>();
    node->Timing = timing;
    // Skips the current frame even if the phase has not started yet, unlike Yield, which may still
    // act in this frame.
    node->EarliestFrame = NextFrameFor();
    return Register(node, token);
}

Task<void> Yield(PlayerLoopTiming timing, CancellationToken token) {
    auto node = std::make_shared<WaitNode>();
    node->Timing = timing;
    node->EarliestFrame = NextRunFor(timing);
    return Register(node, token);
}

Task<void> DelayFrame(int frames, CancellationToken token) {
    // Tested before the frame count, so a cancelled token wins even when there is nothing to wait
    // for.
    if (token.IsCancellationRequested()) return FromCanceled();
    if (frames <= 0) return CompletedTask();
    auto node = std::make_shared<WaitNode>();
    // Asked for 3 frames in frame 10, the wait ends in the Update phase of frame 13.
    node->EarliestFrame = S().Frame + frames;
    return Register(node, token);
}

// The predicate is not called here; it is first asked when the phase next runs, so even a
// condition that already holds waits until then.
static Task<void> MakeUntil(std::function<bool()> predicate, bool resumeWhen, CancellationToken token,
                            PlayerLoopTiming timing) {
    auto node = std::make_shared<WaitNode>();
    node->Kind = WaitKind::Until;
    node->Timing = timing;
    node->Predicate = std::move(predicate);
    node->ResumeWhen = resumeWhen;
    node->EarliestFrame = NextRunFor(timing);
    return Register(node, token);
}

Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token, PlayerLoopTiming timing) {
    return MakeUntil(std::move(predicate), true, token, timing);
}

Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token, PlayerLoopTiming timing) {
    return MakeUntil(std::move(predicate), false, token, timing);
}

namespace {

double ClockNow(DelayType clock) {
    switch (clock) {
        case DelayType::UnscaledDeltaTime: return Time::UnscaledTime();
        case DelayType::Realtime: return Time::RealtimeSinceStartup();
        case DelayType::DeltaTime: break;
    }
    return Time::GameTime();
}

}  // namespace

Task<bool> WaitUntilOrTimeout(std::function<bool()> done, double seconds, DelayType clock, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Asked before the clock is read, so a condition that already holds returns true without
    // waiting, whatever the timeout.
    if (done()) co_return true;
    const double start = ClockNow(clock);
    // Built before the await: g++ 12 mishandles temporaries that live across one.
    std::function<bool()> finished = [done, start, seconds, clock] {
        return done() || ClockNow(clock) - start >= seconds;
    };
    auto waiting = WaitUntil(std::move(finished), token);
    co_await waiting;
    // The wait ends for either reason, so the condition is asked once more: if it holds in the
    // very frame the time runs out, the result is true.
    co_return done();
}

// Goes through the shortest decimal text, so that the double is the number as written and not the
// float's nearest binary value. Widened directly, 10.1f would become 101000004 ticks instead of
// 101000000, which could cost an extra frame.
Task<void> Delay(float seconds, DelayType type, CancellationToken token) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, seconds).ptr;
    *end = 0;
    return Delay(std::strtod(text, nullptr), type, token);
}

Task<void> Delay(float seconds, CancellationToken token) { return Delay(seconds, DelayType::DeltaTime, token); }

Task<void> Delay(double seconds, DelayType type, CancellationToken token) {
    if (token.IsCancellationRequested()) return FromCanceled();
    // Zero and negative times complete at once, without waiting for a frame.
    if (seconds <= 0) return CompletedTask();
    auto node = std::make_shared<WaitNode>();
    node->Kind = WaitKind::Delay;
    node->Timing = PlayerLoopTiming::EndOfFrame;
    node->Delay = type;
    // Rounded to whole ticks: 0.25 seconds becomes 2500000.
    node->Duration = std::llround(seconds * 1e7);
    // A delay started inside a frame starts counting with the next one.
    node->EarliestFrame = S().InsideFrame ? S().Frame + 1 : S().Frame;
    return Register(node, token);
}

Task<void> Delay(double seconds, CancellationToken token) { return Delay(seconds, DelayType::DeltaTime, token); }

// Gives the index of the first task to complete, whether it succeeded, failed or was cancelled.
// The other tasks keep running, and their later attempts to set the result have no effect.
Task<int> WhenAny(std::vector<Task<void>> tasks) {
    TaskCompletionSource<int> source;
    auto result = source.GetTask();
    if (tasks.empty()) {
        source.TrySetException(std::make_exception_ptr(ArgumentException("WhenAny needs at least one task.", "tasks")));
        return result;
    }
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        tasks[i].MarkObserved();
        // Once the result is set, the remaining tasks need no continuation, but the loop goes on
        // so that each is still marked as observed.
        if (source.IsCompleted()) continue;
        tasks[i].ContinueWith([source, i]() mutable { source.TrySetResult(static_cast<int>(i)); });
    }
    return result;
}

// Waits for every task even after one has failed. The error reported is that of the first failed
// task in list order, not of the one that failed earliest.
Task<void> WhenAll(std::vector<Task<void>> tasks) {
    struct Shared {
        TaskCompletionSource<void> Source;
        std::vector<Task<void>> Tasks;
        std::size_t Remaining = 0;
    };
    auto shared = std::make_shared<Shared>();
    shared->Tasks = std::move(tasks);
    // Holds the full count before any continuation is attached, so tasks that finish during the
    // loop below cannot bring it to zero early.
    shared->Remaining = shared->Tasks.size();
    auto result = shared->Source.GetTask();
    if (shared->Remaining == 0) {
        shared->Source.TrySetResult();
        return result;
    }
    for (auto& task : shared->Tasks) {
        task.MarkObserved();
        task.ContinueWith([shared] {
            if (--shared->Remaining > 0) return;
            for (auto& t : shared->Tasks) {
                if (!t.IsCompletedSuccessfully()) {
                    shared->Source.TrySetException(t.Error());
                    // The continuations hold Shared and Shared holds the tasks; clearing the list
                    // breaks that circle. The loop must end here, as its elements are gone.
                    shared->Tasks.clear();
                    return;
                }
            }
            shared->Tasks.clear();
            shared->Source.TrySetResult();
        });
    }
    return result;
}

void FrameScheduler::BeginFrame(int frame) {
    auto& s = S();
    s.Frame = frame;
    s.InsideFrame = true;
    std::fill(std::begin(s.PhaseStarted), std::end(s.PhaseStarted), false);
}

void FrameScheduler::RunPhase(PlayerLoopTiming timing) {
    auto& s = S();
    // Marked before any node runs, so code resumed by this phase that yields to the same phase
    // lands in the next frame instead of looping within this one.
    s.PhaseStarted[PhaseIndex(timing)] = true;
    // Waits registered while this phase runs are in Nodes but not in the snapshot.
    auto snapshot = s.Nodes;
    for (auto& node : snapshot) {
        // Done is tested as each node is reached, since completing an earlier node may have
        // cancelled this one.
        if (node->Done || node->Kind == WaitKind::Delay || node->Timing != timing) continue;
        if (node->EarliestFrame > s.Frame) continue;
        if (node->Kind == WaitKind::Frame) {
            node->Complete();
            continue;
        }
        bool value = false;
        try {
            value = node->Predicate();
        } catch (...) {
            // An exception from the predicate ends the wait and becomes the task's error, so the
            // predicate is not asked again.
            node->Complete(std::current_exception());
            continue;
        }
        if (value == node->ResumeWhen) node->Complete();
    }
    std::erase_if(s.Nodes, [](const std::shared_ptr<WaitNode>& n) { return n->Done; });
}

// Adds this frame's time to each eligible delay and completes those that have reached their
// length. DeltaTime follows the scaled time; the other two types both use the unscaled delta.
void FrameScheduler::CountDelays(double scaledDelta, double unscaledDelta) {
    auto& s = S();
    s.PhaseStarted[PhaseIndex(PlayerLoopTiming::EndOfFrame)] = true;
    auto snapshot = s.Nodes;
    for (auto& node : snapshot) {
        if (node->Done || node->Kind != WaitKind::Delay || node->EarliestFrame > s.Frame) continue;
        // Each delta is rounded on its own: at 1/60 s a frame adds 166667 ticks, so a one-second
        // delay stands at 9833353 after 59 frames and completes on the 60th with 10000020.
        node->Elapsed += std::llround((node->Delay == DelayType::DeltaTime ? scaledDelta : unscaledDelta) * 1e7);
        if (node->Elapsed >= node->Duration) node->Complete();
    }
    std::erase_if(s.Nodes, [](const std::shared_ptr<WaitNode>& n) { return n->Done; });
}

void FrameScheduler::EndFrame() { S().InsideFrame = false; }

int FrameScheduler::CurrentFrame() { return S().Frame; }
bool FrameScheduler::InsideFrame() { return S().InsideFrame; }
// Skips finished nodes, because a cancelled wait stays in the list until the next pass removes it.
std::size_t FrameScheduler::PendingCount() {
    return static_cast<std::size_t>(
        std::count_if(S().Nodes.begin(), S().Nodes.end(), [](const auto& n) { return !n->Done; }));
}

void FrameScheduler::Reset() {
    auto& s = S();
    // End every pending wait as cancelled so the coroutines behind them unwind instead of leaking.
    // A loop that catches the cancellation and waits again gets a few rounds, then is dropped.
    for (int round = 0; round < 16 && !s.Nodes.empty(); ++round) {
        // Taken out of the list first, so waits that the resumed code registers collect in an
        // empty list and are cancelled in the next round.
        auto nodes = std::move(s.Nodes);
        s.Nodes.clear();
        for (auto& node : nodes) node->Complete(std::make_exception_ptr(OperationCanceledException()));
    }
    s.Nodes.clear();
    s.Frame = 0;
    // PhaseStarted can keep its old values: it is read only inside a frame, and BeginFrame clears
    // it.
    s.InsideFrame = false;
}

}  // namespace engine
