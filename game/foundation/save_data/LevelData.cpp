/*
 * Records and queries level completions in a nested map, level first and then difficulty. Writing
 * creates missing entries, while the queries only look them up, so asking about an unplayed level
 * leaves the saved record unchanged. The searches over main levels take their upper bound from
 * LevelCounts, whereas GetCurrentLevel works from the stored entries alone.
 */
#include "game/foundation/save_data/LevelData.h"

#include <algorithm>

#include "game/foundation/levels/LevelCounts.h"

namespace Game::SaveData {

void LevelData::SetCompleted(int level, Difficulty difficulty) {
    LevelMap[level].DifficultyMap[difficulty].IsCompleted = true;
}

bool LevelData::IsCompleted(int level, Difficulty difficulty) const {
    auto levelIt = LevelMap.find(level);
    if (levelIt == LevelMap.end()) return false;
    const auto& difficulties = levelIt->second.DifficultyMap;
    auto it = difficulties.find(difficulty);
    return it != difficulties.end() && it->second.IsCompleted;
}

bool LevelData::IsCompletedAnyDifficulty(int level) const {
    return IsCompleted(level, Difficulty::Normal) || IsCompleted(level, Difficulty::Hard) ||
           IsCompleted(level, Difficulty::Expert);
}

int LevelData::GetNotClearedMinLevel(Difficulty difficulty) const {
    int levelNum = LevelCounts::GetLevelNum();
    // With 3 main levels and levels 1 and 3 completed, the scan stops at the gap and gives 2.
    for (int level = 1; level <= levelNum; ++level)
        if (!IsCompleted(level, difficulty)) return level;
    return levelNum + 1;
}

std::pair<int, Difficulty> LevelData::GetNotClearedMinLevelAndDifficulty() const {
    int levelNum = LevelCounts::GetLevelNum();
    for (Difficulty difficulty : {Difficulty::Normal, Difficulty::Hard, Difficulty::Expert}) {
        int level = GetNotClearedMinLevel(difficulty);
        // A finished difficulty yields levelNum + 1, which fails this test and moves on to the
        // next one.
        if (level <= levelNum) return {level, difficulty};
    }
    return {levelNum + 1, Difficulty::Expert};
}

bool LevelData::IsCompletedNormal() const { return IsCompleted(LevelCounts::GetLevelNum(), Difficulty::Normal); }
bool LevelData::IsCompletedHard() const { return IsCompleted(LevelCounts::GetLevelNum(), Difficulty::Hard); }
bool LevelData::IsCompletedExpert() const { return IsCompleted(LevelCounts::GetLevelNum(), Difficulty::Expert); }

int LevelData::GetCurrentLevel() const {
    if (LevelMap.empty()) return 1;
    int highest = 1;
    // Gaps are ignored: completions at levels 2 and 5 give 6.
    for (const auto& [level, data] : LevelMap)
        if (IsCompletedAnyDifficulty(level) && level > highest) highest = level;
    return highest + 1;
}

}  // namespace Game::SaveData
