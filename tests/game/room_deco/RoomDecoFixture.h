/*
 * Builds a room stage with known sound clips and offers a purchase that runs to its end in one
 * call. Tests prepare the saved records through Player() and Meta(), let stage.Controller create
 * the room, then call Buy and compare stars, placed props and sounds.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "game/features/room_deco/MetaGameController.h"
#include "game/features/room_deco/RoomStage.h"
#include "game/foundation/save_data/MetaGameDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "tests/support/game/ScreenFixture.h"

namespace roomtest {

// The room stage on a fresh save store, with the room sounds in the audio map.
class RoomDecoTest : public screentest::ScreenTest {
public:
    void SetUp() override {
        // The base comes first because the audio map is fetched and used right after it.
        ScreenTest::SetUp();
        auto* map = Game::AudioMap::Instance();
        map->AssignClip("RoomDeco", roomDeco);
        map->AssignClip("RoomComplete", roomComplete);
        map->AssignClip("NewRoom", newRoom);
        map->AssignClip("Chest", chest);
        stage = Game::BuildRoomStage();
    }

    static Game::SaveData::PlayerData& Player() { return Game::SaveData::PlayerDataSaver::Instance().Data(); }
    static Game::SaveData::MetaGameData& Meta() { return Game::SaveData::MetaGameDataSaver::Instance().Data(); }
    // Follows CurrentRoomKey, so after a move to another room it counts that room's props.
    static int Unlocked() { return Meta().GetUnlockedCount(Meta().CurrentRoomKey); }

    // Buys the next prop and steps frames until the purchase ends.
    Game::MetaGameController::UnlockResult Buy(engine::CancellationToken ct = {},
                                               Game::MetaGameController::CompleteReward reward = {0, 0}) {
        auto buying =
            Game::MetaGameController::UnlockRoomPropAsync(Game::MetaGameController::Self(stage.Controller), ct, reward);
        // The purchase waits for the prop's animation, so frames have to pass. The limit of 200
        // keeps a purchase that never ends from hanging the test.
        _frames.StepUntil([&] { return buying.IsCompleted(); }, 200);
        EXPECT_TRUE(buying.IsCompleted());
        // A cancelled or failed purchase has no result to read, so the caller gets a default one.
        return buying.IsCompletedSuccessfully() ? buying.GetResult() : Game::MetaGameController::UnlockResult{};
    }

    Game::RoomStage stage;
    // The tests keep the same clip objects the map holds, so plays can be counted per clip.
    std::shared_ptr<engine::AudioClip> roomDeco = std::make_shared<engine::AudioClip>("RoomDeco", 0.5f);
    std::shared_ptr<engine::AudioClip> roomComplete = std::make_shared<engine::AudioClip>("RoomComplete", 1.0f);
    std::shared_ptr<engine::AudioClip> newRoom = std::make_shared<engine::AudioClip>("NewRoom", 0.5f);
    std::shared_ptr<engine::AudioClip> chest = std::make_shared<engine::AudioClip>("Chest", 0.5f);
};

}  // namespace roomtest
