/*
 * Gives the LevelData record its one shared saver; SaverBase does the loading and saving.
 */
#pragma once

#include "game/foundation/save_data/LevelData.h"
#include "game/foundation/save_data/SaverBase.h"

namespace Game::SaveData {

class LevelDataSaver : public SaverBase<LevelDataSaver, LevelData> {
public:
    LevelDataSaver() = default;
};

}  // namespace Game::SaveData
