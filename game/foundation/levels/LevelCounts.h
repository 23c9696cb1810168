#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/foundation/catalogue/Enums.h"

namespace Game {

// How many rows each level list holds: a level list row is one non-blank line of its text
// resource. The progress records need only these counts; the level builder reads the rows
// themselves from the same resources and should take these counts over as its own.
//
// A list is counted once per resource name and kept until the application reloads. A missing
// list throws "Pattern not found. " + the resource name, as the builder's loader does; only a
// missing main list counts as empty (with an error logged), since the home counts it everywhere.
class LevelCounts {
public:
    static int GetLevelNum();
    static int GetDailyChallengeNum();
    static int GetPuzzlePackLevelNum(PuzzlePackKey puzzlePackKey);
    static int GetEventLevelNum(EventKey eventKey);
    static int GetAnniversaryLimitedNum();

    // The main list's pattern comes from the remote A/B groups once they are wired; until then
    // (and after each reload) it is 0.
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
