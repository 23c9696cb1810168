/*
 * Answers whether a difficulty of a level is open or completed, for main levels, puzzle packs and
 * events, by reading the save records on each call. The IsOpen overloads share one rule,
 * OpenByTable, and differ in where the current level comes from and in which IsCompleted overload
 * they hand over as a lambda. The star counters share CountCompleted in the same way. This code
 * changes no save data and keeps no results.
 */
#include "game/play/level/LevelDifficulty.h"

#include "game/foundation/save_data/EventDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/foundation/save_data/PuzzlePackDataSaver.h"
#include "game/services/hub/RemoteSettings.h"

namespace Game {

namespace {

using SaveData::EventDataSaver;
using SaveData::LevelDataSaver;
using SaveData::PlayerDataSaver;
using SaveData::PuzzlePackDataSaver;

bool AllDifficultiesFollowNormal() {
    return RemoteSettings::IsAbKey(AbKeys::unlkdiff) || RemoteSettings::IsAbKey(AbKeys::sltdiff);
}

// Normal opens with the current level; Hard needs Normal completed; Expert (and anything else)
// needs Hard completed.
template <class Completed>
bool OpenByTable(int level, Difficulty difficulty, int currentLevel, bool normalRuleForAll, Completed completed) {
    // With currentLevel 5, Normal is open for levels 1 to 5 and closed for 6. When
    // normalRuleForAll is set, Hard and Expert get the same test and completed is not called.
    if (difficulty == Difficulty::Normal || normalRuleForAll) return currentLevel >= level;
    if (difficulty == Difficulty::Hard) return completed(Difficulty::Normal);
    // Looks just one step down: Normal is not asked about again, and currentLevel plays no part in
    // this branch.
    return completed(Difficulty::Hard);
}

template <class Completed>
int CountCompleted(Completed completed) {
    int count = 0;
    for (auto d : {Difficulty::Normal, Difficulty::Hard, Difficulty::Expert})
        if (completed(d)) ++count;
    return count;
}

}  // namespace

bool LevelDifficulty::IsOpen(int level, Game::Difficulty difficulty) {
    // The A/B groups are evaluated as an argument, so they are asked even when difficulty is
    // Normal.
    return OpenByTable(level, difficulty, PlayerDataSaver::Instance().Data().Level, AllDifficultiesFollowNormal(),
                       [level](Difficulty d) { return IsCompleted(level, d); });
}

bool LevelDifficulty::IsOpen(int level, Game::Difficulty difficulty, PuzzlePackKey puzzlePackKey) {
    // Compares with the pack's own current level, so progress in the main levels opens no Normal
    // level here.
    return OpenByTable(level, difficulty, PuzzlePackDataSaver::Instance().Data().GetCurrentLevel(puzzlePackKey),
                       AllDifficultiesFollowNormal(),
                       [level, puzzlePackKey](Difficulty d) { return IsCompleted(level, d, puzzlePackKey); });
}

bool LevelDifficulty::IsOpen(int level, Game::Difficulty difficulty, EventKey eventKey) {
    // The fixed false keeps the step-by-step rule for events: Hard needs Normal completed in the
    // same event.
    return OpenByTable(level, difficulty, EventDataSaver::Instance().Data().GetCurrentLevel(eventKey), false,
                       [level, eventKey](Difficulty d) { return IsCompleted(level, d, eventKey); });
}

bool LevelDifficulty::IsCompleted(int level, Game::Difficulty difficulty) {
    return LevelDataSaver::Instance().Data().IsCompleted(level, difficulty);
}

bool LevelDifficulty::IsCompleted(int level, Game::Difficulty difficulty, PuzzlePackKey puzzlePackKey) {
    return PuzzlePackDataSaver::Instance().Data().IsCompleted(puzzlePackKey, level, difficulty);
}

bool LevelDifficulty::IsCompleted(int level, Game::Difficulty difficulty, EventKey eventKey) {
    return EventDataSaver::Instance().Data().IsCompleted(eventKey, level, difficulty);
}

bool LevelDifficulty::IsCompletedAnyDifficulty(int level) {
    return LevelDataSaver::Instance().Data().IsCompletedAnyDifficulty(level);
}

int LevelDifficulty::CalcCompletedDifficultyNum(int level) {
    return CountCompleted([level](Difficulty d) { return IsCompleted(level, d); });
}

int LevelDifficulty::CalcCompletedDifficultyNum(int level, PuzzlePackKey puzzlePackKey) {
    return CountCompleted([level, puzzlePackKey](Difficulty d) { return IsCompleted(level, d, puzzlePackKey); });
}

int LevelDifficulty::CalcCompletedDifficultyNum(int level, EventKey eventKey) {
    return CountCompleted([level, eventKey](Difficulty d) { return IsCompleted(level, d, eventKey); });
}

}  // namespace Game
