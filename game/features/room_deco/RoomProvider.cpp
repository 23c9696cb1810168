/*
 * Maps a room key to its model template and swaps the room instance on show. CreateRoom is the way
 * in: it resolves the model, clears the old instance, then places and starts the new one.
 */
#include "game/features/room_deco/RoomProvider.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/features/room_deco/Room.h"
#include "game/features/room_deco/RoomModels.h"

namespace Game {

std::string RoomProvider::ModelName(RoomKey roomKey) { return engine::Format("Rooms/{0}", roomKey); }

std::string RoomProvider::GetRoomAsync(RoomKey roomKey) {
    // Has to come first: HasTemplate can only find the model once the templates are registered.
    RoomModels::Register();
    std::string name = ModelName(roomKey);
    if (!engine::Resources::HasTemplate(name)) throw engine::Exception(engine::Format("{0} not found.", roomKey));
    return name;
}

Room* RoomProvider::CreateRoom(RoomKey roomKey, int unlockedCount, bool isFirstOpen) {
    // Resolved before RemoveRoom, so a throw cannot leave the scene without a room.
    const std::string model = GetRoomAsync(roomKey);
    RemoveRoom();
    auto* object = engine::Resources::InstantiateTemplate(model, GetTransform());
    auto* transform = object->GetTransform();
    // Local values, so both offsets are relative to the provider's own transform, the parent given
    // above.
    transform->SetLocalPosition(_offsetPosition);
    transform->SetLocalRotation(engine::Quaternion::Euler(_offsetEulerAngles));
    auto* room = object->GetComponent<Room>();
    _currentRoom = engine::Ref<Room>(room);
    if (room) room->OnStart(unlockedCount, isFirstOpen);
    return room;
}

void RoomProvider::RemoveRoom() {
    // Off at once, so scene searches this frame (the camera fit) see only the new room.
    if (auto* room = _currentRoom.Get()) {
        room->GetGameObject()->SetActive(false);
        engine::Object::Destroy(room->GetGameObject());
    }
    _currentRoom = {};
}

}  // namespace Game
