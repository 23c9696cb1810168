/*
 * Counts videos per pack under the enum member's name, so renumbering the enum keeps stored
 * counts, while renaming a member detaches its count.
 */
#include "game/foundation/save_data/RewardVideoViewingData.h"

namespace Game {

int RewardVideoViewingData::GetPuzzlePackViewingCount(PuzzlePackKey puzzlePackKey) {
    return ViewingCountMap[engine::EnumName(puzzlePackKey)];
}

void RewardVideoViewingData::AddPuzzlePackViewingCount(PuzzlePackKey puzzlePackKey) {
    ++ViewingCountMap[engine::EnumName(puzzlePackKey)];
}

// Removing a pack without an entry does nothing.
void RewardVideoViewingData::RemovePuzzlePackViewingCount(PuzzlePackKey puzzlePackKey) {
    ViewingCountMap.erase(engine::EnumName(puzzlePackKey));
}

}  // namespace Game
