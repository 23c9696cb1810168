#pragma once

#include "game/foundation/catalogue/Enums.h"

namespace Game {

// Which difficulties of a level are open and completed, for main levels, packs and events. The
// A/B groups `unlkdiff` and `sltdiff` open every difficulty up to the player's level (not for
// events); they are asked afresh on every call.
class LevelDifficulty {
public:
    static bool IsOpen(int level, Game::Difficulty difficulty);
    static bool IsOpen(int level, Game::Difficulty difficulty, PuzzlePackKey puzzlePackKey);
    static bool IsOpen(int level, Game::Difficulty difficulty, EventKey eventKey);
    static bool IsCompleted(int level, Game::Difficulty difficulty);
    static bool IsCompleted(int level, Game::Difficulty difficulty, PuzzlePackKey puzzlePackKey);
    static bool IsCompleted(int level, Game::Difficulty difficulty, EventKey eventKey);
    static bool IsCompletedAnyDifficulty(int level);
    // 0 to 3: the level's star count.
    static int CalcCompletedDifficultyNum(int level);
    static int CalcCompletedDifficultyNum(int level, PuzzlePackKey puzzlePackKey);
    static int CalcCompletedDifficultyNum(int level, EventKey eventKey);
};

}  // namespace Game
