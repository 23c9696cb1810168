#pragma once

#include <utility>

#include "game/foundation/catalogue/Enums.h"

namespace Game {

class LevelInfo;
namespace SaveData {
class AnniversaryData;
class LevelData;
}  // namespace SaveData

// The anniversary level-clear bonus: main-level clears counted toward a goal that unlocks a frame.
class AnniversaryLevelBonus {
public:
    static constexpr int GoalClearLevelCount = 40;

    // The one counting rule, on records in memory: a clear of a main level counts once counting
    // has started and until the goal is met; replaying a (level, difficulty) cleared before does
    // not count while uncleared main levels remain. Asked before the clear is recorded in
    // `levels`. Returns whether it counted (then `anniversary` holds the new count).
    static bool AddClearCount(SaveData::AnniversaryData& anniversary, const SaveData::LevelData& levels,
                              GameMode gameMode, int level, Difficulty difficulty);
    // The same on the cached records, saving the anniversary record when it counted.
    static void AddClearCountAndSaveIfNeed(const LevelInfo& clearLevelInfo);
    static void AddClearCountAndSaveIfNeed(GameMode gameMode, int level, Difficulty difficulty);

    // Counting starts with the first visit of the event page (saved once).
    static void StartCounting();
    static bool IsCountingStarted();
    static int GetClearLevelCount();
    static bool IsGoalArrived();
    // The goal is met and the reward frame is not owned yet.
    static bool CanUnlockSkin();
    // Unlocks and selects the reward frame and saves the player's skins.
    static void UnlockSkin();
    // The level the event page proposes: the player's next main level at Normal; past the last
    // level, the lowest uncleared (level, difficulty); with everything cleared, a level and a
    // difficulty drawn from the shared gameplay random source.
    static std::pair<int, Difficulty> GetTargetLevelAndDifficulty();
};

}  // namespace Game
