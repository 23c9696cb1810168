#pragma once

namespace Game {

// Time since the last in-puzzle ad came due (or the board was loaded), on the real clock since
// start-up. The name keeps its old spelling; other code refers to it by it.
class InterstirialInPuzzleTimer {
public:
    static void ResetTimer();
    static float GetElapseTime();

private:
    static inline float _startTime = 0.0f;
};

}  // namespace Game
