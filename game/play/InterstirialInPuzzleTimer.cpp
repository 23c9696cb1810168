/*
 * Measures real time since the last reset by subtracting one shared start time from the engine's
 * clock; application load also resets it.
 */
#include "game/play/InterstirialInPuzzleTimer.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace Game {

ENGINE_ON_APPLICATION_LOAD("Game::InterstirialInPuzzleTimer", [] { InterstirialInPuzzleTimer::ResetTimer(); });

void InterstirialInPuzzleTimer::ResetTimer() { _startTime = static_cast<float>(engine::Time::RealtimeSinceStartup()); }

float InterstirialInPuzzleTimer::GetElapseTime() {
    return static_cast<float>(engine::Time::RealtimeSinceStartup()) - _startTime;
}

}  // namespace Game
