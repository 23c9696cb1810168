/*
 * Drives the creative scene frame by frame as a user would see it: settings go into the shared
 * CreativeSettings::Scene(), the scene is built from them, and scripted keys take screenshots or
 * reload. The tests wait for the InGame state before they touch a board, since building takes more
 * than the first frame. Solving the board leads through the result to a new board, so a board
 * pointer is good for one round only. With PUZZLE_DEVTOOLS_SCREENSHOT defined, the same tests draw
 * through the SDL backend and also keep their pictures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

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
#include "game/play/board/Piece.h"
#include "game/play/presentation/UIBackground.h"
#include "tests/support/game/PlayTestSupport.h"
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
#include "engine/render/Font.h"
#include "engine/sdl/SdlRenderBackend.h"
#endif

namespace {

using namespace Game;
using Game::DevTools::Creative;
using Game::DevTools::CreativeSettings;

// The helpers are public because CheckCustomBoard, a free function, calls them on the fixture it
// is given.
class CreativeTest : public playtest::PlayTest {
public:
    void SetUp() override {
        // The base goes first: the lines below build on what it prepares, such as _folder for the
        // captures.
        PlayTest::SetUp();
        engine::Application::SetStreamingAssetsPath(BuildStreamingAssets());
        // The tests count on this size: the camera check uses 960 / 540 and the saved screenshot
        // must be 540 wide.
        engine::Screen::SetSize(540, 960);
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
        backend = std::make_shared<engine::sdl::SdlRenderBackend>(nullptr);
        engine::Font::SetDefault(backend->TextFont());
        engine::Renderer::SetBackend(backend);
#endif
        input = engine::ScriptedInputSource::Attach();
        engine::ScreenCapture::SetOutputFolder((_folder / "captures").string());
        // The scene settings are static and outlive a test, so they are reset both here and in
        // TearDown. Tests that set only a few fields rely on the rest being defaults.
        CreativeSettings::Scene() = {};
    }
    void TearDown() override {
        CreativeSettings::Scene() = {};
        engine::ScreenCapture::SetOutputFolder("");
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
        // The renderer and the default font let go of the backend while the fixture still holds
        // it.
        engine::Renderer::SetBackend(nullptr);
        engine::Font::SetDefault(nullptr);
#endif
        PlayTest::TearDown();
    }
    enginetest::FrameDriver& Frames() { return _frames; }
    // Reads the scene settings, so they must be filled in before the call. One frame is stepped,
    // which does not mean a board exists yet: callers still wait for InGame.
    Creative* Build() {
        auto* creative = DevTools::BuildCreativeScene();
        _frames.Step(1);
        return creative;
    }
    // A picture file in four coloured quarters.
    std::string WritePicture(const std::string& name, int width, int height) {
        engine::PixelImage image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // In a 40 x 60 picture, pixel (10, 10) becomes 230, 200, 20, 255. Blue grows along
                // the diagonal and wraps at 256, so the quarters are not flat colours.
                auto* p = image.At(x, y);
                p[0] = x < width / 2 ? 230 : 40;
                p[1] = y < height / 2 ? 200 : 60;
                p[2] = (x + y) % 256;
                p[3] = 255;
            }
        const auto path = (_folder / name).string();
        engine::SaveImageFile(path, image, engine::ImageFormat::Png);
        return path;
    }
    // Holds S for a frame and keeps the picture under `keepAs` in screenshot builds.
    void Shoot(const std::string& file, [[maybe_unused]] const std::string& keepAs) {
        // The key is released and another frame stepped, so that a later call is a new press and
        // not a longer hold.
        input->KeyDown(engine::KeyCode::S);
        _frames.Step(1);
        input->KeyUp(engine::KeyCode::S);
        _frames.Step(1);
        const auto shot = _folder / "captures" / "Screenshot" / file;
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(std::filesystem::exists(shot)) << file;
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
        const auto keep = std::filesystem::path(PUZZLE_DATA_DIR) / "devtools-screenshots";
        std::filesystem::create_directories(keep);
        // The kept folder survives between runs, and without overwriting the copy would throw on
        // the second one.
        std::filesystem::copy_file(shot, keep / keepAs, std::filesystem::copy_options::overwrite_existing);
#endif
    }

    std::shared_ptr<engine::ScriptedInputSource> input;
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
    std::shared_ptr<engine::sdl::SdlRenderBackend> backend;
#endif
};

TEST_F(CreativeTest, SettingsComeByNameOrFromAJsonObjectAndBadOnesAreRefused) {
    CreativeSettings settings;
    const auto picture = WritePicture("take.png", 40, 60);
    settings.SetFromJsonText(R"({"level": 12, "difficulty": "Hard", "cameraType": "Full", "autoSolve": true,
                                 "linedBoardTemplate": "Pieces_24_K", "bgTexture": ")" +
                             picture + R"("})");
    settings.Set("puzzleType", "BabyAnimal");
    // Set acts on top of what the JSON gave: the fields it does not name, such as the level, keep
    // their values.
    settings.Set("texture", picture);
    EXPECT_EQ(settings.Level, 12);
    EXPECT_EQ(settings.Difficulty, Difficulty::Hard);
    EXPECT_EQ(settings.CameraType, DevTools::CreativeCameraType::Full);
    EXPECT_TRUE(settings.AutoSolve);
    // Neither the JSON nor the Set calls name a background.
    EXPECT_EQ(settings.Background, SkinKey::Bg11);
    EXPECT_EQ(settings.LinedBoardTemplate, "Pieces_24_K");
    EXPECT_EQ(settings.Texture, picture);
    EXPECT_EQ(settings.BgTexture, picture);
    settings.Set("texture", "");
    EXPECT_EQ(settings.Texture, "");
    // A new object still has the default template, so the changes above stayed in their own
    // instance.
    EXPECT_EQ(CreativeSettings().LinedBoardTemplate, "Pieces_15_A");

    std::ofstream((_folder / "broken.png").string()) << "not a picture";
    const std::string broken = (_folder / "broken.png").string();
    const std::string missing = (_folder / "missing.png").string();
    // In order: a number with trailing text, an unknown enum name, an unknown setting, a file that
    // is not there, a file that is no picture, an unknown template, and a template name with a
    // path in front, refused although Pieces_15_A itself exists.
    for (auto [name, value] : {std::pair<std::string, std::string>{"level", "12x"},
                               {"difficulty", "Impossible"},
                               {"colour", "red"},
                               {"texture", missing},
                               {"bgTexture", broken},
                               {"linedBoardTemplate", "Pieces_99_Z"},
                               {"linedBoardTemplate", "../Pieces_15_A"}})
        EXPECT_THROW(settings.Set(name, value), engine::ArgumentException) << name << "=" << value;
    // A refused value leaves the setting as it was.
    EXPECT_EQ(settings.BgTexture, picture);
    // Valid JSON is not enough; the top level has to be an object.
    EXPECT_THROW(settings.SetFromJsonText("[1]"), engine::ArgumentException);
}

TEST_F(CreativeTest, ALevelIsSolvedByHintsToItsResultAndBuiltAgainAndSSavesTheScreenshot) {
    // Loads the player data before the scene changes the trail, so the end of the test can tell
    // the stored choice from the one in memory.
    SaveData::PlayerDataSaver::Instance().Data();  // the stored selection: TrailNone
    auto& scene = CreativeSettings::Scene();
    scene.Level = 2;
    scene.Difficulty = Difficulty::Normal;
    scene.SkinTrail = SkinKey::Trail02;
    scene.CameraType = DevTools::CreativeCameraType::Expand;
    // Nobody taps in this test, so the result has to close by itself for the loop to reach the
    // next board.
    scene.AutoCloseResult = 0.5;
    auto* creative = Build();
    ASSERT_NE(creative, nullptr);
    // The predicate is checked as frames go by; a result below 0 counts as never having reached
    // the state.
    ASSERT_GE(_frames.StepUntilReal([&] { return creative->CurrentState() == Creative::State::InGame; }), 0);
    auto* board = creative->CurrentBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->IsAllMatch());
    EXPECT_TRUE(board->OperationEnabled());
    // The whole board fits: the width decides on a tall screen.
    const auto size = board->CalcSize();
    // A board of 6 x 6 would need max(16 / 9 * 6 / 2, 6 / 2) = 5.33, so the width wins. The float
    // comparison allows for rounding in the last digits.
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

    // The call only starts the solving; the pieces are placed while the frames below are stepped.
    auto solving = Creative::ResolveAllPiece(engine::Ref<Creative>(creative));
    ASSERT_GE(_frames.StepUntilReal([&] { return creative->CompletedCount() == 1; }), 0);
    EXPECT_TRUE(solving.IsCompleted());
    // And again: the same puzzle is built anew.
    ASSERT_GE(_frames.StepUntilReal([&] { return creative->CurrentState() == Creative::State::InGame; }), 0);
    // The board is asked for again because the earlier pointer belongs to the solved round.
    ASSERT_NE(creative->CurrentBoard(), nullptr);
    EXPECT_FALSE(creative->CurrentBoard()->IsAllMatch());

    // The trail is chosen in memory only.
    EXPECT_EQ(SaveData::PlayerDataSaver::Instance().Data().SkinData.GetSelectedTrail(), SkinKey::Trail02);
    // Drops the data held in memory, so the next read comes from storage. Finding TrailNone there
    // shows that Trail02 was used but never saved.
    SaveData::PlayerDataSaver::SubsystemRegistration();
    EXPECT_EQ(SaveData::PlayerDataSaver::Instance().Data().SkinData.GetSelectedTrail(), SkinKey::TrailNone);
}

// The free board is cut by the chosen template over the chosen picture, or over no picture; the
// next take starts from the same shuffle (seed 1).
void CheckCustomBoard(CreativeTest& t, const std::string& templateName, bool withPicture, const std::string& keepAs) {
    auto& scene = CreativeSettings::Scene();
    scene.PuzzleType = DevTools::CreativePuzzleType::Custom;
    scene.LinedBoardTemplate = templateName;
    scene.CameraType = DevTools::CreativeCameraType::ExpandWithFrame;
    scene.AutoCloseResult = 0.5;
    if (withPicture) scene.Set("texture", t.WritePicture("custom_take.png", 400, 600));
    auto* creative = t.Build();
    auto& frames = t.Frames();
    ASSERT_GE(frames.StepUntilReal([&] { return creative->CurrentState() == Creative::State::InGame; }), 0);
    auto* board = creative->CurrentBoard();
    ASSERT_NE(board, nullptr);
    // Waiting for InGame comes before this, as there may be no board to name earlier.
    EXPECT_EQ(board->GetGameObject()->Name(), "Custom");
    EXPECT_EQ(board->GetTextureName(), withPicture ? "custom_take" : "");
    EXPECT_FALSE(board->IsAllMatch());
    // The template's own object goes once the board is cut.
    for (auto* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        EXPECT_EQ(root->Name().find("_LINED"), std::string::npos) << root->Name();
    // Level and difficulty are not set in this function, so the file name carries their defaults,
    // 1 and Normal.
    t.Shoot("Custom_1_Normal.png", keepAs);

    // Positions are copied as values before solving moves the pieces, and the next take has a
    // different board.
    std::vector<engine::Vector3> first;
    for (auto* piece : board->Pieces()) first.push_back(piece->GetTransform()->Position());
    auto solving = Creative::ResolveAllPiece(engine::Ref<Creative>(creative));
    ASSERT_GE(frames.StepUntilReal([&] { return creative->CompletedCount() == 1; }), 0);
    ASSERT_GE(frames.StepUntilReal([&] { return creative->CurrentState() == Creative::State::InGame; }), 0);
    std::vector<engine::Vector3> again;
    for (auto* piece : creative->CurrentBoard()->Pieces()) again.push_back(piece->GetTransform()->Position());
    // Compares exactly and in order, so the pieces must come in the same sequence as well as lie
    // in the same places.
    EXPECT_EQ(again, first);
}

TEST_F(CreativeTest, ACustomBoardIsTheTemplateOverThePicture) {
    CheckCustomBoard(*this, "Pieces_24_K", true, "creative_Custom_picture.png");
}

// Uses the template that a new CreativeSettings names by default.
TEST_F(CreativeTest, ACustomBoardWithoutAPictureIsTheTemplateOverNone) {
    CheckCustomBoard(*this, "Pieces_15_A", false, "creative_Custom_no_picture.png");
}

// A picture replaces a level's own, and the backdrop picture lies over the backdrop skin.
TEST_F(CreativeTest, APictureReplacesTheLevelsAndTheBackdropPictureStays) {
    auto& scene = CreativeSettings::Scene();
    scene.Level = 3;
    scene.Set("texture", WritePicture("level_take.png", 300, 450));
    // 54 x 96 has the shape of the 540 x 960 screen, and its width differs from the level
    // picture's 300, so the size check below can tell them apart.
    scene.Set("bgTexture", WritePicture("backdrop_take.png", 54, 96));
    auto* creative = Build();
    ASSERT_GE(_frames.StepUntilReal([&] { return creative->CurrentState() == Creative::State::InGame; }), 0);
    ASSERT_NE(creative->CurrentBoard(), nullptr);
    EXPECT_EQ(creative->CurrentBoard()->GetTextureName(), "level_take");
    auto* background = UIBackground::Instance();
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->IsShow());
    // Long after the skin's picture has loaded.
    _frames.Step(30);
    ASSERT_NE(background->ShownTexture(), nullptr);
    EXPECT_EQ(background->ShownTexture()->Name(), "backdrop_take");
    // Checks the size as well as the name, so the texture shown must really hold the file's
    // picture.
    EXPECT_EQ(background->ShownTexture()->Width(), 54);
    Shoot("Level_3_Normal.png", "creative_Level_3_picture.png");
}

TEST_F(CreativeTest, ABoardThatCannotBeBuiltEndsTheLoopWithNothingOnScreen) {
    // There is no level 0 to build, so the loop never gets past LoadLevel.
    CreativeSettings::Scene().Level = 0;
    auto* creative = Build();
    ASSERT_NE(creative, nullptr);
    _frames.Step(10);
    EXPECT_EQ(creative->CurrentState(), Creative::State::LoadLevel);
    EXPECT_EQ(creative->CurrentBoard(), nullptr);
    // With no board, asking for a hint has to finish at once instead of waiting for one.
    auto none = Creative::ResolveOnePiece(engine::Ref<Creative>(creative));
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_FALSE(_unobserved.empty());
    // The failed build was expected and is checked just above, so its entry is not left for the
    // fixture's teardown.
    _unobserved.clear();
}

}  // namespace

namespace {

TEST_F(CreativeTest, RReloadsTheSceneWithAFreshPuzzle) {
    // The scene is registered under a name, with its builder, so that it can be loaded again;
    // Build() would put it together only once.
    engine::SceneManager::RegisterScene("Creative", [](engine::Scene&) { Game::DevTools::BuildCreativeScene(); });
    engine::SceneManager::LoadScene("Creative");
    _frames.Step(2);
    input->KeyDown(engine::KeyCode::R);
    _frames.Step(1);
    input->KeyUp(engine::KeyCode::R);
    _frames.Step(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Creative");
    // No Creative pointer is kept from before the key press, since the reload replaces the object.
    // The search starts afresh at each check and answers false while no Creative is found.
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
