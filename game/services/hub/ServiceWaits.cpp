#include "game/services/hub/ServiceWaits.h"

namespace Game {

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
