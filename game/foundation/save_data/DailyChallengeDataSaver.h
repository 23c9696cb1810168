/*
 * Ties the daily challenge record to SaverBase and adds no behaviour of its own.
 */
#pragma once

#include "game/foundation/save_data/DailyChallengeData.h"
#include "game/foundation/save_data/SaverBase.h"

namespace Game::SaveData {

class DailyChallengeDataSaver : public SaverBase<DailyChallengeDataSaver, DailyChallengeData> {
public:
    DailyChallengeDataSaver() = default;
};

}  // namespace Game::SaveData
