/*
 * Tracks how many props each room has unlocked and moves the current room along the order of the
 * RoomKey values. The current room's count doubles as the index into the price table. Unlocking a
 * room changes only which room is current and leaves every count as it was.
 */
#include "game/foundation/save_data/MetaGameData.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/core/Logging.h"

namespace Game::SaveData {

int MetaGameData::GetUnlockedCount(RoomKey key) { return _metaGameDataMap.try_emplace(key, 0).first->second; }

void MetaGameData::SetUnlockedCount(RoomKey key, int unlockedCount) { _metaGameDataMap[key] = unlockedCount; }

void MetaGameData::UnlockRoomProp(RoomKey key) { SetUnlockedCount(key, GetUnlockedCount(key) + 1); }

void MetaGameData::UnlockRoom() { CurrentRoomKey = GetNextRoomKey(); }

RoomKey MetaGameData::GetNextRoomKey() const {
    const auto& rooms = engine::EnumValues<RoomKey>();
    auto it = std::find(rooms.begin(), rooms.end(), CurrentRoomKey);
    // The order of the tests matters: the iterator advances only when the current room was found,
    // so end() is never incremented.
    if (it == rooms.end() || ++it == rooms.end()) return rooms.front();
    return *it;
}

bool MetaGameData::IsFirstRoom() const { return CurrentRoomKey == engine::EnumValues<RoomKey>().front(); }

bool MetaGameData::IsLastRoom() const { return CurrentRoomKey == engine::EnumValues<RoomKey>().back(); }

bool MetaGameData::IsAllLock() { return GetUnlockedCount(CurrentRoomKey) == 0 && IsFirstRoom(); }

int MetaGameData::GetNeedStarCountForUnlock() {
    int unlocked = GetUnlockedCount(CurrentRoomKey);
    const auto& prices = Global::NeedStarForUnlockRoomPropMap;
    // The count is the index of the next price: with 3 props unlocked, prices[3] is the fourth. A
    // negative count must be stopped before the cast to size_t turns it into a huge index.
    if (unlocked < 0 || unlocked >= static_cast<int>(prices.size())) {
        std::string message =
            engine::Format("No room prop left to unlock. room={0} unlockedCount={1}", CurrentRoomKey, unlocked);
        Logging::Error(message);
        throw engine::ArgumentOutOfRangeException("unlockedCount", message);
    }
    return prices[static_cast<std::size_t>(unlocked)];
}

}  // namespace Game::SaveData
