#pragma once

// The bounded wait on an outside client's answer. It counts unscaled time, so a paused game
// (time scale 0) still gives up on a client that never answers.

#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/Task.h"

namespace Game {

// Seconds any one call to a cloud, store or platform client may take.
inline constexpr double ClientTimeoutSeconds = 30.0;

// Checks `done` once per frame on the update step until it holds (true) or `seconds` of unscaled
// time have passed (false). Cancellation ends it as cancelled.
inline engine::Task<bool> WaitForClientAsync(std::function<bool()> done, double seconds,
                                             engine::CancellationToken token = {}) {
    return engine::WaitUntilOrTimeout(std::move(done), seconds, engine::DelayType::UnscaledDeltaTime, token);
}

}  // namespace Game
