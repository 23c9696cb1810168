#pragma once

#include <functional>
#include <utility>

namespace Game {

class LevelInfo;

// The bookkeeping of a completed puzzle: the clear reward, the star, the home-puzzle check, the
// anniversary count and the mode's progress, all in memory, then one commit that stores them
// and removes the board in play together, so a kill can never leave a paid board to be paid
// again at the next start.
class GameControllerResultHelper {
public:
    struct Outcome {
        int OwnGem = 0;
        int RewardGem = 0;
        int OwnStar = 0;
        int RewardStar = 0;
        bool EventAchieved = false;
        // The commit reached the store.
        bool Saved = false;
    };

    // (gems before, reward). Not saved.
    static std::pair<int, int> GiveResultRewardGem(const LevelInfo& levelInfo);
    // (stars before, 1 for a first completion in Level, PuzzlePack and Event, else 0). Not saved.
    static std::pair<int, int> GiveResultRewardStar(const LevelInfo& levelInfo);
    static void PrepareForHomePuzzle(const LevelInfo& levelInfo);
    // Counts the clear toward the anniversary level bonus while the event is open; the record
    // goes with the commit. True when it counted.
    static bool AdvanceAnniversaryProgress(const LevelInfo& levelInfo);
    // Whether the mode's frontier advanced. Not saved.
    static bool ProceedLevel(const LevelInfo& levelInfo, float playtime);
    // The player record, the mode's record (and the anniversary record when it changed) written
    // and the board in play removed in one transaction. False when the store refused: the
    // progress stays in memory for the next save, and the board in play is removed on its own so
    // that it cannot be paid twice.
    static bool CommitResult(const LevelInfo& levelInfo, bool anniversaryChanged);

    // Everything from the reward to the commit, in order.
    static Outcome Complete(const LevelInfo& levelInfo, float playtime);

    // Steps of Complete, for tests that stop the process between them.
    enum class Step { Gem = 1, Star, HomePuzzle, Anniversary, EventAchievement, Proceed, Notification, Commit };
    static void SetStepHookForTests(std::function<void(Step)> hook);
};

}  // namespace Game
