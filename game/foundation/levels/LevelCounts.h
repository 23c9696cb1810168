#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/foundation/catalogue/Enums.h"

namespace Game {

// How many rows each level list holds: a level list row is one non-blank line of its text
// resource. The one owner of these counts and of which main list is in use: the progress records
// count with it, and the level builder takes its counts and its main list's pattern from here.
//
// A list is counted once per resource name and kept until the application reloads. A missing
// list throws "Pattern not found. " + the resource name, as the builder's loader does; only a
// missing main list counts as empty in GetLevelNum (with an error logged), since the home counts
// it everywhere.
class LevelCounts {
public:
    static int GetLevelNum();
    // The main list's count for callers that must not take a missing list for an empty one:
    // throws "Pattern not found. " + its name instead.
    static int RequireLevelNum();
    static int GetDailyChallengeNum();
    static int GetPuzzlePackLevelNum(PuzzlePackKey puzzlePackKey);
    static int GetEventLevelNum(EventKey eventKey);
    static int GetAnniversaryLimitedNum();

    // The main list's pattern ("Levels_<pattern>"). The remote settings provide it (the A/B
    // group); without a provider it is 0. The provider is wiring, so it outlives a reload.
    static std::int64_t LevelPattern();
    static void SetLevelPatternProvider(std::function<std::int64_t()> provider);

    // The resource names, e.g. "Levels_0", "PuzzlePack_BabyAnimals_0", "Event_TropicalParadise_0".
    static std::string LevelListName(std::int64_t pattern);
    static std::string DailyChallengeListName();
    static std::string PuzzlePackListName(PuzzlePackKey puzzlePackKey);
    static std::string EventListName(EventKey eventKey);
    static std::string AnniversaryLimitedListName();

private:
    static int CountRows(const std::string& resourceName);
};

}  // namespace Game
