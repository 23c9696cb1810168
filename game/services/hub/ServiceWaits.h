#pragma once

// Waits of the providers. Every wait counts game time and is bounded where start-up depends on
// it, so a service that never answers costs at most its time-out.

#include <functional>
#include <memory>
#include <string>

#include "engine/async/FrameWaits.h"
#include "engine/async/Task.h"

namespace Game {

// Seconds of game time start-up gives any one service before it goes on without it.
inline constexpr double StartupWaitTimeoutSeconds = 5.0;

// Waits, checking once per frame on the update step, until `done` holds or `seconds` of game time
// have passed. True when `done` held. Cancellation ends it as cancelled.
inline engine::Task<bool> WaitUntilOrTimeoutAsync(std::function<bool()> done, double seconds,
                                                  engine::CancellationToken token = {}) {
    return engine::WaitUntilOrTimeout(std::move(done), seconds, engine::DelayType::DeltaTime, token);
}

// Waits for `task` for at most `seconds` of game time. True when it ended in time (its failure is
// then rethrown); false after the time-out, when a later failure goes to the unobserved handler.
engine::Task<bool> AwaitWithTimeoutAsync(engine::Task<void> task, double seconds, engine::CancellationToken token = {});

// Lets a callback handed to a client outlive the provider that registered it: the callback
// checks Alive() first.
class AliveFlag {
public:
    AliveFlag() : _alive(std::make_shared<char>()) {}
    AliveFlag(const AliveFlag&) = delete;
    AliveFlag& operator=(const AliveFlag&) = delete;
    std::weak_ptr<char> Watch() const { return _alive; }

private:
    std::shared_ptr<char> _alive;
};

}  // namespace Game
