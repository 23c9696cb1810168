/*
 * Drives timer streams from the frame loop. Subscribing to a Timer or Interval puts an RxTimer of
 * its own into a shared list, and a system in the Update phase advances that list in ticks of 100
 * ns and fires what is due. Disposing the subscription only marks its timer dead; the step takes
 * dead timers off the list when it ends.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/rx/Observable.h"

namespace engine {

namespace detail {

namespace {

struct TimerState {
    std::vector<std::shared_ptr<RxTimer>> Timers;
    std::weak_ptr<int> SystemAlive;  // expires when the loop drops the system
};

TimerState& T() {
    static TimerState state;
    return state;
}

void StepTimers() {
    const int frame = FrameScheduler::CurrentFrame();
    const std::int64_t scaled = std::llround(Time::DeltaTimeExact() * 1e7);
    const std::int64_t unscaled = std::llround(Time::UnscaledDeltaTimeExact() * 1e7);
    // Iterates a copy, since a callback may schedule further timers and grow the shared list.
    auto timers = T().Timers;
    for (auto& timer : timers) {
        if (!timer->Alive || timer->StartFrame > frame) continue;
        timer->Elapsed += timer->Unscaled ? unscaled : scaled;
        // A long frame catches up: with a period of 0.1 s and a first frame of 0.35 s, Elapsed is
        // 3500000 and Due passes 1000000, 2000000 and 3000000, so counts 0, 1 and 2 go out and the
        // next is due at 4000000.
        while (timer->Alive && timer->Elapsed >= timer->Due) {
            if (timer->Period <= 0) timer->Alive = false;
            timer->Due += timer->Period;
            // Copied because a callback that disposes its own subscription sets Fire to null,
            // which would destroy the function while it runs.
            auto fire = timer->Fire;
            try {
                fire(timer->Fired++);
            } catch (const std::exception& e) {
                // A subscriber that throws loses its timer; other timers still fire this frame.
                Log::Error("A timer subscriber failed: " + ExceptionTypeName(e) + ": " + e.what());
                timer->Alive = false;
            }
        }
    }
    std::erase_if(T().Timers, [](const std::shared_ptr<RxTimer>& t) { return !t->Alive; });
}

void EnsureInstalled() {
    // The system's lambda holds the one lasting reference, so once the loop drops it the next
    // scheduled timer installs the system again.
    if (!T().SystemAlive.expired()) return;
    auto alive = std::make_shared<int>(0);
    T().SystemAlive = alive;
    PlayerLoop::AddSystem(PlayerLoopPhase::Update, "Rx timers", [alive] { StepTimers(); });
}

void ResetTimers() {
    auto timers = std::move(T().Timers);
    T().Timers.clear();
    // A step in progress works on its own copy of the list, so the timers must be marked dead as
    // well as removed.
    for (auto& timer : timers) timer->Alive = false;
}

ENGINE_ON_APPLICATION_LOAD("Rx timers", ResetTimers);

}  // namespace

std::int64_t RxSecondsToTicks(double seconds, const char* paramName) {
    if (!std::isfinite(seconds) || seconds < 0) throw ArgumentOutOfRangeException(paramName);
    return std::llround(seconds * 1e7);
}

std::shared_ptr<RxTimer> ScheduleRxTimer(std::int64_t due, std::int64_t period, bool unscaled,
                                         std::function<void(long)> fire) {
    auto timer = std::make_shared<RxTimer>();
    timer->Due = due;
    timer->Period = period;
    timer->Unscaled = unscaled;
    timer->Fire = std::move(fire);
    timer->StartFrame =
        FrameScheduler::InsideFrame() ? FrameScheduler::CurrentFrame() + 1 : FrameScheduler::CurrentFrame();
    T().Timers.push_back(timer);
    EnsureInstalled();
    return timer;
}

}  // namespace detail

namespace {

Observable<long> MakeTimer(std::int64_t due, std::int64_t period, bool unscaled) {
    return Observable<long>([due, period, unscaled](detail::ObserverPtr<long> down) {
        auto timer = detail::ScheduleRxTimer(due, period, unscaled, [down, period](long count) {
            down->Next(count);
            if (period <= 0) down->Complete();
        });
        return Disposable([timer] {
            timer->Alive = false;
            timer->Fire = nullptr;
        });
    });
}

}  // namespace

Observable<long> Observables::Timer(double seconds, bool unscaled) {
    return MakeTimer(detail::RxSecondsToTicks(seconds, "seconds"), 0, unscaled);
}

Observable<long> Observables::Interval(double period, bool unscaled) {
    std::int64_t ticks = detail::RxSecondsToTicks(period, "period");
    // Also rejects a positive period that rounds to no ticks, such as 0.00000004 s; a period of 0
    // would mean a timer that fires once.
    if (ticks <= 0) throw ArgumentOutOfRangeException("period");
    return MakeTimer(ticks, ticks, unscaled);
}

}  // namespace engine
