/*
 * Binds AnniversaryData to SaverBase, passing itself as the first template argument, and adds
 * nothing more.
 */
#pragma once

#include "game/foundation/save_data/AnniversaryData.h"
#include "game/foundation/save_data/SaverBase.h"

namespace Game::SaveData {

class AnniversaryDataSaver : public SaverBase<AnniversaryDataSaver, AnniversaryData> {
public:
    AnniversaryDataSaver() = default;
};

}  // namespace Game::SaveData
