// Renders the room screen over a lit room, part decorated and complete, off screen and writes
// them as PNGs into the build's data folder, for a person to look at.
#ifdef PUZZLE_ROOM_SCREENSHOT

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "game/features/room_deco/RoomDecoScreens.h"
#include "game/features/room_deco/UIDecoDialog.h"
#include "game/features/room_deco/UIHomeMeta.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "tests/game/room_deco/RoomDecoFixture.h"

namespace {

using Game::RoomKey;

// Each shot builds its own screens over a chosen room state. The assertion covers the size of the
// file alone, so judging the picture is left to the viewer.
class RoomScreenshotTest : public roomtest::RoomDecoTest {
public:
    void SetUp() override {
        RoomDecoTest::SetUp();
        // The shipped texts, as players read them.
        Game::ShellHooks::SetLocalizer(
            [](const std::string& key) { return Game::LocalizationManager::Instance().Get(key); });
        backend = std::make_shared<engine::sdl::SdlRenderBackend>(nullptr);
        // The default font comes from the backend, so the backend has to exist first.
        engine::Font::SetDefault(backend->TextFont());
        engine::Renderer::SetBackend(backend);
    }
    void TearDown() override {
        // The renderer and font defaults are global. They are cleared before the base fixture is
        // torn down, so that later tests do not draw through this one's backend.
        engine::Renderer::SetBackend(nullptr);
        engine::Font::SetDefault(nullptr);
        RoomDecoTest::TearDown();
    }

    // `over`: what to put over the room screen before the shot.
    void Shoot(RoomKey key, int unlocked, const std::string& file,
               const std::function<void(Game::RoomDecoScreens&)>& over = nullptr) {
        // The records are written before the screens and the room are built, so both start from
        // the requested state.
        Meta().CurrentRoomKey = key;
        Meta().SetUnlockedCount(key, unlocked);
        Player().StarNum = 12;
        auto screens = Game::BuildRoomDecoScreens(20);
        stage.Controller->ShowRoom();
        stage.Controller->CreateRoom();
        screens.HomeMeta->Show();
        // Runs once the room screen is up and before the last frames are stepped, so the overlay
        // is part of the picture.
        if (over) over(screens);
        _frames.Step(3);
        const std::filesystem::path folder = PUZZLE_DATA_DIR;
        std::filesystem::create_directories(folder);
        const auto path = folder / file;
        backend->SaveScreenshot(path.string());
        // A low floor that catches an empty or barely written file.
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        std::printf("screenshot: %s\n", path.c_str());
    }

    std::shared_ptr<engine::sdl::SdlRenderBackend> backend;
};

TEST_F(RoomScreenshotTest, ARoomWithSomePropsPlaced) { Shoot(RoomKey::Room1, 6, "room_deco_room1_part.png"); }

TEST_F(RoomScreenshotTest, ACompletedRoom) { Shoot(RoomKey::Room2, 10, "room_deco_room2_complete.png"); }

TEST_F(RoomScreenshotTest, TheThirdRoomComplete) { Shoot(RoomKey::Room3, 10, "room_deco_room3_complete.png"); }

TEST_F(RoomScreenshotTest, TheOpenChestAndTheDecorationDialog) {
    Shoot(RoomKey::Room1, 10, "room_deco_chest.png", [this](Game::RoomDecoScreens& screens) {
        auto opening = Game::UIHomeMetaChest::Show(Game::UIHomeMetaChest::Self(screens.Chest), 300, 10, {});
        // Gives the chest the same twenty frames to settle that the room screen tests allow before
        // their tap.
        _frames.Step(20);
        screens.Chest->OpenChest();
        _frames.Step(10);
    });
    Shoot(RoomKey::Room2, 4, "room_deco_dialog.png", [this](Game::RoomDecoScreens& screens) {
        // The room screen is hidden so that the dialog is pictured without it.
        screens.HomeMeta->Hide();
        screens.DecoDialog->Show();
        _frames.Step(10);
    });
}

}  // namespace

#endif
