/*
 * Gives the MetaGameData record its one shared saver, cached and stored as SaverBase describes.
 */
#pragma once

#include "game/foundation/save_data/MetaGameData.h"
#include "game/foundation/save_data/SaverBase.h"

namespace Game::SaveData {

class MetaGameDataSaver : public SaverBase<MetaGameDataSaver, MetaGameData> {
public:
    MetaGameDataSaver() = default;
};

}  // namespace Game::SaveData
