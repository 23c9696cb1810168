/*
 * Gives the board record its saver; whatever the saver does comes from SaverBase.
 */
#pragma once

#include "game/foundation/save_data/BoardData.h"
#include "game/foundation/save_data/SaverBase.h"

namespace Game::SaveData {

class BoardDataSaver : public SaverBase<BoardDataSaver, BoardData> {
public:
    BoardDataSaver() = default;
};

}  // namespace Game::SaveData
