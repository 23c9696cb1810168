// Draws the custom puzzle screen (empty, with puzzles, in delete mode, the received tab) and the
// shared-puzzle dialogs off screen into PNGs in the build's data folder, for a person to look at.
#ifdef PUZZLE_CUSTOM_PUZZLE_SCREENSHOT

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "game/custom_puzzle/CustomPuzzleDialogs.h"
#include "game/custom_puzzle/CustomPuzzleScreenBuilder.h"
#include "game/custom_puzzle/UICustomPuzzle.h"
#include "game/custom_puzzle/UICustomPuzzleLevelDialog.h"
#include "tests/game/custom_puzzle/CustomPuzzleSharingFixture.h"

namespace {

using namespace custompuzzletest;
using Game::UICustomPuzzle;

// Adds a real render backend to the sharing fixture so that the screen and dialogs can be drawn
// and saved as pictures. The backend and its font are installed before the screen is built, and
// both globals are cleared again before the base teardown.
class CustomPuzzleScreenshotTest : public SharingTest {
protected:
    void SetUp() override {
        SharingTest::SetUp();
        _backend = std::make_shared<engine::sdl::SdlRenderBackend>(nullptr);
        engine::Font::SetDefault(_backend->TextFont());
        engine::Renderer::SetBackend(_backend);
        auto* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("ScreenCanvas");
        // Order 10 keeps the screen under the dialogs, whose canvas sorts at 20.
        canvasObject->AddComponent<engine::Canvas>()->SetSortingOrder(10);
        _screen = Game::CustomPuzzleScreenBuilder::Create(canvasObject->GetTransform());
    }
    void TearDown() override {
        engine::Renderer::SetBackend(nullptr);
        engine::Font::SetDefault(nullptr);
        SharingTest::TearDown();
    }
    // SharingTest::SetUp asks this while it runs, and true makes it point the streaming assets at
    // the built theme sprites.
    bool DrawsSprites() const override { return true; }
    std::string Keep(bool fromWeb, const std::string& picture) {
        const std::string fileName = Utility::GetUniqueFileName();
        engine::Texture2D texture(engine::DecodeImage(Bytes(Jpeg(picture, 400, 600))), "p");
        Utility::SaveDataAndTextureToLocal(fileName, texture, "Pieces_12_C", !fromWeb, fromWeb);
        return fileName;
    }
    void Shot(const std::string& name) {
        // Eight frames let whatever was just shown or switched appear before the capture.
        _frames.Step(8);
        const fs::path folder = PUZZLE_DATA_DIR;
        fs::create_directories(folder);
        const auto path = folder / ("custom_puzzle_" + name + ".png");
        _backend->SaveScreenshot(path.string());
        // A small floor that catches a missing or nearly empty file; what the picture looks like
        // is not checked.
        EXPECT_GT(fs::file_size(path), 1000u);
        std::printf("screenshot: %s\n", path.c_str());
    }

    std::shared_ptr<engine::sdl::SdlRenderBackend> _backend;
    UICustomPuzzle* _screen = nullptr;
};

// The order matters: the empty screen must be taken before any puzzle is kept, and each later shot
// builds on the state the one before it left.
TEST_F(CustomPuzzleScreenshotTest, TheScreenAndItsDialogs) {
    _screen->Show(std::nullopt);
    Shot("screen_empty");

    _screen->Hide();
    // Ten frames let the screen finish closing before it is shown again.
    _frames.Step(10);
    for (const char* picture : {"Level_001", "Level_002", "Level_003", "Level_004"}) Keep(false, picture);
    const std::string received = Keep(true, "Level_005");
    Keep(true, "Level_006");
    _screen->Show(std::nullopt);
    Shot("screen_puzzles");
    _screen->SwitchContentsDeleteMode();
    Shot("screen_delete_mode");
    // Back to play mode, so that the received tab is not drawn in delete mode.
    _screen->SwitchContentsPlayMode();
    _screen->Hide();
    _frames.Step(10);
    // Focusing on a received puzzle is what opens the received tab.
    _screen->Show(received);
    Shot("screen_received");

    auto picture = std::make_shared<engine::Texture2D>(engine::DecodeImage(Bytes(Jpeg("Level_007", 400, 600))), "r");
    Game::UICustomPuzzleReceiveDialog::Instance()->Show("AbCdEfGhIjKlMnOpQrSt-_", picture, "Pieces_12_C");
    Shot("receive_dialog");
    // The report dialog opens over the receive dialog, which is still up, so the two are hidden in
    // reverse order.
    Game::UIReportDialog::Instance()->Show("AbCdEfGhIjKlMnOpQrSt-_");
    Shot("report_dialog");
    Game::UIReportDialog::Instance()->Hide();
    Game::UICustomPuzzleReceiveDialog::Instance()->Hide();
    _frames.Step(10);
    Game::UIFindCustomPuzzleDialog::Instance()->Show();
    Shot("find_dialog");
    Game::UIFindCustomPuzzleDialog::Instance()->Hide();
    _frames.Step(10);
    Game::UICustomPuzzleLevelDialog::Instance()->Show();
    _frames.Step(10);
    // The Hard tab glides the carousel to its first item.
    Game::UICustomPuzzleLevelDialog::Instance()->OnTapDifficultyTab(Game::Difficulty::Hard);
    // 30 frames of 0.05 s give the glide 1.5 s to come to rest.
    _frames.Step(30);
    Shot("level_dialog");
}

}  // namespace

#endif
