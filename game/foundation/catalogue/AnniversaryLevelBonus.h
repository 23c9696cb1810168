#pragma once

#include "game/foundation/catalogue/Enums.h"

namespace Game {

class LevelInfo;

// The anniversary level-clear bonus: main-level clears counted toward a goal.
class AnniversaryLevelBonus {
public:
    static constexpr int GoalClearLevelCount = 40;

    // Called by the puzzle result while the event is open, before the clear is recorded. Counts
    // a clear of a main level once counting has started and until the goal is met; replaying a
    // (level, difficulty) cleared before does not count while uncleared main levels remain.
    // Saves the anniversary record when it counted.
    static void AddClearCountAndSaveIfNeed(const LevelInfo& clearLevelInfo);
    static void AddClearCountAndSaveIfNeed(GameMode gameMode, int level, Difficulty difficulty);
};

}  // namespace Game
