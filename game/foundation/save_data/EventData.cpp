/*
 * Answers questions about completed event levels by combining one LevelData per event with the
 * event's level count from LevelCounts. Levels run from 1 to that count, and the whole-event
 * checks come down to IsCompleted for single levels.
 */
#include "game/foundation/save_data/EventData.h"

#include "game/foundation/levels/LevelCounts.h"
#include "game/foundation/levels/LevelInfo.h"

namespace Game::SaveData {

int EventData::GetCurrentLevel(Game::EventKey eventKey) const {
    auto it = LevelDataMap.find(eventKey);
    // An event without a table is at level 1; find keeps the question from adding one.
    return it == LevelDataMap.end() ? 1 : it->second.GetCurrentLevel();
}

void EventData::SetCompleted(Game::EventKey eventKey, int level, Difficulty difficulty) {
    LevelDataMap[eventKey].SetCompleted(level, difficulty);
}

bool EventData::IsCompleted(Game::EventKey eventKey, int level, Difficulty difficulty) {
    return LevelDataMap[eventKey].IsCompleted(level, difficulty);
}

bool EventData::IsCompletedNormal(Game::EventKey eventKey) {
    return IsCompleted(eventKey, LevelCounts::GetEventLevelNum(eventKey), Difficulty::Normal);
}

bool EventData::IsCompletedAllLevels(Game::EventKey eventKey, Difficulty difficulty) {
    int levelNum = LevelCounts::GetEventLevelNum(eventKey);
    // With a level count of 0 the loop does not run and the answer is true.
    for (int level = 1; level <= levelNum; ++level)
        if (!IsCompleted(eventKey, level, difficulty)) return false;
    return true;
}

bool EventData::IsCompletedHard(Game::EventKey eventKey) { return IsCompletedAllLevels(eventKey, Difficulty::Hard); }
bool EventData::IsCompletedExpert(Game::EventKey eventKey) {
    return IsCompletedAllLevels(eventKey, Difficulty::Expert);
}

bool EventData::IsAchievementUnlockedNow(const LevelInfo& clearLevelInfo) {
    return IsAchievementUnlockedNow(clearLevelInfo.GameMode(), clearLevelInfo.EventKey(), clearLevelInfo.Level(),
                                    clearLevelInfo.Difficulty());
}

bool EventData::IsAchievementUnlockedNow(GameMode gameMode, Game::EventKey eventKey, int level, Difficulty difficulty) {
    if (gameMode != GameMode::Event) return false;
    // A replay of a level already completed at this difficulty unlocks nothing.
    if (IsCompleted(eventKey, level, difficulty)) return false;
    int levelNum = LevelCounts::GetEventLevelNum(eventKey);
    for (int other = 1; other <= levelNum; ++other) {
        // The level just cleared is not recorded yet, so it is left out. With 3 levels, clearing
        // level 2 gives true when 1 and 3 are completed at the same difficulty.
        if (other == level) continue;
        if (!IsCompleted(eventKey, other, difficulty)) return false;
    }
    return true;
}

}  // namespace Game::SaveData
