#include <cmath>

#include "engine/async/FrameWaits.h"
#include "game/services/hub/RemoteSettings.h"
#include "tests/support/game/BoardFixture.h"

using namespace Game;
using boardtest::SquareJson;

namespace {

class BoardMovesTest : public boardtest::BoardTest {
protected:
    // Three squares of one group in a row and one fixed square; seed 0 leaves the row as
    // 002, 003, 001 on the slots of 001, 002, 003.
    Board* MakeRow(bool rotation = false,
                   const std::string& candidates = R"(["R90R180R270","None","None","None","None"])") {
        return MakeBoardFromText(
            boardtest::TemplateJson({SquareJson("Piece.001", "Type1", -3, 0), SquareJson("Piece.002", "Type1", 0, 0),
                                     SquareJson("Piece.003", "Type1", 3, 0), SquareJson("Piece.004", "Fixed", 0, -3)},
                                    candidates),
            {.Seed = 0, .Rotation = rotation});
    }

    // Frames of 0.05 s until the task ends; -1 when it does not within `max`.
    template <class T>
    int FramesUntilDone(const engine::Task<T>& task, int max = 200) {
        return _frames.StepUntil([&] { return task.IsCompleted(); }, max);
    }
};

float Near(float angle) { return std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f); }

}  // namespace

TEST_F(BoardMovesTest, SwapTimesLiftsAndSlotExchange) {
    struct Case {
        const char* who;
        float duration;
        bool record;
        int frames;  // 0.05 s frames: the tweens move from the next frame, the wait sees them done one later
    };
    const Case cases[] = {
        {"player", Board::PlayerSwapDuration, true, 7}, {"hint", 0.75f, true, 16}, {"replay", 0.5f, false, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        Board* board = MakeRow();
        Piece* a = board->GetPiece("Piece.001");
        Piece* b = board->GetPiece("Piece.002");
        auto slotA = a->CurrentTemplateInfo(), slotB = b->CurrentTemplateInfo();
        auto task = board->SwapAsync(a, b, c.duration, false, c.record);
        EXPECT_FLOAT_EQ(a->Position().y, 2.0f);
        EXPECT_FLOAT_EQ(b->Position().y, 1.5f);
        EXPECT_TRUE(a->IsBusy() && b->IsBusy() && board->IsAnyPiecesBusy());
        _frames.Step(2);
        EXPECT_FLOAT_EQ(a->Position().y, 2.0f);  // the first passes above the second all the way
        EXPECT_FLOAT_EQ(b->Position().y, 1.5f);
        EXPECT_EQ(a->CurrentTemplateInfo(), slotA);  // slots change only at the end
        EXPECT_EQ(FramesUntilDone(task) + 2, c.frames);
        EXPECT_FALSE(a->IsBusy() || b->IsBusy());
        EXPECT_EQ(a->CurrentTemplateInfo(), slotB);
        EXPECT_EQ(b->CurrentTemplateInfo(), slotA);
        EXPECT_EQ(a->Position(), slotB->Position);
        EXPECT_EQ(b->Position(), slotA->Position);
        EXPECT_EQ(board->HistoryOfSwap().size(), c.record ? 1u : 0u);
        EXPECT_EQ(board->Moves(), 0);  // the input controller counts moves, not the swap
        Board::Terminate(board);
        _frames.Step(1);
    }
}

TEST_F(BoardMovesTest, FixAngleTurnsTheShortestWayToZero) {
    struct Case {
        const char* candidates;
        int angleIndex;
        float delta;
    };
    const Case cases[] = {
        {R"(["R90R180R270","None","None","None","None"])", 1, -90.0f},
        {R"(["R90R180R270","None","None","None","None"])", 3, 90.0f},
        {R"(["R90R180R270","None","None","None","None"])", 2, 180.0f},
        {R"(["R120R240","None","None","None","None"])", 1, -120.0f},
        {R"(["R120R240","None","None","None","None"])", 2, 120.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.candidates) + " index " + std::to_string(c.angleIndex));
        Board* board = MakeRow(true, c.candidates);
        Piece* a = board->GetPiece("Piece.001");
        Piece* b = board->GetPiece("Piece.002");
        a->SetAngleIndex(c.angleIndex);
        float start = a->CalcAngle(c.angleIndex);
        auto task = board->SwapAsync(a, b, 0.3f, true, true);
        _frames.Step(2);  // one step of movement
        float moved = Near(a->CurrentAngle() - start);
        if (moved > 180.0f) moved -= 360.0f;
        EXPECT_GT(moved * c.delta, 0.0f) << "turned " << moved;
        EXPECT_LT(std::fabs(moved), std::fabs(c.delta));
        FramesUntilDone(task);
        EXPECT_EQ(a->AngleIndex(), 0);
        EXPECT_NEAR(Near(a->CurrentAngle() + 0.001f), 0.001f, 0.01f);
        Board::Terminate(board);
        _frames.Step(1);
    }
}

TEST_F(BoardMovesTest, SlideBackAndTurnsStepByTheFrameLoop) {
    Board* board = MakeRow(true);
    Piece* a = board->GetPiece("Piece.001");
    a->SetPosition({-1.0f, 0.0f, 1.0f});  // dragged away from its slot
    auto back = board->CancelAsync(a, Board::CancelDuration);
    EXPECT_FLOAT_EQ(a->Position().y, 0.3f);
    EXPECT_TRUE(a->IsBusy());
    EXPECT_EQ(FramesUntilDone(back), 7);
    EXPECT_FALSE(a->IsBusy());
    EXPECT_EQ(a->Position(), a->CurrentTemplateInfo()->Position);

    // Turns go forward by the list's step, from wherever the piece stands now.
    struct Turn {
        int fromIndex;
        int toIndex;
        float target;
    };
    for (const Turn& t : {Turn{0, 1, 90.0f}, Turn{3, 0, 0.0f}, Turn{1, 2, 180.0f}}) {
        SCOPED_TRACE("from index " + std::to_string(t.fromIndex));
        a->SetAngleIndex(t.fromIndex);
        auto turn = board->RotateNext(a, Board::TurnDuration);
        EXPECT_EQ(a->AngleIndex(), t.toIndex);
        EXPECT_FLOAT_EQ(a->Position().y, 2.0f);
        EXPECT_TRUE(a->IsBusy()) << "a turning piece is busy";
        _frames.Step(2);
        float moved = Near(a->CurrentAngle() - a->CalcAngle(t.fromIndex));
        EXPECT_GT(moved, 0.0f);
        EXPECT_LT(moved, 90.0f);
        _frames.Step(4);  // 0.2 s from the frame after the start
        EXPECT_FALSE(turn.IsActive());
        EXPECT_FALSE(a->IsBusy());
        EXPECT_FLOAT_EQ(a->Position().y, 0.0f);
        EXPECT_NEAR(Near(a->CurrentAngle() - t.target + 0.001f), 0.001f, 0.01f);
    }

    // A list holding only 0 turns a whole round.
    Board* plain = MakeRow(true, R"(["None","None","None","None","None"])");
    Piece* p = plain->GetPiece("Piece.002");
    plain->RotateNext(p, 0.2f);
    _frames.Step(3);
    EXPECT_GT(Near(p->CurrentAngle()), 10.0f);  // well on its way round, not standing still
    _frames.Step(3);
    EXPECT_EQ(p->AngleIndex(), 0);
    EXPECT_NEAR(Near(p->CurrentAngle() + 0.001f), 0.001f, 0.01f);
}

TEST_F(BoardMovesTest, QuickTapsChainFromTheAngleReached) {
    Board* board = MakeRow(true);
    Piece* a = board->GetPiece("Piece.003");
    a->SetAngleIndex(0);
    board->RotateNext(a, 0.2f);
    _frames.Step(2);
    board->RotateNext(a, 0.2f);  // before the first turn ends
    EXPECT_EQ(a->AngleIndex(), 2);
    _frames.Step(6);
    EXPECT_NEAR(Near(a->CurrentAngle()), 180.0f, 0.01f);
    EXPECT_FLOAT_EQ(a->Position().y, 0.0f);
}

TEST_F(BoardMovesTest, HintPutsOnePieceHomeAndRaisesItsEvents) {
    Board* board = MakeRow();
    std::vector<std::string> events;
    board->OnPieceMatch.AddListener([&](Piece* p) { events.push_back("match " + p->GetGameObject()->Name()); });
    board->OnPieceMoveComplete.AddListener([&] { events.push_back("move"); });
    auto hint = board->ExecuteHintAsync(board);
    EXPECT_EQ(FramesUntilDone(hint), 17);  // one frame's pause, then the 0.75 s swap
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events.back(), "move");
    EXPECT_EQ(board->CountMatchPieces(), 1);
    EXPECT_EQ(board->MatchPieceNum(), 1);
    EXPECT_EQ(board->Moves(), 0);
    EXPECT_EQ(board->HistoryOfSwap().size(), 1u);
    EXPECT_FALSE(board->IsAnyPiecesBusy());
}

TEST_F(BoardMovesTest, HintFailuresAndTheTurnItWaitsFor) {
    Board* board = MakeRow(true, R"(["None","None","None","None","None"])");
    // Every movable piece home: nothing to hint.
    for (const char* name : {"Piece.001", "Piece.002", "Piece.003"}) {
        Piece* p = board->GetPiece(name);
        p->SetCurrentTemplateInfo(p->InitialTemplateInfo());
        p->SetPosition(p->InitialTemplateInfo()->Position);
        p->UpdateMatch();
    }
    auto none = board->ExecuteHintAsync(board);
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_THROW(none.GetResult(), engine::Exception);
    try {
        none.GetResult();
    } catch (const engine::Exception& e) {
        EXPECT_STREQ(e.what(), "hint target piece is not found");
    }

    // The piece on the chosen home slot is being dragged with its collider off.
    Board* other = MakeRow();
    for (Piece* p : other->Pieces()) p->SetColliderEnabled(false);
    auto lost = other->ExecuteHintAsync(other);
    ASSERT_TRUE(lost.IsCompleted());
    try {
        lost.GetResult();
        FAIL();
    } catch (const engine::Exception& e) {
        EXPECT_STREQ(e.what(), "hint swap target piece is not found");
    }
    EXPECT_FALSE(other->IsAnyPiecesBusy());

    // A turning piece is lifted out of the ray's reach; the hint waits for it to land.
    Board* turning = MakeRow(true, R"(["None","None","None","None","None"])");
    for (Piece* p : turning->Pieces()) turning->RotateNext(p, 0.2f);
    EXPECT_TRUE(turning->IsAnyPiecesBusy());
    auto waits = turning->ExecuteHintAsync(turning);
    EXPECT_FALSE(waits.IsCompleted());
    FramesUntilDone(waits);
    waits.GetResult();
    EXPECT_EQ(turning->CountMatchPieces(), 1);
}

TEST_F(BoardMovesTest, AppearStaggersPiecesAndTakesOnePointFourSeconds) {
    Board* board = MakeBoardFromText(
        boardtest::TemplateJson({SquareJson("Piece.001", "Type1", -3, 3), SquareJson("Piece.002", "Type1", 3, 3),
                                 SquareJson("Piece.003", "Fixed", -3, -3), SquareJson("Piece.004", "Type1", 3, -3)}),
        {.Seed = 1, .BeforeAppear = true});
    for (Piece* p : board->Pieces())
        if (p->IsMovable()) {
            EXPECT_EQ(p->LastAnimationTrigger(), "BeforeAppear");
        }
    auto appear = board->PlayAppearAsync();
    // Three movable pieces: starts at 0, 0.3 and 0.6 s, top row first, left to right.
    std::vector<std::pair<std::string, int>> started;
    for (int frame = 0; frame <= 40 && !appear.IsCompleted(); ++frame) {
        if (frame > 0) _frames.Step(1);
        for (Piece* p : board->Pieces())
            if (p->LastAnimationTrigger() == "Appear" && std::none_of(started.begin(), started.end(), [&](auto& s) {
                    return s.first == p->GetGameObject()->Name();
                }))
                started.emplace_back(p->GetGameObject()->Name(), frame);
    }
    ASSERT_EQ(started.size(), 3u);
    std::vector<int> frames{started[0].second, started[1].second, started[2].second};
    EXPECT_EQ(frames, (std::vector<int>{0, 6, 12}));
    // In the order the pieces stand now, whichever piece that is.
    EXPECT_EQ(board->GetPiece(started[0].first)->Position(), (engine::Vector3{-3, 0, 3}));
    EXPECT_EQ(board->GetPiece(started[1].first)->Position(), (engine::Vector3{3, 0, 3}));
    EXPECT_EQ(board->GetPiece(started[2].first)->Position(), (engine::Vector3{3, 0, -3}));
    EXPECT_TRUE(appear.IsCompleted());

    engine::Task<void> timed = board->PlayAppearAsync();
    EXPECT_EQ(FramesUntilDone(timed), 28);  // 1.4 s from the start of the loop

    RemoteSettings::SetRemoteValue(RemoteConfigKey::appear_animation, "0");
    auto off = board->PlayAppearAsync();
    EXPECT_TRUE(off.IsCompleted());
}

TEST_F(BoardMovesTest, ReplayShowsTheGameAgainAndCancelShowsTheEnd) {
    Board* board = MakeRow();
    // Solve it with two recorded player swaps.
    while (!board->IsAllMatch()) {
        auto hint = board->ExecuteHintAsync(board);
        FramesUntilDone(hint);
    }
    const std::size_t swaps = board->HistoryOfSwap().size();
    ASSERT_GE(swaps, 1u);
    auto replay = board->ReplayAsync();
    EXPECT_TRUE(board->InReplay());
    EXPECT_FALSE(board->IsAllMatch()) << "back at the start";
    auto second = board->ReplayAsync();
    EXPECT_TRUE(second.IsCompleted());
    int frames = FramesUntilDone(replay, 400);
    // 0.5 s, then per swap 0.5 s of move and 0.1 s of pause, at 0.05 s a frame plus the waits' frames.
    EXPECT_NEAR(frames * 0.05, 0.5 + static_cast<double>(swaps) * 0.6, 0.05 * (2 + 3 * static_cast<double>(swaps)));
    EXPECT_FALSE(board->InReplay());
    EXPECT_TRUE(board->IsAllMatch());
    EXPECT_EQ(board->HistoryOfSwap().size(), swaps);

    auto again = board->ReplayAsync();
    _frames.Step(12);  // inside the first replayed swap
    board->CancelReplay();
    EXPECT_FALSE(board->InReplay());
    _frames.Step(3);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_TRUE(again.IsCanceled());
    for (Piece* p : board->Pieces()) {
        EXPECT_EQ(p->CurrentTemplateInfo(), p->InitialTemplateInfo()) << p->GetGameObject()->Name();
        EXPECT_FALSE(p->IsBusy());
        EXPECT_FLOAT_EQ(p->Position().y, 0.0f);
    }
    EXPECT_TRUE(board->IsAllMatch());
    board->CancelReplay();  // nothing running: nothing happens
}

TEST_F(BoardMovesTest, DestroyingTheBoardCancelsItsMoves) {
    Board* board = MakeRow();
    auto swap = board->SwapAsync(board->GetPiece("Piece.001"), board->GetPiece("Piece.002"), 0.3f, false, true);
    Board::Terminate(board);
    _frames.Step(2);
    EXPECT_TRUE(swap.IsCanceled());
    EXPECT_TRUE(_unobserved.empty());
}
