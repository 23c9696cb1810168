#pragma once
// The room decoration game's model on the scene: the current room, its camera and its lighting,
// and buying the next prop with stars.
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "game/features/room_deco/Framing.h"
#include "game/features/room_deco/Room.h"
#include "game/features/room_deco/RoomProvider.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"

namespace Game {

class MetaGameController : public SceneSingleton<MetaGameController> {
public:
    using Self = engine::Ref<MetaGameController>;

    // What one purchase did: whether a prop was bought, and whether that prop completed the room
    // (the chest's reward, when asked for, was then paid with it).
    struct UnlockResult {
        bool Unlocked = false;
        bool RoomCompleted = false;
    };
    // Gems and hints paid together with the prop that completes a room.
    struct CompleteReward {
        int Gems = 0;
        int Hints = 0;
    };

    void Setup(FramingController* framing, RoomProvider* provider);

    bool IsCreatedRoom() const;
    Room* CurrentRoom() const;
    FramingController* Framing() const;

    // Without a room on show: the current room, not as a first opening.
    void CreateRoom();
    void CreateRoom(RoomKey roomKey);
    void CreateRoom(bool isFirstOpen);
    // Always replaces the room on show.
    void CreateRoom(bool isFirstOpen, RoomKey roomKey);
    void DestroyRoom();
    // The room's lighting and camera on, or the puzzle game's lighting and the camera off.
    void ShowRoom();
    void HideRoom();
    void EnableRoomCamera();
    void DisableRoomCamera();

    float GetUnlockRate() const;
    static float GetUnlockRate(RoomKey roomKey);
    static int GetCurRoomUnlockedCount();
    static bool IsUnlockAll();

    // Buys the current room's next prop: plays its appear animation, then, if the stars still
    // cover its price, takes them and counts the prop in one save (with `reward` when the prop
    // completes the room), and reports it. Nothing changes without enough stars, on a complete
    // room, without a room on show, or when cancelled or the room went away during the animation.
    static engine::Task<UnlockResult> UnlockRoomPropAsync(Self self, engine::CancellationToken ct,
                                                          CompleteReward reward = CompleteReward{0, 0});
    void UnlockNextRoom();
    // The zero vector without a room or with no prop placed.
    engine::Vector3 GetLastUnlockedRoomPropPosition() const;

private:
    engine::Ref<FramingController> _framingController;
    engine::Ref<RoomProvider> _roomProvider;
    engine::Ref<Room> _room;
};

}  // namespace Game
