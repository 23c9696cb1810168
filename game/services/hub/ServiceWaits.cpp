#include "game/services/hub/ServiceWaits.h"

#include "engine/core/Time.h"

namespace Game {

engine::Task<bool> WaitUntilOrTimeoutAsync(std::function<bool()> done, double seconds,
                                           engine::CancellationToken token) {
    if (done()) co_return true;
    const double start = engine::Time::GameTime();
    // Arguments are built before the await: g++ 12 mishandles temporaries that live across one.
    std::function<bool()> finished = [done, start, seconds] {
        return done() || engine::Time::GameTime() - start >= seconds;
    };
    auto waiting = engine::WaitUntil(std::move(finished), token);
    co_await waiting;
    co_return done();
}

engine::Task<bool> AwaitWithTimeoutAsync(engine::Task<void> task, double seconds, engine::CancellationToken token) {
    // Polled rather than awaited: a task that never ends must not hold this frame for ever.
    std::function<bool()> completed = [task] { return task.IsCompleted(); };
    auto waiting = WaitUntilOrTimeoutAsync(std::move(completed), seconds, token);
    const bool ended = co_await waiting;
    if (!ended) {
        task.Forget();
        co_return false;
    }
    task.GetResult();
    co_return true;
}

}  // namespace Game
