#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "game/features/room_deco/Room.h"
#include "game/foundation/catalogue/Enums.h"

namespace engine {
class GameObject;
}

namespace Game {

// Loads room models and places the one room on show under its own object.
class RoomProvider : public engine::Component {
public:
    ENGINE_CLONEABLE(RoomProvider)

    static std::string ModelName(RoomKey roomKey);
    // Checks the model "Rooms/<key>" exists (synchronous, despite the name); a missing one throws
    // engine::Exception "<key> not found.".
    static std::string GetRoomAsync(RoomKey roomKey);

    // Replaces the room on show with a new instance of `roomKey`'s model at the offsets, with
    // its first `unlockedCount` props placed. Throws as GetRoomAsync for a missing model, leaving
    // the room on show as it was.
    Room* CreateRoom(RoomKey roomKey, int unlockedCount, bool isFirstOpen);
    void RemoveRoom();
    Room* CurrentRoom() const { return _currentRoom.Get(); }

    void SetOffsets(const engine::Vector3& position, const engine::Vector3& eulerAngles) {
        _offsetPosition = position;
        _offsetEulerAngles = eulerAngles;
    }
    const engine::Vector3& OffsetPosition() const { return _offsetPosition; }
    const engine::Vector3& OffsetEulerAngles() const { return _offsetEulerAngles; }

private:
    engine::Vector3 _offsetPosition{-3.544f, 0, -1.389f};
    engine::Vector3 _offsetEulerAngles{0, 135, 0};
    engine::Ref<Room> _currentRoom;
};

}  // namespace Game
