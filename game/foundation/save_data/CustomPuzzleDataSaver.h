#pragma once

#include "game/foundation/save_data/CustomPuzzlePlayerData.h"
#include "game/foundation/save_data/SaverBase.h"

namespace Game::SaveData {

// Stored under the record's name, "CustomPuzzlePlayerData", not the saver's.
class CustomPuzzleDataSaver : public SaverBase<CustomPuzzleDataSaver, CustomPuzzlePlayerData> {
public:
    CustomPuzzleDataSaver() = default;
};

}  // namespace Game::SaveData
