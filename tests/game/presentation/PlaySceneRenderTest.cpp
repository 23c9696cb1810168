/*
 * Renders the play scene without a window and judges the pixels: a solved board must resemble its
 * source picture, a shuffled one must not, the grey look must carry almost no colour, and cached
 * drawing must equal full drawing. The fixture installs the backend, the templates and a camera
 * looking straight down, and the tests then build a board, step frames so animations and loads
 * finish, and render. Boards lie in the x-z plane around the origin, which the sampling code
 * relies on when it turns board points into image pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "game/play/board/Board.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/presentation/CameraController.h"
#include "game/play/presentation/ObjectTemplateMap.h"
#include "game/play/presentation/PieceConfetti.h"
#include "game/play/presentation/PlayPresentation.h"
#include "game/play/presentation/SkinFrameController.h"
#include "game/play/presentation/UIBackground.h"
#include "tests/support/game/PlayTestSupport.h"

namespace {

using Game::LevelBuilder;

// The play scene as the SDL backend draws it off screen: background, frame, board and effects.
class PlaySceneRenderTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Application::SetStreamingAssetsPath(BuildStreamingAssets());
        engine::Screen::SetSize(540, 960);
        _backend = std::make_shared<engine::sdl::SdlRenderBackend>(nullptr);
        // The renderer's backend is global, so it is in place before the camera and any board
        // exist; TearDown takes it out again.
        engine::Renderer::SetBackend(_backend);
        Game::PlayPresentation::Install();
        engine::GameObject::Create("Templates")->AddComponent<Game::ObjectTemplateMap>();
        auto* cameraObject = engine::GameObject::Create("PuzzleCamera");
        cameraObject->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
        // A turn of 90 degrees about x makes the camera at height 10 look down at the board, with
        // +z pointing up the image.
        cameraObject->GetTransform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetBackgroundColor({0.1f, 0.1f, 0.12f, 1.0f});
        cameraObject->AddComponent<Game::CameraController>()->Setup();
        // One frame lets the newly added components start before a test uses them.
        _frames.Step(1);
    }
    void TearDown() override {
        engine::Renderer::SetBackend(nullptr);
        PlayTest::TearDown();
    }

    Game::Board* BuildBoard(int level) {
        return Appeared(
            LevelBuilder::CreateLevel(level, Game::Difficulty::Normal, false, false, nullptr, std::nullopt));
    }

    // As the play controller does: the board's pieces come in with the appear animation.
    Game::Board* Appeared(engine::Task<LevelBuilder::BoardRef> task) {
        // The task has to finish before its result is read. A level that could not be built gives
        // null, which is passed on for the test's own ASSERT to report.
        RunUntilDone(task);
        auto* board = task.GetResult().Get();
        if (!board) return nullptr;
        auto appear = board->PlayAppearAsync();
        RunUntilDone(appear);
        return board;
    }

    // Puts each piece back on its initial template, at that template's position and at angle index
    // 0, without going through input. UpdateMatch comes last because it has to see the final
    // placement; pieces that cannot be moved keep the angle they have.
    static void Solve(Game::Board* board) {
        for (auto* piece : board->Pieces()) {
            piece->SetCurrentTemplateInfo(piece->InitialTemplateInfo());
            piece->SetPosition(piece->InitialTemplateInfo()->Position);
            if (piece->IsMovable()) piece->SetAngleIndex(0);
            piece->UpdateMatch();
        }
    }

    // Mean difference (0..255) between the board as the camera draws it and the picture, sampled
    // on a grid inside the board.
    static double Difference(const engine::PixelImage& drawn, const engine::Texture2D& picture) {
        auto* camera = Game::CameraController::MainCamera();
        double sum = 0;
        int n = 0;
        // The grid leaves out the border: gx runs 1 to 39 and gy 1 to 59, giving 39 * 59 = 2301
        // samples, so n is never zero and rounding at the board's edge does not pick up the frame.
        for (int gy = 1; gy < 60; ++gy)
            for (int gx = 1; gx < 40; ++gx) {
                const float u = gx / 40.0f, v = gy / 60.0f;
                // The board spans 10 by 15 units centred on the origin, and v grows downwards. For
                // gx = 20 and gy = 15, u is 0.5 and v is 0.25, which gives x = 0 and z = 3.75.
                const engine::Vector3 screen = camera->WorldToScreenPoint({-5.0f + 10.0f * u, 0.0f, 7.5f - 15.0f * v});
                // Screen points count y from the bottom while image rows count from the top, hence
                // the flip.
                const int sx = static_cast<int>(screen.x), sy = drawn.Height - 1 - static_cast<int>(screen.y);
                const auto* a = drawn.At(sx, sy);
                const auto b = picture.GetPixel(static_cast<int>(u * (picture.Width() - 1)),
                                                static_cast<int>(v * (picture.Height() - 1)));
                // Averages the three colour channels and ignores alpha, so the result stays on the
                // 0 to 255 scale.
                sum += (std::abs(a[0] - b.r) + std::abs(a[1] - b.g) + std::abs(a[2] - b.b)) / 3.0;
                ++n;
            }
        return sum / n;
    }

    // The pictures go beside the data directory for people to look at; no check reads them back.
    // An already existing folder is not an error.
    static std::string RenderFolder() {
        const auto folder = std::filesystem::path(PUZZLE_DATA_DIR).parent_path() / "test-renders";
        std::filesystem::create_directories(folder);
        return folder.string();
    }

    // Kept by the fixture as well as the renderer, because the layer test calls RenderToImage on
    // it directly.
    std::shared_ptr<engine::sdl::SdlRenderBackend> _backend;
};

TEST_F(PlaySceneRenderTest, SolvedBoardReproducesThePictureAndShuffledDoesNot) {
    auto* background = Game::UIBackground::Create();
    auto bg = background->ChangeBackground(Game::SkinKey::Bg03);
    RunUntilDone(bg);
    background->Show();
    auto* frames = engine::GameObject::Create("Frames")->AddComponent<Game::SkinFrameController>();
    auto frame = frames->CreateSkinFrame(Game::SkinKey::Frame02, nullptr);
    RunUntilDone(frame);
    ASSERT_TRUE(frames->CurrentFrame());

    auto* board = BuildBoard(20);
    ASSERT_TRUE(board);
    _frames.Step(30);  // appear animation and trail loads
    const auto original =
        engine::LoadImageFile(BuildStreamingAssets() + "/picture/" + board->GetTextureName() + ".jpg");
    // The reference is decoded straight from the picture file, so it does not depend on the
    // drawing code being tested.
    const engine::Texture2D reference(original);

    auto* camera = Game::CameraController::MainCamera();
    // This camera image is the one measured later; the full capture below is only saved to disk.
    auto shuffled = engine::Renderer::RenderCamera(*camera);
    ASSERT_TRUE(shuffled);
    auto shuffledScreen = engine::Renderer::CaptureToTexture();
    ASSERT_TRUE(shuffledScreen);
    engine::SaveImageFile(RenderFolder() + "/play-shuffled.png", shuffledScreen->Image(), engine::ImageFormat::Png);

    Solve(board);
    ASSERT_TRUE(board->IsAllMatch());
    // Forget leaves the effect running by itself while the frames step, so three frames later it
    // is still there for the saved picture.
    Game::PieceConfetti::CreateEffectAsync(Game::SkinKey::SuccessEffect02, {0, 1, 0}).Forget();
    _frames.Step(3);
    auto solved = engine::Renderer::RenderCamera(*camera);
    ASSERT_TRUE(solved);
    auto solvedScreen = engine::Renderer::CaptureToTexture();
    engine::SaveImageFile(RenderFolder() + "/play-solved.png", solvedScreen->Image(), engine::ImageFormat::Png);
    _frames.Step(40);  // the effect has burnt out
    // The measured image is taken after the effect has gone, since confetti over the board would
    // raise the difference.
    auto settled = engine::Renderer::RenderCamera(*camera);
    ASSERT_TRUE(settled);

    const double solvedError = Difference(*settled, reference);
    const double shuffledError = Difference(*shuffled, reference);
    // The two limits lie well apart: a solved board may differ by less than 12 of 255 per channel
    // on average, and a shuffled one must differ by more than 30. Scaling and picture compression
    // fit under the first without letting a misplaced board pass.
    EXPECT_LT(solvedError, 12.0);
    EXPECT_GT(shuffledError, 30.0);
    EXPECT_TRUE(_unobserved.empty());
}

TEST_F(PlaySceneRenderTest, GrayLookDrawsThePictureWithoutColour) {
    // Calls CreateLevel directly because BuildBoard passes false for the third argument, and the
    // grey look needs true.
    auto* board = Appeared(LevelBuilder::CreateLevel(9, Game::Difficulty::Normal, true, false, nullptr, std::nullopt));
    ASSERT_TRUE(board);
    _frames.Step(30);
    auto image = engine::Renderer::RenderCamera(*Game::CameraController::MainCamera());
    ASSERT_TRUE(image);
    // Inside the board every unmatched piece is grey: no channel strays far from the others.
    auto* camera = Game::CameraController::MainCamera();
    int coloured = 0, samples = 0;
    // A step of 0.5 is exact in binary, so both loops reach their last value: 19 columns by 29
    // rows make 551 samples.
    for (float x = -4.5f; x <= 4.5f; x += 0.5f)
        for (float z = -7.0f; z <= 7.0f; z += 0.5f) {
            const auto s = camera->WorldToScreenPoint({x, 0, z});
            const auto* p = image->At(static_cast<int>(s.x), image->Height - 1 - static_cast<int>(s.y));
            // A pixel counts as coloured when two of its channels differ by more than 24. For
            // example, (120, 130, 150) has a spread of 30 and counts, while (120, 125, 130) has 10
            // and does not.
            coloured += std::max({std::abs(p[0] - p[1]), std::abs(p[1] - p[2]), std::abs(p[0] - p[2])}) > 24;
            ++samples;
        }
    // With 551 samples the integer division gives 27, so at most 26 coloured points are tolerated.
    EXPECT_LT(coloured, samples / 20);
    engine::SaveImageFile(RenderFolder() + "/play-gray.png", engine::Renderer::CaptureToTexture()->Image(),
                          engine::ImageFormat::Png);
}

// The board as the player sees it frame after frame, drawn once by the backend that keeps the
// resting pieces as a layer and once by one that draws every command: a piece dragged across,
// put back, then two pieces trading places change what rests. Every frame is the same to the
// pixel. The board is solved first: SDL draws the outline bands of unsolved pieces (degenerate
// texture coordinates) differently from one renderer to the next, kept layer or not.
TEST_F(PlaySceneRenderTest, KeptLayerFramesEqualFullDraws) {
    auto* background = Game::UIBackground::Create();
    auto bg = background->ChangeBackground(Game::SkinKey::Bg03);
    RunUntilDone(bg);
    background->Show();
    auto* board = BuildBoard(4);
    ASSERT_TRUE(board);
    _frames.Step(30);
    Solve(board);
    _frames.Step(1);
    // A second backend with layer caching off serves as the yardstick; it is never installed in
    // the renderer and only draws the lists handed to it.
    auto whole = std::make_shared<engine::sdl::SdlRenderBackend>(nullptr);
    whole->SetLayerCaching(false);

    std::vector<Game::Piece*> movable;
    for (auto* piece : board->Pieces())
        if (piece->IsMovable()) movable.push_back(piece);
    // Two pieces are needed so that front() and back() are different ones for the trade at the
    // end.
    ASSERT_GE(movable.size(), 2u);
    Game::Piece* moving = movable.back();
    const engine::Vector3 from = moving->Position();
    int compared = 0;
    // Builds one draw list and gives it to both backends, so a difference can only come from how
    // they draw it. A failed ASSERT leaves just this lambda, before the counter is raised, and the
    // count at the end of the test shows it.
    const auto compare = [&](const char* what) {
        SCOPED_TRACE(what);
        engine::DrawList list;
        engine::Renderer::BuildDrawList(list);
        auto kept = _backend->RenderToImage(list);
        auto drawn = whole->RenderToImage(list);
        ASSERT_TRUE(kept && drawn);
        EXPECT_TRUE(kept->Pixels == drawn->Pixels);
        ++compared;
    };
    // The same resting scene is drawn several times so that a layer is reused as well as built.
    for (int i = 0; i < 3; ++i) compare("resting");
    moving->PlayHold();
    for (int i = 1; i <= 6; ++i) {
        // Offsets are taken from the starting point and do not add up: the last step, i = 6, is at
        // x + 1.8 and z - 1.2.
        moving->SetPosition({from.x + 0.3f * static_cast<float>(i), from.y, from.z - 0.2f * static_cast<float>(i)});
        _frames.Step(1);
        compare("dragged");
    }
    moving->SetPosition(from);
    moving->PlayIdle();
    _frames.Step(1);
    for (int i = 0; i < 3; ++i) compare("put back");
    // Read before the front piece moves, otherwise its old place would be lost.
    const engine::Vector3 other = movable.front()->Position();
    movable.front()->SetPosition(from);
    moving->SetPosition(other);
    _frames.Step(1);
    for (int i = 0; i < 3; ++i) compare("traded");
    // 3 resting, 6 dragged, 3 put back and 3 traded frames make 15.
    EXPECT_EQ(compared, 15);
}

}  // namespace
