#pragma once
// Drives the room decoration model and scene without stars or analytics, for trying the rooms.
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "game/features/room_deco/Environment.h"
#include "game/features/room_deco/Framing.h"
#include "game/features/room_deco/Room.h"
#include "game/features/room_deco/RoomProvider.h"

namespace Game::DevTools {

class MetaGameDebugController : public engine::Component {
public:
    using Self = engine::Ref<MetaGameDebugController>;

    void Setup(EnvironmentController* environment, RoomProvider* provider);

    // The scene's framing found, the rooms' lighting on, the current room created. Runs when the
    // scene starts, unless the scene ran it already.
    void Initialize();
    // Always as a first opening, with its effects.
    void CreateRoom();
    // Places the next prop for free; nothing with ten placed or no room on show.
    void UnlockRoomPropAsync();
    static engine::Task<void> UnlockRoomProp(Self self, engine::CancellationToken ct);
    engine::Vector3 GetLastUnlockedRoomPropPosition() const;
    void UnlockNextRoom();
    // Forgets every room's progress and shows the first room empty.
    void ResetAllRoom();
    void EnableRoomCamera();
    void DisableRoomCamera();

    Room* CurrentRoom() const { return _room.Get(); }

protected:
    void Start() override {
        if (!_initialized) Initialize();
    }

private:
    engine::Ref<EnvironmentController> _environmentController;
    engine::Ref<RoomProvider> _roomProvider;
    engine::Ref<FramingController> _framingController;
    engine::Ref<Room> _room;
    bool _initialized = false;
};

}  // namespace Game::DevTools
