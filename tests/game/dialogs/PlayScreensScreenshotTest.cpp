// Renders the result screen and the settings dialog off screen and writes them as PNGs into the
// build's data folder, for a person to look at.
#ifdef PUZZLE_SHELL_SCREENSHOT

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/save_data/SettingDataSaver.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/dialogs/UIResult.h"
#include "game/shell/dialogs/UISettingDialogHandler.h"
#include "game/shell/effects/UIGemAnimation.h"
#include "game/shell/headers/UIHeader.h"
#include "tests/support/game/ScreenFixture.h"

using namespace engine;
using namespace Game;

namespace {

// Gives each test its own render backend, a scene to put behind the dialogs and a way to save the
// picture.
class PlayScreensScreenshotTest : public screentest::ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        backend = std::make_shared<sdl::SdlRenderBackend>(nullptr);
        // Set before a test creates any text, so layout and drawing use the backend's font.
        Font::SetDefault(backend->TextFont());
        Renderer::SetBackend(backend);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the global renderer and font let go first, then the fixture
        // drops its own hold on the backend, and the base cleans up last.
        Renderer::SetBackend(nullptr);
        Font::SetDefault(nullptr);
        backend.reset();
        ScreenTest::TearDown();
    }
    // The puzzle behind the screens: a plain board of tiles, and the in-play header over it.
    void PlayScene() {
        // Tests call PlayScene before creating their dialogs, so that these lie over it. The same
        // order holds inside: backdrop, tiles, header.
        auto* backdrop = MakeRect("Backdrop", Root(), {270, 480}, {540, 960});
        backdrop->AddComponent<Image>()->SetColor(Color(0.36f, 0.4f, 0.48f, 1));
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 3; ++column) {
                // Columns are centred at x = 110, 270 and 430 and rows at y = 260 to 710, which
                // leaves a gap of 10 around tiles of 150 x 140.
                auto* tile = MakeRect("Tile", Root(), {110.0f + 160 * column, 260.0f + 150 * row}, {150, 140});
                tile->AddComponent<Image>()->SetColor(
                    Color(0.55f + 0.1f * column, 0.6f + 0.08f * row, 0.7f - 0.05f * column, 1));
            }
        auto* header = PlayScreenBuilder::CreateHeader(Root());
        header->Setup(GameMode::Level, Difficulty::Hard, 12, 2, 1250, true);
        header->SetMaxPieceNum(12);
        header->Show(true);
        // The count equals the maximum of 12 set above, so the gauge runs to its full length.
        header->PlayGauge(12);
    }
    std::string Save(const std::string& name) {
        const std::filesystem::path folder = PUZZLE_DATA_DIR;
        std::filesystem::create_directories(folder);
        const auto path = folder / name;
        backend->SaveScreenshot(path.string());
        // Only guards against an empty or cut-off file, not against a wrong picture.
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        std::printf("screenshot: %s\n", path.c_str());
        return path.string();
    }

    std::shared_ptr<sdl::SdlRenderBackend> backend;
};

}  // namespace

TEST_F(PlayScreensScreenshotTest, ResultScreenWithTheGemsOnTheWay) {
    SetAbKey("picrating");
    PlayScene();
    auto* effect = PlayScreenBuilder::CreateGemAnimation(Root());
    // Spread-out numbers, so the sprites are caught at every stage of their flight.
    int draw = 0;
    // Gives 0, 0.37, 0.74, 0.11, 0.48 and so on. 37 and 100 share no factor, so 100 draws pass
    // before a value repeats, and 1 is never reached. The same sequence in each run keeps the
    // picture repeatable. `draw` is held by reference and has to live as long as the effect draws
    // from it.
    effect->SetRandom([&draw] { return static_cast<float>((draw++ * 37) % 100) / 100.0f; });
    auto* result = PlayScreenBuilder::CreateResult(Root());
    _frames.Step(1);
    auto shown = result->Show(12, 1250, Global::HardReward, 40, 1, true, {}, false);
    _frames.Step(6);
    auto* like = result->GetTransform()->Find("Panel/Rating/Like")->GetGameObject()->GetComponent<UIMyButton>();
    // The rating is tapped before Next, while the result screen is still waiting for input.
    TapOn(like);
    _frames.Step(4);
    TapOn(result->GetTransform()->Find("Panel/Next")->GetGameObject()->GetComponent<UIMyButton>());
    _frames.Step(17);  // the first sprites are landing, the rest are on their way
    // Stops before saving if the moment was missed: the gems must still be flying and the result
    // screen still be up.
    ASSERT_TRUE(effect->IsPlaying());
    ASSERT_TRUE(result->IsShow());
    ASSERT_EQ(result->PictureRating(), PictureRating::Like);
    Save("screens_result_screenshot.png");
}

TEST_F(PlayScreensScreenshotTest, SettingsAtHomeOnATabletInTheDifficultyGroup) {
    SetAbKey("sltdiff");
    mediation->Tablet = true;
    // A reference into the shared settings instance; with a copy, the changes below would not
    // reach the dialog. They are made before it is created and shown.
    auto& settings = SaveData::SettingDataSaver::Instance().Data();
    settings.SoundEnabled = false;
    settings.Difficulty = Difficulty::Hard;
    settings.IsRotationMode = true;
    PlayScene();
    auto* handler = PlayScreenBuilder::CreateSettingDialog(Root());
    _frames.Step(1);
    handler->Show(true, false);
    _frames.Step(8);
    ASSERT_TRUE(handler->IsShow());
    Save("screens_settings_home_screenshot.png");
}

TEST_F(PlayScreensScreenshotTest, SettingsInPlayOnTheCurrentLevelWithAnAdReady) {
    // Replaces the source of the reward state with a constant before the dialog is built, so the
    // picture doesn't depend on an ad being loaded.
    ShellHooks::SetRewardReadySource([] { return true; });
    PlayScene();
    auto* handler = PlayScreenBuilder::CreateSettingDialog(Root());
    _frames.Step(1);
    // The first argument is false for play and true for home, as in the test above.
    handler->Show(false, true);
    _frames.Step(8);
    ASSERT_TRUE(handler->IsShow());
    Save("screens_settings_play_screenshot.png");
}

#endif
