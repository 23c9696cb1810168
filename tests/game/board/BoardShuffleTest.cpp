/*
 * Builds boards from templates and checks how the pieces are dealt out over the slots, then how
 * matches and moves are counted and reported. A slot is identified by the template info of the
 * piece that has its home there, so comparing a piece's current and initial info tells whether it
 * is on its own slot. The shuffle draws from a generator seeded per board, which makes layouts
 * repeatable; the tutorial deals a fixed layout without drawing. After a swap the board is told
 * that the move is complete, and the counts and events are checked after that.
 */
#include <map>
#include <set>

#include "game/foundation/catalogue/Global.h"
#include "game/play/level/BoardTemplateDefinition.h"
#include "tests/support/game/BoardFixture.h"

using namespace Game;
using boardtest::BoardOptions;

namespace {

class BoardShuffleTest : public boardtest::BoardTest {};

struct Arrangement {
    std::vector<std::string> slots;  // "name@x,z#angle" per piece, in board order
    bool operator==(const Arrangement&) const = default;
};

// Two boards compare equal only if their pieces come in the same order with the same position, to
// six decimals, and the same angle index.
Arrangement Describe(const Board& board) {
    Arrangement a;
    for (const auto& d : board.ConvertToPieceDataList())
        a.slots.push_back(d.Name + "@" + std::to_string(d.CurrentPosition.x) + "," +
                          std::to_string(d.CurrentPosition.z) + "#" + std::to_string(d.AngleIndex));
    return a;
}

}  // namespace

// Every shipped template, both modes, two seeds: a shuffle keeps each piece in its own group's
// slots, uses every slot once, leaves fixed pieces home at 0 degrees, and the same seed gives the
// same board, whose snapshot the restore accepts.
TEST_F(BoardShuffleTest, ShuffleInvariantsOverEveryTemplate) {
    for (const auto& row : BoardTemplateDefinition::Rows()) {
        for (bool rotation : {false, true}) {
            for (std::uint32_t seed : {1u, 20240601u}) {
                SCOPED_TRACE(row.TemplateName + (rotation ? " rotation" : "") + " seed " + std::to_string(seed));
                Board* board = MakeBoard(row.TemplateName, {.Seed = seed, .Rotation = rotation});
                auto pieces = board->Pieces();
                EXPECT_EQ(board->TotalMovablePieceNum(), row.Count);

                // Uses are counted by the slot's address. With n pieces, each slot counted once
                // and each slot known to be some piece's home, all n slots are filled.
                std::map<const PieceTemplateInfo*, int> slotUse;
                int moved = 0;
                for (Piece* p : pieces) {
                    const auto* slot = p->CurrentTemplateInfo().get();
                    ++slotUse[slot];
                    // The slot is the home of a piece of the same group.
                    auto owner = std::find_if(pieces.begin(), pieces.end(),
                                              [&](Piece* q) { return q->InitialTemplateInfo().get() == slot; });
                    ASSERT_NE(owner, pieces.end());
                    EXPECT_EQ((*owner)->PieceType(), p->PieceType());
                    // This is a squared distance, so the piece may stand about 0.00001 units off
                    // its slot.
                    EXPECT_LT((p->Position() - slot->Position).SqrMagnitude(), 1e-10f);
                    EXPECT_GE(p->AngleIndex(), 0);
                    EXPECT_LT(p->AngleIndex(), p->AngleCount());
                    if (!p->IsMovable()) {
                        EXPECT_EQ(slot, p->InitialTemplateInfo().get());
                        EXPECT_EQ(p->AngleIndex(), 0);
                        EXPECT_TRUE(p->IsFlatShown());
                    } else {
                        EXPECT_TRUE(p->IsLinedShown());
                        if (slot != p->InitialTemplateInfo().get()) ++moved;
                    }
                    if (!rotation) {
                        EXPECT_EQ(p->AngleIndex(), 0);
                    }
                }
                for (const auto& [slot, uses] : slotUse) EXPECT_EQ(uses, 1);
                // A shuffled board's own snapshot passes the restore checks.
                EXPECT_TRUE(board->IsValid(board->ConvertToPieceDataList()));
                // Integer division: with 8 movable pieces at least 5 must have left home, with 7
                // at least 4.
                EXPECT_GT(moved, row.Count / 2) << "a shuffle should scatter most pieces";

                // Rotation is on here, so the comparison covers the drawn angles as well as the
                // slots.
                if (rotation && seed == 1) {
                    Board* again = MakeBoard(row.TemplateName, {.Seed = seed, .Rotation = rotation});
                    EXPECT_EQ(Describe(*again), Describe(*board));
                    Board::Terminate(again);
                }
                Board::Terminate(board);
                _frames.Step(1);
            }
        }
    }
}

TEST_F(BoardShuffleTest, SeedsGiveDifferentBoardsAndZeroPairsWithTheFirstPiece) {
    Board* a = MakeBoard("Pieces_8_A", {.Seed = 1});
    Board* b = MakeBoard("Pieces_8_A", {.Seed = 5});
    EXPECT_NE(Describe(*a), Describe(*b));

    // Seed 0 draws j = 0 every time: k = 7 .. 1 each trade with the group's first piece, which
    // therefore ends on slot 1 while each other piece k moves one slot up (k -> k + 1, 7 -> 0).
    Board* zero = MakeBoard("Pieces_8_A", {.Seed = 0});
    auto pieces = zero->Pieces();
    // Finds whose home the piece stands on, as an index in board order, or -1 if it is nobody's.
    auto homeIndex = [&](Piece* p) {
        for (std::size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i]->InitialTemplateInfo() == p->CurrentTemplateInfo()) return static_cast<int>(i);
        return -1;
    };
    std::vector<int> where;
    for (Piece* p : pieces) where.push_back(homeIndex(p));
    // Traced: at k = 7 the first piece goes to slot 7 and piece 7 to slot 0; at k = 6 the first
    // piece goes on to slot 6 and piece 6 takes slot 7; the last trade at k = 1 leaves it on slot
    // 1 and piece 1 on slot 2.
    EXPECT_EQ(where, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0}));
}

TEST_F(BoardShuffleTest, TutorialTradesTwoFixedPairsWithoutDrawsOrTurns) {
    Board* board = MakeBoard("Pieces_6_A", {.Seed = 1, .Tutorial = true, .Rotation = true, .BeforeAppear = true});
    auto home = [&](const char* name) { return board->GetPiece(name)->InitialTemplateInfo(); };
    EXPECT_EQ(board->GetPiece("Piece.001")->CurrentTemplateInfo(), home("Piece.005"));
    EXPECT_EQ(board->GetPiece("Piece.005")->CurrentTemplateInfo(), home("Piece.001"));
    EXPECT_EQ(board->GetPiece("Piece.003")->CurrentTemplateInfo(), home("Piece.004"));
    EXPECT_EQ(board->GetPiece("Piece.004")->CurrentTemplateInfo(), home("Piece.003"));
    // Rotation is on, yet the tutorial leaves every piece at angle 0.
    for (Piece* p : board->Pieces()) EXPECT_EQ(p->AngleIndex(), 0);
    EXPECT_EQ(board->TotalMovablePieceNum(), 4);
    // All four movable pieces belong to the two traded pairs, so none is home yet.
    EXPECT_EQ(board->CountMatchPieces(), 0);
    // The generator is still fresh: its first draw is seed 1's first value, 0 of 4.
    EXPECT_EQ(board->FindNotMatchPieceRandomly(), board->GetPiece("Piece.001"));
}

TEST_F(BoardShuffleTest, TutorialTemplateWithoutItsPiecesFailsClearly) {
    using boardtest::SquareJson;
    auto text =
        boardtest::TemplateJson({SquareJson("Piece.001", "Type1", -2, 2), SquareJson("Piece.003", "Type1", 2, 2),
                                 SquareJson("Piece.004", "Type1", -2, -2), SquareJson("Piece.006", "Type1", 2, -2)});
    try {
        MakeBoardFromText(text, {.Tutorial = true});
        // Reached only if no exception came; the name checked below is the one this template
        // lacks, as it has Piece.006 in its place.
        FAIL() << "expected an exception";
    } catch (const engine::Exception& e) {
        EXPECT_STREQ(e.what(), "Tutorial board template has no piece Piece.005.");
    }
    // All four names are present here, but Piece.005 is in another group than Piece.001, its
    // partner in the trade.
    auto mixed =
        boardtest::TemplateJson({SquareJson("Piece.001", "Type1", -2, 2), SquareJson("Piece.003", "Type1", 2, 2),
                                 SquareJson("Piece.004", "Type1", -2, -2), SquareJson("Piece.005", "Type2", 2, -2)});
    EXPECT_THROW(MakeBoardFromText(mixed, {.Tutorial = true}), engine::Exception);
}

TEST_F(BoardShuffleTest, MatchEventsComeBeforeTheMoveEventAndOnlyPlayerSwapsCount) {
    Board* board = MakeBoard("Pieces_6_A", {.Tutorial = true, .BeforeAppear = true});
    std::vector<std::string> events;
    board->OnPieceMatch.AddListener([&](Piece* p) {
        events.push_back("match " + p->GetGameObject()->Name() + " n=" + std::to_string(board->MatchPieceNum()));
    });
    board->OnPieceMoveComplete.AddListener([&] { events.push_back("move moves=" + std::to_string(board->Moves())); });
    int idleEnds = 0;
    board->AddIdleEndListener([&] { ++idleEnds; });
    board->InputController()->BeginNotify();

    Piece* p1 = board->GetPiece("Piece.001");
    Piece* p5 = board->GetPiece("Piece.005");
    board->SwapImmediately(p1, p5);
    board->OnInputControllerMoveComplete(p1, p5);
    // Both match events already say 2, so the board counts all matches before it reports the first
    // one. The move event comes last and sees the raised move count.
    EXPECT_EQ(events, (std::vector<std::string>{"match Piece.001 n=2", "match Piece.005 n=2", "move moves=1"}));
    // Completing the move also ends the idle notice begun above, and its end listener runs once.
    EXPECT_EQ(idleEnds, 1);
    EXPECT_FALSE(board->InputController()->IsNotifying());
    EXPECT_TRUE(p1->IsFlatShown());
    EXPECT_FALSE(board->IsAllMatch());

    // A turn recounts and reports but is no move; an already matched piece raises no match again.
    events.clear();
    board->OnInputControllerRotateComplete(p1);
    EXPECT_EQ(events, (std::vector<std::string>{"move moves=1"}));

    events.clear();
    Piece* p3 = board->GetPiece("Piece.003");
    Piece* p4 = board->GetPiece("Piece.004");
    board->SwapImmediately(p4, p3);
    // The argument order decides which match is reported first: Piece.004 comes before Piece.003
    // here.
    board->OnInputControllerMoveComplete(p4, p3);
    EXPECT_EQ(events, (std::vector<std::string>{"match Piece.004 n=4", "match Piece.003 n=4", "move moves=2"}));
    EXPECT_TRUE(board->IsAllMatch());
    EXPECT_EQ(board->FindNotMatchPieceRandomly(), nullptr);
}

TEST_F(BoardShuffleTest, BoardOfOnlyFixedPiecesIsMatchedFromTheStart) {
    using boardtest::SquareJson;
    Board* board = MakeBoardFromText(
        boardtest::TemplateJson({SquareJson("Piece.001", "Fixed", -2, 0), SquareJson("Piece.002", "Fixed", 2, 0)}));
    EXPECT_EQ(board->TotalMovablePieceNum(), 0);
    // No movable pieces and no matches, 0 of 0, counts as complete.
    EXPECT_TRUE(board->IsAllMatch());
    EXPECT_EQ(board->FindNotMatchPieceRandomly(), nullptr);
    // Squares 2 wide centred at x = -2 and 2 reach from -3 to 3, hence 6, and one square's depth
    // gives 2.
    EXPECT_EQ(board->CalcSize(), (engine::Vector2{6.0f, 2.0f}));
    EXPECT_EQ(board->GetTextureName(), "");
}
