#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/image/ImageCodec.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "game/devtools/capture/Creative.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/board/Board.h"
#include "tests/support/game/PlayTestSupport.h"
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
#include "engine/render/Font.h"
#include "engine/sdl/SdlRenderBackend.h"
#endif

namespace {

using namespace Game;
using Game::DevTools::Creative;
using Game::DevTools::CreativeSettings;

class CreativeTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Application::SetStreamingAssetsPath(BuildStreamingAssets());
        engine::Screen::SetSize(540, 960);
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
        backend = std::make_shared<engine::sdl::SdlRenderBackend>(nullptr);
        engine::Font::SetDefault(backend->TextFont());
        engine::Renderer::SetBackend(backend);
#endif
        input = engine::ScriptedInputSource::Attach();
        engine::ScreenCapture::SetOutputFolder((_folder / "captures").string());
        CreativeSettings::Scene() = {};
    }
    void TearDown() override {
        CreativeSettings::Scene() = {};
        engine::ScreenCapture::SetOutputFolder("");
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
        engine::Renderer::SetBackend(nullptr);
        engine::Font::SetDefault(nullptr);
#endif
        PlayTest::TearDown();
    }
    Creative* Build() {
        auto* creative = DevTools::BuildCreativeScene();
        _frames.Step(1);
        return creative;
    }

    std::shared_ptr<engine::ScriptedInputSource> input;
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
    std::shared_ptr<engine::sdl::SdlRenderBackend> backend;
#endif
};

TEST_F(CreativeTest, SettingsComeByNameOrFromAJsonObjectAndBadOnesAreRefused) {
    CreativeSettings settings;
    settings.SetFromJsonText(R"({"level": 12, "difficulty": "Hard", "cameraType": "Full", "autoSolve": true})");
    settings.Set("puzzleType", "BabyAnimal");
    EXPECT_EQ(settings.Level, 12);
    EXPECT_EQ(settings.Difficulty, Difficulty::Hard);
    EXPECT_EQ(settings.CameraType, DevTools::CreativeCameraType::Full);
    EXPECT_TRUE(settings.AutoSolve);
    EXPECT_EQ(settings.Background, SkinKey::Bg11);
    for (auto [name, value] : {std::pair{"level", "12x"}, {"difficulty", "Impossible"}, {"colour", "red"}})
        EXPECT_THROW(settings.Set(name, value), engine::ArgumentException) << name;
    EXPECT_THROW(settings.SetFromJsonText("[1]"), engine::ArgumentException);
}

TEST_F(CreativeTest, ALevelIsSolvedByHintsToItsResultAndBuiltAgainAndSSavesTheScreenshot) {
    SaveData::PlayerDataSaver::Instance().Data();  // the stored selection: TrailNone
    auto& scene = CreativeSettings::Scene();
    scene.Level = 2;
    scene.Difficulty = Difficulty::Normal;
    scene.SkinTrail = SkinKey::Trail02;
    scene.CameraType = DevTools::CreativeCameraType::Expand;
    scene.AutoCloseResult = 0.5;
    auto* creative = Build();
    ASSERT_NE(creative, nullptr);
    ASSERT_GE(_frames.StepUntilReal([&] { return creative->CurrentState() == Creative::State::InGame; }), 0);
    auto* board = creative->CurrentBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->IsAllMatch());
    EXPECT_TRUE(board->OperationEnabled());
    // The whole board fits: the width decides on a tall screen.
    const auto size = board->CalcSize();
    EXPECT_FLOAT_EQ(DevTools::CreativeCameraController::MainCamera()->OrthographicSize(),
                    std::max(960.0f / 540.0f * size.x / 2, size.y / 2));

    input->KeyDown(engine::KeyCode::S);
    _frames.Step(2);
    input->KeyUp(engine::KeyCode::S);
    _frames.Step(1);
    const auto shot = _folder / "captures" / "Screenshot" / "Level_2_Normal.png";
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(engine::LoadImageFile(shot.string()).Width, 540);
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
    const auto keep = std::filesystem::path(PUZZLE_DATA_DIR) / "devtools-screenshots";
    std::filesystem::create_directories(keep);
    std::filesystem::copy_file(shot, keep / "creative_Level_2_Normal.png",
                               std::filesystem::copy_options::overwrite_existing);
#endif

    auto solving = Creative::ResolveAllPiece(engine::Ref<Creative>(creative));
    ASSERT_GE(_frames.StepUntilReal([&] { return creative->CompletedCount() == 1; }), 0);
    EXPECT_TRUE(solving.IsCompleted());
    // And again: the same puzzle is built anew.
    ASSERT_GE(_frames.StepUntilReal([&] { return creative->CurrentState() == Creative::State::InGame; }), 0);
    ASSERT_NE(creative->CurrentBoard(), nullptr);
    EXPECT_FALSE(creative->CurrentBoard()->IsAllMatch());

    // The trail is chosen in memory only.
    EXPECT_EQ(SaveData::PlayerDataSaver::Instance().Data().SkinData.GetSelectedTrail(), SkinKey::Trail02);
    SaveData::PlayerDataSaver::SubsystemRegistration();
    EXPECT_EQ(SaveData::PlayerDataSaver::Instance().Data().SkinData.GetSelectedTrail(), SkinKey::TrailNone);
}

TEST_F(CreativeTest, ABoardTypeItCannotBuildEndsTheLoopWithNothingOnScreen) {
    CreativeSettings::Scene().PuzzleType = DevTools::CreativePuzzleType::Custom;
    auto* creative = Build();
    ASSERT_NE(creative, nullptr);
    _frames.Step(10);
    EXPECT_EQ(creative->CurrentState(), Creative::State::LoadLevel);
    EXPECT_EQ(creative->CurrentBoard(), nullptr);
    auto none = Creative::ResolveOnePiece(engine::Ref<Creative>(creative));
    EXPECT_TRUE(none.IsCompleted());
    _unobserved.clear();
}

}  // namespace

namespace {

TEST_F(CreativeTest, RReloadsTheSceneWithAFreshPuzzle) {
    engine::SceneManager::RegisterScene("Creative", [](engine::Scene&) { Game::DevTools::BuildCreativeScene(); });
    engine::SceneManager::LoadScene("Creative");
    _frames.Step(2);
    input->KeyDown(engine::KeyCode::R);
    _frames.Step(1);
    input->KeyUp(engine::KeyCode::R);
    _frames.Step(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Creative");
    ASSERT_GE(_frames.StepUntilReal([] {
        for (auto* scene : engine::SceneManager::LoadedScenes())
            for (auto* object : scene->GetRootGameObjects())
                if (auto* creative = object->GetComponent<Creative>())
                    return creative->CurrentState() == Creative::State::InGame;
        return false;
    }),
              0);
}

}  // namespace
