#include "game/services/ServiceWaits.h"

#include "engine/core/Time.h"

namespace Game {

engine::Task<bool> WaitUntilOrTimeoutAsync(std::function<bool()> done, double seconds,
                                           engine::CancellationToken token) {
    if (done()) co_return true;
    const double start = engine::Time::GameTime();
    co_await engine::WaitUntil([done, start, seconds] { return done() || engine::Time::GameTime() - start >= seconds; },
                               token);
    co_return done();
}

engine::Task<bool> AwaitWithTimeoutAsync(engine::Task<void> task, double seconds, engine::CancellationToken token) {
    // Polled rather than awaited: a task that never ends must not hold this frame for ever.
    const bool ended = co_await WaitUntilOrTimeoutAsync([task] { return task.IsCompleted(); }, seconds, token);
    if (!ended) {
        task.Forget();
        co_return false;
    }
    task.GetResult();
    co_return true;
}

}  // namespace Game
