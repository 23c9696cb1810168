// What a new player sees of the first board, from launch: the tutorial's hand dragging each traded
// pair into place, and the board in full view under the in-play header at every window shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/play/GameController.h"
#include "game/play/board/Board.h"
#include "game/play/board/Piece.h"
#include "game/play/presentation/CameraController.h"
#include "game/play/presentation/UITutorial.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/dialogs/UIResult.h"
#include "game/shell/headers/UIHeader.h"
#include "game/shell/headers/UITopFooter.h"
#include "tests/support/game/LaunchFixture.h"
#include "tests/support/game/PlayerMoves.h"

using namespace Game;

namespace {

class FirstLevelViewTest : public e2etest::LaunchTest {
protected:
    FirstLevelViewTest() : LaunchTest("view", "e2e_") {}

    // Launch to level 1's board, ready for the player.
    GameController* LaunchToLevelOne() {
        GameScenes::Register();
        engine::SceneManager::LoadScene(GameScenes::StartSceneName);
        GameController* play = nullptr;
        const bool reached = StepUntil([&] {
            play = engine::FindFirstObjectByType<GameController>();
            return play && play->CurrentState() == GameController::State::InGame && play->CurrentBoard() &&
                   !play->CurrentBoard()->IsAnyPiecesBusy();
        });
        EXPECT_TRUE(reached) << "start-up did not reach level 1";
        if (reached) {
            EXPECT_EQ(play->PlayingLevelInfo()->Level(), 1);
        }
        return reached ? play : nullptr;
    }

    static engine::Vector2 ScreenOf(Piece* piece) { return e2etest::ScreenOf(piece); }
    static engine::Vector2 HandOnScreen() {
        auto p = UITutorial::Instance()->Hand()->GetTransform()->Position();
        return {p.x, p.y};
    }
    static float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

    // Over one whole cycle of the hand: it only ever lies on the path from `from` to `to`,
    // and rests at both of its ends.
    void ExpectHandDrags(Piece* from, Piece* to) {
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        const engine::Vector2 a = ScreenOf(from), b = ScreenOf(to);
        const float length = Distance(a, b);
        bool atStart = false, atEnd = false;
        for (int i = 0; i < 70; ++i) {  // 3.5 s: a cycle is 3.2 s
            _frames.Step(1);
            const engine::Vector2 hand = HandOnScreen();
            EXPECT_NEAR(Distance(a, hand) + Distance(hand, b), length, 1.5f) << "the hand leaves its path";
            atStart = atStart || Distance(hand, a) < 1.0f;
            atEnd = atEnd || Distance(hand, b) < 1.0f;
        }
        EXPECT_TRUE(atStart) << "the hand never rests on " << from->GetGameObject()->Name();
        EXPECT_TRUE(atEnd) << "the hand never reaches " << to->GetGameObject()->Name();
    }

    void Drag(engine::Vector2 from, engine::Vector2 to) { e2etest::Drag(_frames, *_input, from, to); }
    void Drag(Piece* from, Piece* to) { Drag(ScreenOf(from), ScreenOf(to)); }

    // The board's pieces as they lie on the screen.
    static engine::Rect BoardOnScreen(Board* board) {
        auto* camera = CameraController::MainCamera();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (Piece* piece : board->Pieces()) {
            const engine::Vector3 c = piece->GetTransform()->Position();
            const engine::Vector3 e = piece->InitialTemplateBounds().Extents;
            for (float sx : {-1.0f, 1.0f})
                for (float sz : {-1.0f, 1.0f}) {
                    const engine::Vector3 s = camera->WorldToScreenPoint({c.x + sx * e.x, c.y, c.z + sz * e.z});
                    x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
                    y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
                }
        }
        return engine::Rect::MinMaxRect(x0, y0, x1, y1);
    }
};

}  // namespace

TEST_F(FirstLevelViewTest, TheHandDragsEachTradedPairIntoPlaceAndGoesAfterTheSecondMove) {
    GameController* play = LaunchToLevelOne();
    ASSERT_NE(play, nullptr);
    Board* board = play->CurrentBoard();
    UITutorial* tutorial = UITutorial::Instance();
    ASSERT_NE(tutorial, nullptr) << "the game scene has no tutorial overlay";
    ASSERT_TRUE(tutorial->IsShown());
    EXPECT_TRUE(tutorial->IsTextShown());
    EXPECT_EQ(tutorial->Hand()->AnimatorState(), "TutorialDrag");
    // The hand has a look: the pointer sprite, or the drawn stand-in while there is none.
    auto* handObject = tutorial->Hand()->GetGameObject();
    auto* handImage = handObject->GetComponent<engine::Image>();
    EXPECT_TRUE((handImage && handImage->GetSprite()) || handObject->GetTransform()->ChildCount() > 0);
    EXPECT_TRUE(handObject->ActiveInHierarchy());

    Piece* p1 = board->GetPiece("Piece.001");
    Piece* p3 = board->GetPiece("Piece.003");
    Piece* p4 = board->GetPiece("Piece.004");
    Piece* p5 = board->GetPiece("Piece.005");
    ExpectHandDrags(p1, p5);
    Screenshot("tutorial_step1");

    // The other pair lies under the strip: it cannot be picked up yet.
    Drag(p3, p4);
    EXPECT_EQ(board->Moves(), 0);
    EXPECT_EQ(play->TutorialStep(), 1);

    // Following the hand swaps the first pair home; the hand moves on to the second, silently.
    Drag(p1, p5);
    ASSERT_EQ(board->Moves(), 1);
    EXPECT_TRUE(p1->IsMatch() && p5->IsMatch());
    EXPECT_EQ(play->TutorialStep(), 2);
    ASSERT_TRUE(tutorial->IsShown());
    EXPECT_FALSE(tutorial->IsTextShown());
    ExpectHandDrags(p4, p3);

    Drag(p4, p3);
    EXPECT_EQ(board->Moves(), 2);
    EXPECT_FALSE(tutorial->IsShown());
    EXPECT_EQ(tutorial->Hand()->AnimatorState(), "Idle");
    EXPECT_FALSE(tutorial->Hand()->AnimatorEnabled());
    const engine::Vector2 rest = HandOnScreen();
    _frames.Step(20);
    EXPECT_LT(Distance(rest, HandOnScreen()), 0.01f) << "the hidden hand keeps moving";
    ASSERT_TRUE(StepUntil([&] { return UIResult::Instance() && UIResult::Instance()->IsShow(); }));
}

TEST_F(FirstLevelViewTest, TheHandUsesThePointerSpriteWhenTheGameShipsOne) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8));
    engine::Resources::Add(UITutorial::HandSpriteName, sprite);
    GameController* play = LaunchToLevelOne();
    ASSERT_NE(play, nullptr);
    auto* image = UITutorial::Instance()->Hand()->GetGameObject()->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetSprite(), sprite);
    EXPECT_FALSE(image->RaycastTarget()) << "the hand must not take the player's presses";
}

TEST_F(FirstLevelViewTest, TheBoardLiesInTheFreeAreaUnderTheHeaderAtEveryWindowSize) {
    GameController* play = LaunchToLevelOne();
    ASSERT_NE(play, nullptr);
    Board* board = play->CurrentBoard();
    auto* header = UIHeader::Instance();
    ASSERT_NE(header, nullptr);
    // The hint button and its badges show from level 2 on; the level-1 header is set up as one.
    header->Setup(GameMode::Level, Difficulty::Normal, 2, 3, 0, true);
    struct Size {
        int Width, Height;
        engine::ScreenOrientation Orientation;
    };
    // The game holds the phone's portrait; a device turned by the settings shows landscape.
    const auto portrait = engine::ScreenOrientation::Portrait, landscape = engine::ScreenOrientation::LandscapeLeft;
    for (Size size : {Size{540, 960, portrait}, Size{710, 710, portrait}, Size{400, 710, portrait},
                      Size{960, 540, portrait}, Size{960, 540, landscape}, Size{540, 960, portrait}}) {
        SCOPED_TRACE(std::to_string(size.Width) + "x" + std::to_string(size.Height) + " " +
                     engine::ScreenOrientationName(size.Orientation));
        engine::Screen::SetSize(size.Width, size.Height);
        engine::Screen::SetOrientation(size.Orientation);
        _frames.Step(2);
        const bool portraitHeader = size.Orientation == portrait;
        EXPECT_EQ(header->Portrait().IsShown(), portraitHeader);
        EXPECT_EQ(header->Landscape().IsShown(), !portraitHeader);
        const auto band = header->ScreenRect();
        ASSERT_TRUE(band.has_value());
        const float top = band->YMin();
        float bottom = 0;
        if (auto* footer = UITopFooter::Instance(); footer && footer->IsShow())
            bottom = static_cast<engine::RectTransform*>(footer->GetTransform())->WorldRect().YMax();
        const engine::Rect onScreen = BoardOnScreen(board);
        EXPECT_GE(onScreen.XMin(), -0.5f);
        EXPECT_LE(onScreen.XMax(), static_cast<float>(size.Width) + 0.5f);
        EXPECT_GE(onScreen.YMin(), bottom - 0.5f) << "the board runs under the footer";
        EXPECT_LE(onScreen.YMax(), top + 0.5f) << "the header covers the top of the board";
        // Fitted to the free area, not merely shrunk into it.
        EXPECT_GT(std::max(onScreen.width / static_cast<float>(size.Width), onScreen.height / (top - bottom)), 0.5f);
        // The hint button's badges stay inside the header.
        const auto& parts = header->Portrait().IsShown() ? header->Portrait().Bound() : header->Landscape().Bound();
        for (engine::GameObject* badge : {parts.HintNum, parts.HintGem, parts.HintAd}) {
            SCOPED_TRACE(badge->Name());
            const engine::Rect r = static_cast<engine::RectTransform*>(badge->GetTransform())->WorldRect();
            EXPECT_GE(r.XMin(), band->XMin());
            EXPECT_LE(r.XMax(), band->XMax());
            EXPECT_GE(r.YMin(), band->YMin());
            EXPECT_LE(r.YMax(), band->YMax());
        }
        // The tutorial's hand follows the new view.
        ExpectHandDrags(board->GetPiece("Piece.001"), board->GetPiece("Piece.005"));
        if (size.Orientation == landscape) Screenshot("level1_landscape");
    }
}
