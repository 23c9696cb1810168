/*
 * Adds the stars already earned in main levels and puzzle packs to the player's star number, once
 * per player record. A saved flag makes later calls return at once.
 */
#include "game/play/level/StarDataConverter.h"

#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/foundation/save_data/PuzzlePackDataSaver.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/level/LevelDifficulty.h"
#include "game/play/level/LevelGroup.h"

namespace Game {

void StarDataConverter::ConvertLevelProgressToStar() {
    auto& saver = SaveData::PlayerDataSaver::Instance();
    if (saver.Data().ConvertedLevelProgressToStar) return;
    // Throws when the main list is missing: counted as empty, its stars would be lost for good.
    LevelBuilder::GetLevelNum();
    int total = LevelGroup::CalcStarNumInAllGroup();
    for (PuzzlePackKey pack : SaveData::PuzzlePackDataSaver::Instance().Data().PuzzlePackList()) {
        int levelNum = LevelBuilder::GetPuzzlePackLevelNum(pack);
        for (int level = 1; level <= levelNum; ++level)
            total += LevelDifficulty::CalcCompletedDifficultyNum(level, pack);
    }
    auto& player = saver.Data();
    player.StarNum += total;
    // The sum and the flag change together, after all counting and before the one Save, so an
    // exception while counting leaves both untouched and the next call starts again.
    player.ConvertedLevelProgressToStar = true;
    saver.Save();
}

}  // namespace Game
