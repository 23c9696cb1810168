/*
 * Polls a condition until it holds or a deadline passes, returning at once when it already holds.
 */
#include "game/services/hub/ClientWait.h"

#include "engine/async/FrameWaits.h"
#include "engine/core/Time.h"

namespace Game {

engine::Task<bool> WaitForClientAsync(std::function<bool()> done, double seconds, engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (done()) co_return true;
    const double start = engine::Time::UnscaledTime();
    std::function<bool()> finished = [done, start, seconds] {
        return done() || engine::Time::UnscaledTime() - start >= seconds;
    };
    auto waiting = engine::WaitUntil(std::move(finished), token);
    co_await waiting;
    // The wait also ends on the deadline, so the condition itself decides the result.
    co_return done();
}

}  // namespace Game
