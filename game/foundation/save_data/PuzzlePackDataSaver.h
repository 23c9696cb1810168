/*
 * Gives the PuzzlePackData record its one shared saver; caching and failure handling come from
 * SaverBase.
 */
#pragma once

#include "game/foundation/save_data/PuzzlePackData.h"
#include "game/foundation/save_data/SaverBase.h"

namespace Game::SaveData {

class PuzzlePackDataSaver : public SaverBase<PuzzlePackDataSaver, PuzzlePackData> {
public:
    PuzzlePackDataSaver() = default;
};

}  // namespace Game::SaveData
