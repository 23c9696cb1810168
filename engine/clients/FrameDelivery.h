#pragma once

// Clients hand their callbacks to the game through the frame loop, never from inside the call
// that asked for them unless a fake is told to.

#include <functional>

namespace engine {

// Runs `callback` on the main thread after `frames` frames (at the start of that frame's update
// step); 0 runs it at once. Dropped when the engine is reset before then.
void DeliverAfterFrames(int frames, std::function<void()> callback);
// Runs `callback` once `seconds` of game time have passed.
void DeliverAfterGameSeconds(double seconds, std::function<void()> callback);
// The same in unscaled seconds: it keeps counting while the game's time scale is 0.
void DeliverAfterUnscaledSeconds(double seconds, std::function<void()> callback);

}  // namespace engine
