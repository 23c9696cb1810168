/*
 * Maps main levels to fixed-size groups by arithmetic and sums stars or checks completion over a
 * group's range. GetLevelBegin and GetLevelEnd define that range, both ends included, and the
 * loops and tests below rely on them.
 */
#include "game/play/level/LevelGroup.h"

#include <algorithm>
#include <cmath>

#include "game/foundation/levels/LevelCounts.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/level/LevelDifficulty.h"

namespace Game {

int LevelGroup::MaxLevelNum() { return LevelCounts::GetLevelNum(); }

// With 85 levels, 85 / 40 = 2.125 rounds up to 3 groups; integer division would lose the short
// last one.
int LevelGroup::MaxGroupNum() {
    // Single precision, as the level screens have always counted it.
    return static_cast<int>(std::ceil(static_cast<float>(MaxLevelNum()) / static_cast<float>(LevelNumInGroup)));
}

int LevelGroup::GetLevelBegin(int groupNo) { return (groupNo - 1) * LevelNumInGroup + 1; }

// With 85 levels, group 3 ends at 85 and not at 120.
int LevelGroup::GetLevelEnd(int groupNo) { return std::min(MaxLevelNum(), groupNo * LevelNumInGroup); }

// Subtracting 1 first keeps level 40 in group 1 (39 / 40 + 1) and puts 41 in group 2.
int LevelGroup::CalcGroupNo(int level) { return std::min((level - 1) / LevelNumInGroup + 1, MaxGroupNum()); }

bool LevelGroup::IsLevelInGroup(int level, int groupNo) {
    return GetLevelBegin(groupNo) <= level && level <= GetLevelEnd(groupNo);
}

bool LevelGroup::IsOpen(int groupNo) {
    return SaveData::PlayerDataSaver::Instance().Data().Level >= GetLevelBegin(groupNo);
}

int LevelGroup::CalcStarNumInGroup(int groupNo) {
    int stars = 0;
    for (int level = GetLevelBegin(groupNo), end = GetLevelEnd(groupNo); level <= end; ++level)
        stars += LevelDifficulty::CalcCompletedDifficultyNum(level);
    return stars;
}

int LevelGroup::CalcStarNumInAllGroup() {
    int stars = 0;
    for (int group = 1, last = MaxGroupNum(); group <= last; ++group) stars += CalcStarNumInGroup(group);
    return stars;
}

int LevelGroup::GetMaxStarNumInGroup(int groupNo) {
    // A short group has a smaller maximum: levels 81 to 85 give 3 * 5 = 15.
    return MaxStarNumInLevel * (GetLevelEnd(groupNo) - GetLevelBegin(groupNo) + 1);
}

bool LevelGroup::IsCompletedAllLevelInGroup(int groupNo, Game::Difficulty difficulty) {
    // A group past the last one has an empty range, so the answer is true.
    for (int level = GetLevelBegin(groupNo), end = GetLevelEnd(groupNo); level <= end; ++level)
        if (!LevelDifficulty::IsCompleted(level, difficulty)) return false;
    return true;
}

bool LevelGroup::IsCompletedAllLevelAnyDifficultyInGroup(int groupNo) {
    for (int level = GetLevelBegin(groupNo), end = GetLevelEnd(groupNo); level <= end; ++level)
        if (!LevelDifficulty::IsCompletedAnyDifficulty(level)) return false;
    return true;
}

}  // namespace Game
