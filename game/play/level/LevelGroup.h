#pragma once

#include "game/foundation/catalogue/Enums.h"

namespace Game {

// The main levels in groups of 40, numbered from 1; the last group may be shorter.
class LevelGroup {
public:
    static constexpr int LevelNumInGroup = 40;
    static constexpr int MaxStarNumInLevel = 3;

    static int MaxLevelNum();
    static int MaxGroupNum();
    static int GetLevelBegin(int groupNo);
    static int GetLevelEnd(int groupNo);
    // Levels past the last group fall into the last group, level 0 into group 1.
    static int CalcGroupNo(int level);
    static bool IsLevelInGroup(int level, int groupNo);
    static bool IsOpen(int groupNo);
    static int CalcStarNumInGroup(int groupNo);
    static int CalcStarNumInAllGroup();
    static int GetMaxStarNumInGroup(int groupNo);
    static bool IsCompletedAllLevelInGroup(int groupNo, Game::Difficulty difficulty);
    static bool IsCompletedAllLevelAnyDifficultyInGroup(int groupNo);
};

}  // namespace Game
