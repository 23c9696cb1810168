/*
 * Gives the PlayerData record its one shared saver, adding nothing to what SaverBase does.
 */
#pragma once

#include "game/foundation/save_data/PlayerData.h"
#include "game/foundation/save_data/SaverBase.h"

namespace Game::SaveData {

class PlayerDataSaver : public SaverBase<PlayerDataSaver, PlayerData> {
public:
    PlayerDataSaver() = default;
};

}  // namespace Game::SaveData
