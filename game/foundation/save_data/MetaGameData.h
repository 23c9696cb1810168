#pragma once

#include <map>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonMapping.h"
#include "game/foundation/catalogue/Enums.h"

namespace Game::SaveData {

// Room decoration progress: props unlocked per room and the room being decorated.
class MetaGameData {
public:
    RoomKey CurrentRoomKey = RoomKey::Room1;

    // A room without an entry is first added with 0.
    int GetUnlockedCount(RoomKey key);
    void SetUnlockedCount(RoomKey key, int unlockedCount);
    void UnlockRoomProp(RoomKey key);
    void UnlockRoom();
    // After the last room comes the first.
    RoomKey GetNextRoomKey() const;
    bool IsFirstRoom() const;
    bool IsLastRoom() const;
    bool IsAllLock();
    // Stars for the next prop of the current room. A room has ten props, so this is defined only
    // while fewer than ten are unlocked; past that (or for a negative count from a damaged
    // record) it throws ArgumentOutOfRangeException.
    int GetNeedStarCountForUnlock();

private:
    std::map<RoomKey, int> _metaGameDataMap;

    friend void ToJson(nlohmann::json& json, const MetaGameData& data) {
        engine::JsonWrite(json, "_metaGameDataMap", data._metaGameDataMap);
        engine::JsonWrite(json, "CurrentRoomKey", data.CurrentRoomKey);
    }
    friend void FromJson(const nlohmann::json& json, MetaGameData& data) {
        engine::JsonRead(json, "_metaGameDataMap", data._metaGameDataMap);
        engine::JsonRead(json, "CurrentRoomKey", data.CurrentRoomKey);
    }
};

}  // namespace Game::SaveData
