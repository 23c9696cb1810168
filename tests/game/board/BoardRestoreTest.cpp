/*
 * Takes a board's layout and swap history out as plain records and feeds them, whole or damaged,
 * to a board built from the same template. A list of pieces is checked before it is applied: it
 * either goes in complete or is refused with one warning and leaves the pieces where they were.
 * The swap history is judged separately from the pieces and answers a bad entry by ending up
 * empty. The tests read the outcome from fresh snapshots, the captured warning log and the match
 * events.
 */
#include "engine/base/Log.h"
#include "tests/support/game/BoardFixture.h"

using namespace Game;
using namespace Game::SaveData;
using boardtest::SquareJson;

namespace {

class BoardRestoreTest : public boardtest::BoardTest {
protected:
    // Group Type1 on x = -3, 0, 3 (R90 angles), group Type2 on z = -3, and one fixed piece.
    Board* MakeBoard() {
        return MakeBoardFromText(
            boardtest::TemplateJson({SquareJson("Piece.001", "Type1", -3, 0), SquareJson("Piece.002", "Type1", 0, 0),
                                     SquareJson("Piece.003", "Type1", 3, 0), SquareJson("Piece.004", "Type2", -3, -3),
                                     SquareJson("Piece.005", "Type2", 3, -3), SquareJson("Piece.006", "Fixed", 0, 3)},
                                    R"(["R90R180R270","R180","None","None","None"])"),
            {.Seed = 7, .Rotation = true});
    }
    std::vector<std::string> Warnings() const { return _log->Lines(engine::LogLevel::Warning); }
};

// Records lie flat at y = 0; the angle is an index into the piece's list of allowed turns, not
// degrees.
PieceData Record(const char* name, float x, float z, int angle = 0) { return {name, {x, 0, z}, angle}; }

}  // namespace

TEST_F(BoardRestoreTest, SnapshotRoundTripsThroughASecondBoard) {
    Board* board = MakeBoard();
    auto swap = board->SwapAsync(board->GetPiece("Piece.001"), board->GetPiece("Piece.003"), 0.3f, false, true);
    _frames.StepUntil([&] { return swap.IsCompleted(); });
    // Reported by hand, as the input controller would after a drag; the one move and one saved
    // history entry expected below come from this swap and its report.
    board->OnInputControllerMoveComplete(board->GetPiece("Piece.001"), board->GetPiece("Piece.003"));
    auto pieces = board->ConvertToPieceDataList();
    auto history = board->ConvertToHistoryOfSwapDataList();
    ASSERT_EQ(pieces.size(), 6u);

    Board* restored = MakeBoardFromText(
        boardtest::TemplateJson({SquareJson("Piece.001", "Type1", -3, 0), SquareJson("Piece.002", "Type1", 0, 0),
                                 SquareJson("Piece.003", "Type1", 3, 0), SquareJson("Piece.004", "Type2", -3, -3),
                                 SquareJson("Piece.005", "Type2", 3, -3), SquareJson("Piece.006", "Fixed", 0, 3)},
                                R"(["R90R180R270","R180","None","None","None"])"),
        {.Seed = 99, .Rotation = true});
    // The move count travels apart from the piece records, so it needs a call of its own.
    restored->ApplyMoves(board->Moves());
    EXPECT_TRUE(restored->ApplyPieceDataList(pieces));
    // A swap recorded before the restore stays; the saved ones follow it.
    restored->ApplyHistoryOfSwapDataList(std::vector<HistoryOfSwapData>{{"Piece.004", "Piece.005"}});
    restored->ApplyHistoryOfSwapDataList(history);
    EXPECT_EQ(restored->ConvertToPieceDataList().size(), pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        auto again = restored->ConvertToPieceDataList()[i];
        EXPECT_EQ(again.Name, pieces[i].Name);
        EXPECT_EQ(again.CurrentPosition, pieces[i].CurrentPosition);
        EXPECT_EQ(again.AngleIndex, pieces[i].AngleIndex);
    }
    EXPECT_EQ(restored->Moves(), 1);
    // One entry recorded here plus one saved entry makes two, and the saved swap of Piece.001 with
    // Piece.003 sits at index 1.
    ASSERT_EQ(restored->ConvertToHistoryOfSwapDataList().size(), 2u);
    EXPECT_EQ(restored->ConvertToHistoryOfSwapDataList()[1].Name1, "Piece.001");
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(BoardRestoreTest, DamagedRecordsAreRefusedWithTheirWarning) {
    // Every piece home at angle 0, and one change per case.
    const std::vector<PieceData> good = {Record("Piece.001", -3, 0), Record("Piece.002", 0, 0),
                                         Record("Piece.003", 3, 0),  Record("Piece.004", -3, -3),
                                         Record("Piece.005", 3, -3), Record("Piece.006", 0, 3)};
    struct Case {
        const char* what;
        std::optional<std::vector<PieceData>> list;
        const char* warning;  // nullptr: accepted
    };
    // Copies the good list and replaces one record, so the good list itself stays valid for the
    // other cases.
    auto with = [&](std::size_t index, PieceData record) {
        auto list = good;
        list[index] = record;
        return std::optional(list);
    };
    auto shorter = good;
    shorter.pop_back();
    // Distances on x and z decide the tolerance cases: 0.4 from the slot is refused, while 0.3 and
    // 0.1 give a distance of about 0.32 and pass. Angle indices run from 0 to the number of listed
    // turns: three turns for Type1 allow 0 to 3, one turn for Type2 allows 0 and 1, so 2 is
    // refused there. A fixed piece may only have 0.
    const Case cases[] = {
        {"none", std::nullopt, "Invalid piece data list. null"},
        {"count", shorter, "Invalid piece data list. count"},
        {"unknown name", with(1, Record("Piece.099", 0, 0)), "Invalid piece data list. not found.name=Piece.099"},
        {"off every slot", with(1, Record("Piece.002", 0.4f, 0)), "Invalid piece data list. distance.name=Piece.002"},
        {"within tolerance", with(1, Record("Piece.002", 0.3f, 0.1f)), nullptr},
        {"same name twice", with(1, Record("Piece.001", 0, 0)), "Invalid piece data list. duplicate.name=Piece.001"},
        {"two on one slot", with(1, Record("Piece.002", -3, 0)), "Invalid piece data list. slot.name=Piece.002"},
        {"other group's slot", with(3, Record("Piece.004", 0, 0)), "Invalid piece data list. slot.name=Piece.004"},
        {"group swap",
         [&] {
             // Both slots stay used once, so the duplicate-slot check finds nothing and the group
             // check has to refuse the list. In the case above, Piece.004 lands on the slot
             // Piece.002 still holds, and the slot warning comes instead.
             auto list = good;
             list[1] = Record("Piece.002", -3, -3);
             list[3] = Record("Piece.004", 0, 0);
             return std::optional(list);
         }(),
         "Invalid piece data list. group.name=Piece.002"},
        {"angle past the list", with(4, Record("Piece.005", 3, -3, 2)),
         "Invalid piece data list. angle.name=Piece.005"},
        {"negative angle", with(0, Record("Piece.001", -3, 0, -1)), "Invalid piece data list. angle.name=Piece.001"},
        {"last angle", with(0, Record("Piece.001", -3, 0, 3)), nullptr},
        {"turned fixed piece", with(5, Record("Piece.006", 0, 3, 1)), "Invalid piece data list. angle.name=Piece.006"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Accepted cases change the layout, so each case gets a board of its own.
        Board* board = MakeBoard();
        auto before = board->ConvertToPieceDataList();
        _log->Clear();
        bool applied = board->ApplyPieceDataList(c.list);
        EXPECT_EQ(applied, c.warning == nullptr);
        if (c.warning) {
            EXPECT_EQ(Warnings(), std::vector<std::string>{c.warning});
            auto after = board->ConvertToPieceDataList();
            for (std::size_t i = 0; i < before.size(); ++i)
                EXPECT_EQ(after[i].CurrentPosition, before[i].CurrentPosition);
        } else {
            EXPECT_TRUE(Warnings().empty());
        }
        Board::Terminate(board);
        _frames.Step(1);
    }
}

TEST_F(BoardRestoreTest, AppliedRecordStandsExactlyWhereSavedAndMatchesQuietly) {
    Board* board = MakeBoard();
    int events = 0;
    board->OnPieceMatch.AddListener([&](Piece*) { ++events; });
    ASSERT_TRUE(board->ApplyPieceDataList(std::vector<PieceData>{
        Record("Piece.001", -3.2f, 0.1f), Record("Piece.002", 0, 0, 1), Record("Piece.003", 3, 0),
        Record("Piece.004", 3, -3), Record("Piece.005", -3, -3), Record("Piece.006", 0, 3)}));
    Piece* p1 = board->GetPiece("Piece.001");
    // The saved point is kept as it is, not pulled onto the slot at (-3, 0). The offset of 0.2 and
    // 0.1 gives 0.04 + 0.01 = 0.05 as squared distance, about 0.22 units, and still counts as a
    // match.
    EXPECT_EQ(p1->Position(), (engine::Vector3{-3.2f, 0, 0.1f}));
    EXPECT_TRUE(p1->IsMatch());                             // 0.05 from home
    EXPECT_FALSE(board->GetPiece("Piece.002")->IsMatch());  // turned
    EXPECT_FALSE(board->GetPiece("Piece.004")->IsMatch());
    // Piece.001 became a match through the restore, yet the listener added before it was not
    // called.
    EXPECT_EQ(events, 0);
}

TEST_F(BoardRestoreTest, HistoryWithAnUnknownNameIsDroppedWhole) {
    Board* board = MakeBoard();
    board->ApplyHistoryOfSwapDataList(std::vector<HistoryOfSwapData>{{"Piece.001", "Piece.002"}});
    board->ApplyHistoryOfSwapDataList(
        std::vector<HistoryOfSwapData>{{"Piece.002", "Piece.003"}, {"Piece.002", "Piece.404"}});
    // One unknown name empties the history: the good pair beside it goes, and so does the pair
    // accepted by the earlier call.
    EXPECT_TRUE(board->HistoryOfSwap().empty());
    EXPECT_EQ(Warnings(), std::vector<std::string>{"History data is invalid"});
    board->ApplyHistoryOfSwapDataList(std::nullopt);
    EXPECT_TRUE(board->HistoryOfSwap().empty());
}
