/*
 * Gives the EventData record its one shared saver, with all loading and saving inherited from
 * SaverBase.
 */
#pragma once

#include "game/foundation/save_data/EventData.h"
#include "game/foundation/save_data/SaverBase.h"

namespace Game::SaveData {

class EventDataSaver : public SaverBase<EventDataSaver, EventData> {
public:
    EventDataSaver() = default;
};

}  // namespace Game::SaveData
