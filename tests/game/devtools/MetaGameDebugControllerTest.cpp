/*
 * Drives the room debug controller on the room test stage: props placed without stars, rooms reset
 * or skipped, and the camera switched. The controller and the stored progress are checked side by
 * side, as each action must change both.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/devtools/MetaGameDebugController.h"
#include "tests/game/room_deco/RoomDecoFixture.h"

namespace {

using Game::RoomKey;
using Game::DevTools::MetaGameDebugController;

class MetaGameDebugControllerTest : public roomtest::RoomDecoTest {
public:
    // Makes a new controller on its own object. Setup hands over the stage before Initialize,
    // after which a current room is there.
    MetaGameDebugController* Debug() {
        auto* debug = engine::GameObject::Create("Debug")->AddComponent<MetaGameDebugController>();
        debug->Setup(stage.Environment, stage.Provider);
        debug->Initialize();
        return debug;
    }
    // Adds up the plays of all effect players found in the room, so 1 means a single opening
    // effect.
    static int PlayedEffects(Game::Room* room) {
        int played = 0;
        for (auto* e : room->GetGameObject()->GetComponentsInChildren<Game::RoomEffectPlayer>())
            played += e->PlayCount();
        return played;
    }
    // The unlock runs over several frames; 20 of them let it finish before the caller looks.
    void PlaceFree(MetaGameDebugController* debug) {
        debug->UnlockRoomPropAsync();
        _frames.Step(20);
    }
};

TEST_F(MetaGameDebugControllerTest, PropsAreFreeAndTheRoomsResetAndMoveOn) {
    Player().StarNum = 0;
    auto* debug = Debug();
    ASSERT_NE(debug->CurrentRoom(), nullptr);
    EXPECT_EQ(PlayedEffects(debug->CurrentRoom()), 1);  // always opened as a first opening
    EXPECT_TRUE(stage.Camera->GetGameObject()->ActiveSelf());
    EXPECT_EQ(debug->GetLastUnlockedRoomPropPosition(), engine::Vector3::Zero());

    PlaceFree(debug);
    EXPECT_EQ(Unlocked(), 1);
    EXPECT_EQ(Player().StarNum, 0);  // no stars needed or taken
    EXPECT_EQ(debug->GetLastUnlockedRoomPropPosition(), debug->CurrentRoom()->GetPropPosition(0));

    // Progress is written directly, so CreateRoom has to build the room again from it.
    Meta().SetUnlockedCount(RoomKey::Room1, 10);
    debug->CreateRoom();
    PlaceFree(debug);
    EXPECT_EQ(Unlocked(), 10);  // a complete room takes no more

    debug->ResetAllRoom();
    EXPECT_EQ(Meta().CurrentRoomKey, RoomKey::Room1);
    EXPECT_EQ(Unlocked(), 0);
    // After the reset no prop of the new room may still be visible.
    for (int i = 0; i < Game::Room::PropCount(); ++i)
        EXPECT_FALSE(debug->CurrentRoom()->GetProp(i)->GetGameObject()->ActiveSelf());
    debug->UnlockNextRoom();
    EXPECT_EQ(Meta().CurrentRoomKey, RoomKey::Room2);
    EXPECT_EQ(PlayedEffects(debug->CurrentRoom()), 1);

    debug->DisableRoomCamera();
    EXPECT_FALSE(stage.Camera->GetGameObject()->ActiveSelf());
    debug->EnableRoomCamera();
    EXPECT_TRUE(stage.Camera->GetGameObject()->ActiveSelf());
}

}  // namespace
