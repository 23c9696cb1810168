/*
 * Plays scripted pointer input against a real board and checks what the input controller makes of
 * it: a tap, a drag, a turn or nothing. Pointer positions are screen pixels, so the tests first
 * turn world points into pixels through the puzzle camera. Input takes effect as frames are
 * stepped, which is why presses, moves and releases are followed by steps before the outcome is
 * checked. Board moves, slots and the controller's state then show the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/play/board/BoardInputController.h"
#include "game/play/presentation/CameraController.h"
#include "game/play/presentation/PlayPresentation.h"
#include "tests/support/game/BoardFixture.h"

namespace {

using Game::BoardInputController;
using Game::Piece;
using State = BoardInputController::State;

// Two swap groups of two squares each and a fixed square, seen by a portrait puzzle camera.
class BoardInputTest : public boardtest::BoardTest {
protected:
    // The camera stands 10 above the board and is turned 90 degrees to look straight down, so
    // world x and z spread over the screen. The controller is set up only once its object has a
    // camera.
    void SetUp() override {
        BoardTest::SetUp();
        Game::PlayPresentation::Install();
        engine::Screen::SetSize(900, 1600);
        auto* cameraObject = engine::GameObject::Create("PuzzleCamera");
        cameraObject->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
        cameraObject->GetTransform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->AddComponent<Game::CameraController>()->Setup();
        _input = engine::ScriptedInputSource::Attach();
    }

    // Squares 4 wide centred at 2.5 on either side of 0 leave a gap from -0.5 to 0.5, which serves
    // as empty board.
    Game::Board* Make(bool rotation) {
        using boardtest::SquareJson;
        auto* board = MakeBoardFromText(
            boardtest::TemplateJson(
                {SquareJson("Piece.001", "Type1", -2.5f, -2.5f, 4), SquareJson("Piece.002", "Type1", 2.5f, -2.5f, 4),
                 SquareJson("Piece.003", "Type2", -2.5f, 2.5f, 4), SquareJson("Piece.004", "Type2", 2.5f, 2.5f, 4),
                 SquareJson("Piece.005", "Fixed", 0.0f, -6.0f, 2)}),
            {.Seed = 3, .Rotation = rotation});
        // Every movable piece starts away from home, so presses are never on matched pieces.
        for (auto [a, b] : {std::pair{"Piece.001", "Piece.002"}, std::pair{"Piece.003", "Piece.004"}})
            if (board->GetPiece(a)->IsMatch()) board->SwapImmediately(board->GetPiece(a), board->GetPiece(b));
        // Added after the swaps above, so that only what the test itself does is counted.
        board->OnPieceMoveComplete.AddListener([this] { ++_moves; });
        board->SetOperationEnabled(true);
        _frames.Step(1);
        return board;
    }

    BoardInputController* Input(Game::Board* board) {
        return dynamic_cast<BoardInputController*>(board->InputController());
    }
    engine::Vector2 ScreenOf(const engine::Vector3& world) {
        auto p = Game::CameraController::MainCamera()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    engine::Vector2 ScreenOf(Piece* piece) { return ScreenOf(piece->GetTransform()->Position()); }
    // Where the piece belongs now, which changes with a swap; during a drag the piece itself
    // stands elsewhere.
    engine::Vector3 Slot(Piece* piece) { return piece->CurrentTemplateInfo()->Position; }
    // A scale in screen pixels per world unit, for travel tests.
    float PixelsPerUnit() { return Game::CameraController::MainCamera()->PixelsPerUnit(); }

    void Settle(int frames = 12) { _frames.Step(frames); }

    // Press, move there in ten frames, hold a moment, release.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        _input->Press(from);
        _frames.Step(2);
        for (int i = 1; i <= 10; ++i) {
            // Each frame covers a tenth of the way, and i = 10 ends on the target.
            _input->Move({from.x + (to.x - from.x) * i / 10.0f, from.y + (to.y - from.y) * i / 10.0f});
            _frames.Step(1);
        }
        _frames.Step(2);
        // No frame is stepped after the release, so callers have to settle before they check.
        _input->Release();
    }

    std::shared_ptr<engine::ScriptedInputSource> _input;
    int _moves = 0;
};

TEST_F(BoardInputTest, NothingHappensWhileInputIsOff) {
    auto* board = Make(false);
    board->SetOperationEnabled(false);
    int notices = 0;
    board->AddIdleBeginListener([&] { ++notices; });
    Piece* a = board->GetPiece("Piece.001");
    _input->TapOverFrames(ScreenOf(a));
    // Longer than the roughly 100 frames after which the idle notice would come if input were on.
    _frames.Step(140);
    EXPECT_EQ(Input(board)->CurrentState(), State::None);
    EXPECT_EQ(notices, 0);
}

TEST_F(BoardInputTest, DragOntoSameGroupPieceSwapsThem) {
    auto* board = Make(false);
    Piece* a = board->GetPiece("Piece.001");
    Piece* b = board->GetPiece("Piece.002");
    const auto slotA = Slot(a), slotB = Slot(b);
    _input->Press(ScreenOf(a));
    _frames.Step(2);
    // This point lies in the gap between the two squares, so the release that follows finds no
    // partner.
    _input->Move(ScreenOf(engine::Vector3{0, 0, -2.5f}));
    _frames.Step(2);
    EXPECT_EQ(Input(board)->CurrentState(), State::Drag);
    EXPECT_EQ(Input(board)->HeldPiece(), a);
    _input->Release();
    Settle();  // dropped on nothing: back to its slot
    EXPECT_EQ(Slot(a), slotA);
    Drag(ScreenOf(a), ScreenOf(b));
    Settle();
    EXPECT_EQ(Slot(a), slotB);
    EXPECT_EQ(Slot(b), slotA);
    EXPECT_EQ(board->Moves(), 1);
    EXPECT_EQ(_moves, 1);
    EXPECT_FALSE(a->IsBusy());
}

TEST_F(BoardInputTest, DropOnAnotherGroupOrNothingSendsThePieceBack) {
    auto* board = Make(false);
    Piece* a = board->GetPiece("Piece.001");
    // First a piece of the other group, then a point past the outer squares, which end at z = 4.5.
    for (engine::Vector3 to : {board->GetPiece("Piece.004")->GetTransform()->Position(), engine::Vector3{0, 0, 7.2f}}) {
        const auto slot = Slot(a);
        Drag(ScreenOf(a), ScreenOf(to));
        Settle();
        EXPECT_EQ(Slot(a), slot);
        // The slot is only the record; this checks that the piece has really gone back to it.
        EXPECT_NEAR((a->GetTransform()->Position() - slot).Magnitude(), 0.0f, 1e-3f);
        EXPECT_EQ(board->Moves(), 0);
    }
}

TEST_F(BoardInputTest, TapThenTapSwapsInSwapModeAndSmallTravelIsATap) {
    auto* board = Make(false);
    Piece* a = board->GetPiece("Piece.003");
    Piece* b = board->GetPiece("Piece.004");
    const auto slotA = Slot(a), slotB = Slot(b);
    // Press, wander less than 0.1 units, release over the same piece: a tap, not a drag.
    const auto at = ScreenOf(a);
    _input->Press(at);
    _frames.Step(1);
    // 0.05 units is half of the 0.1 that starts a drag.
    _input->Move({at.x + 0.05f * PixelsPerUnit(), at.y});
    _frames.Step(1);
    _input->Release();
    _frames.Step(2);
    EXPECT_EQ(Input(board)->CurrentState(), State::Tap);
    _input->TapOverFrames(ScreenOf(b));
    Settle();
    EXPECT_EQ(Slot(a), slotB);
    EXPECT_EQ(Slot(b), slotA);
    EXPECT_EQ(board->Moves(), 1);

    // Tapping the selected piece again, or a piece of the other group, swaps nothing.
    for (const char* second : {"Piece.003", "Piece.001"}) {
        _input->TapOverFrames(ScreenOf(a));
        _frames.Step(3);
        _input->TapOverFrames(ScreenOf(board->GetPiece(second)));
        Settle();
        EXPECT_EQ(board->Moves(), 1) << second;
        // The controller has to be back in None, or the next pass would begin with a piece still
        // selected.
        EXPECT_EQ(Input(board)->CurrentState(), State::None);
    }
}

TEST_F(BoardInputTest, ExactlyTheDragDistanceStartsADrag) {
    auto* board = Make(false);
    Piece* a = board->GetPiece("Piece.001");
    const auto at = ScreenOf(a);
    _input->Press(at);
    _frames.Step(2);
    // The hundredth of a pixel on top keeps rounding from leaving the travel just short of 0.1
    // units.
    _input->Move({at.x, at.y + 0.1f * PixelsPerUnit() + 0.01f});
    _frames.Step(2);
    EXPECT_EQ(Input(board)->CurrentState(), State::Drag);
    _input->Release();
    Settle();
}

TEST_F(BoardInputTest, AHeldPieceStaysUnderThePointerWhereItWasPressed) {
    // Pressed off its centre, carried on with a first step just past the drag distance, a long
    // one, or a very long one: the piece keeps the same place under the pointer all the way. It
    // used to lose the first step and trail the pointer by it.
    for (float first : {0.11f, 0.6f, 2.0f}) {
        SCOPED_TRACE(first);
        auto* board = Make(false);
        Piece* a = board->GetPiece("Piece.001");
        const engine::Vector3 centre = a->GetTransform()->Position();
        // The grab point is 1.0 and 0.8 off the centre, well inside a square that reaches 2 to
        // each side.
        const engine::Vector3 grab{centre.x + 1.0f, 0.0f, centre.z + 0.8f};
        _input->Press(ScreenOf(grab));
        _frames.Step(2);
        for (float travel : {first, first + 0.5f, first + 1.5f, first + 3.0f}) {
            _input->Move(ScreenOf(engine::Vector3{grab.x + travel, 0.0f, grab.z + travel * 0.5f}));
            _frames.Step(2);
            ASSERT_EQ(Input(board)->HeldPiece(), a);
            const engine::Vector3 held = a->GetTransform()->Position();
            // With travel 0.6 the pointer has gone 0.6 in x and 0.3 in z since the press, and the
            // centre has to have gone just as far, the first step included.
            EXPECT_NEAR(held.x, centre.x + travel, 1e-3f) << travel;
            EXPECT_NEAR(held.z, centre.z + travel * 0.5f, 1e-3f) << travel;
        }
        _input->Release();
        Settle();
        // Removed before the next pass builds its own board in the same place.
        engine::Object::DestroyImmediate(board->GetGameObject());
        _frames.Step(1);
    }
}

TEST_F(BoardInputTest, RotationModeTurnsOnTapChainsTapsAndSwapsOnlyByDrag) {
    auto* board = Make(true);
    int rotations = 0;
    // The handler already installed is captured before it is replaced and called from the new one,
    // so whatever it does on a turn goes on while the test counts.
    Input(board)->OnPieceRotateComplete = [&, inner = Input(board)->OnPieceRotateComplete](Piece* p) {
        ++rotations;
        if (inner) inner(p);
    };
    Piece* a = board->GetPiece("Piece.001");
    const int start = a->AngleIndex();
    _input->TapOverFrames(ScreenOf(a));
    Settle();
    // The index wraps: a tap on the last angle leads back to 0.
    EXPECT_EQ(a->AngleIndex(), (start + 1) % a->AngleCount());
    EXPECT_EQ(rotations, 1);

    // Three quick taps: three steps, one completion at the end.
    const int before = a->AngleIndex();
    // Each tap comes before the turning has ended, so the steps join into one run that reports a
    // single completion.
    for (int i = 0; i < 3; ++i) {
        _input->TapOverFrames(ScreenOf(a));
        _frames.Step(2);
    }
    Settle(20);
    EXPECT_EQ(a->AngleIndex(), (before + 3) % a->AngleCount());
    EXPECT_EQ(rotations, 2);
    EXPECT_EQ(board->Moves(), 0);

    Piece* b = board->GetPiece("Piece.002");
    const auto slotB = Slot(b);
    Drag(ScreenOf(a), ScreenOf(b));
    Settle();
    EXPECT_EQ(Slot(a), slotB);
}

TEST_F(BoardInputTest, IdleNoticeBeginsAfterFiveSecondsAndEndsOnPress) {
    auto* board = Make(false);
    int begins = 0, ends = 0;
    board->AddIdleBeginListener([&] { ++begins; });
    board->AddIdleEndListener([&] { ++ends; });
    // Five seconds pass at about 100 frames, 0.05 seconds each: nothing after 98, the notice after
    // 102.
    _frames.Step(98);
    EXPECT_EQ(begins, 0);
    _frames.Step(4);
    EXPECT_EQ(begins, 1);
    _frames.Step(100);
    // Another 100 frames bring no second notice while the first one stands.
    EXPECT_EQ(begins, 1);
    _input->Press(ScreenOf(board->GetPiece("Piece.001")));
    _frames.Step(2);
    EXPECT_EQ(ends, 1);
    _input->Release();
    _frames.Step(2);
    // That was a tap: the piece waits, selected, until a tap on empty board lets it go.
    _input->TapOverFrames(ScreenOf(engine::Vector3{0, 0, 7.2f}));
    _frames.Step(3);
    ASSERT_EQ(Input(board)->CurrentState(), State::None);
    // Back in None the count starts again from zero.
    _frames.Step(90);
    EXPECT_EQ(begins, 1);
    // At most 3 + 90 frames in None stay below the 100 needed; 15 more go past it.
    _frames.Step(15);
    EXPECT_EQ(begins, 2);
}

TEST_F(BoardInputTest, TapsOnUserInterfaceNeverReachTheBoard) {
    auto* board = Make(false);
    auto* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("Dialog");
    canvasObject->AddComponent<engine::Canvas>();
    auto* panel = engine::GameObject::CreateWith<engine::RectTransform>("Panel", canvasObject->GetTransform());
    // The panel covers the whole canvas, so the same drag that swaps two pieces in an earlier test
    // starts on the interface here.
    static_cast<engine::RectTransform*>(panel->GetTransform())->StretchToParent();
    panel->AddComponent<engine::Image>();
    _frames.Step(1);
    Drag(ScreenOf(board->GetPiece("Piece.001")), ScreenOf(board->GetPiece("Piece.002")));
    Settle();
    EXPECT_EQ(board->Moves(), 0);
    EXPECT_EQ(Input(board)->CurrentState(), State::None);
}

}  // namespace
