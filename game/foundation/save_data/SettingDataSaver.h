/*
 * Ties SettingData to the shared saver base and adds no behaviour of its own.
 */
#pragma once

#include "game/foundation/save_data/SaverBase.h"
#include "game/foundation/save_data/SettingData.h"

namespace Game::SaveData {

class SettingDataSaver : public SaverBase<SettingDataSaver, SettingData> {
public:
    SettingDataSaver() = default;
};

}  // namespace Game::SaveData
