/*
 * Checks the piece lists offered at each level and difficulty, and the way back from a shape and
 * count to its difficulty. The first test covers the choice by level, where only Normal has
 * separate early bands. The second covers the search without a level, which leaves those early
 * bands out and reports a miss through the log. That log comes from the engine fixture, so both
 * tests run on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Exceptions.h"
#include "game/play/level/PiecePattern.h"
#include "tests/support/EngineFixture.h"

using namespace Game;

namespace {

class PiecePatternTest : public enginetest::EngineTest {};

// Keeps only shape and count, in the order of the rows, because order is part of what the tests
// compare.
std::vector<std::pair<PieceShapeType, int>> Pairs(const std::vector<PieceShapeInfo>& rows) {
    std::vector<std::pair<PieceShapeType, int>> pairs;
    for (const auto& row : rows) pairs.emplace_back(row.ShapeType, row.Count);
    return pairs;
}

}  // namespace

// Pins the edges of the bands, the exact contents of two lists and the sizes of the joined ones; a
// change to the piece tables has to be matched here.
TEST_F(PiecePatternTest, ListsPerLevelBandAndDifficulty) {
    using S = PieceShapeType;
    EXPECT_EQ(Pairs(PiecePattern::GetPieceShapeInfoList(1, Difficulty::Normal)),
              (std::vector<std::pair<S, int>>{{S::Square, 4}}));
    // Equal addresses mean that the caller gets the shared list and not a copy. 15 is the last
    // level of the early band and 16 the first of the general one.
    EXPECT_EQ(&PiecePattern::GetPieceShapeInfoList(15, Difficulty::Normal),
              &PiecePattern::NormalFrom2To15PieceShapeInfoList());
    EXPECT_EQ(&PiecePattern::GetPieceShapeInfoList(16, Difficulty::Normal), &PiecePattern::NormalPieceShapeInfoList());
    // Level 0 belongs to no early band and falls through to the general list.
    EXPECT_EQ(&PiecePattern::GetPieceShapeInfoList(0, Difficulty::Normal), &PiecePattern::NormalPieceShapeInfoList());
    EXPECT_EQ(&PiecePattern::GetPieceShapeInfoList(1, Difficulty::Hard), &PiecePattern::HardPieceShapeInfoList());
    EXPECT_EQ(Pairs(PiecePattern::NormalPieceShapeInfoList()), (std::vector<std::pair<S, int>>{{S::Square, 15},
                                                                                               {S::Diamond, 18},
                                                                                               {S::Circle, 12},
                                                                                               {S::Triangle, 18},
                                                                                               {S::Hexagon, 16},
                                                                                               {S::Jigsaw, 12},
                                                                                               {S::Trapezoid, 12}}));
    EXPECT_EQ(Pairs(PiecePattern::ExpertPieceShapeInfoList()), (std::vector<std::pair<S, int>>{{S::Square, 40},
                                                                                               {S::Diamond, 39},
                                                                                               {S::Circle, 40},
                                                                                               {S::Triangle, 42},
                                                                                               {S::Hexagon, 38},
                                                                                               {S::Jigsaw, 40},
                                                                                               {S::Trapezoid, 40}}));
    for (const auto& row : PiecePattern::HardPieceShapeInfoList()) EXPECT_EQ(row.Difficulty, Difficulty::Hard);
    // The level is ordinary here, so the throw comes from the difficulty alone.
    EXPECT_THROW(PiecePattern::GetPieceShapeInfoList(3, static_cast<Difficulty>(3)),
                 engine::ArgumentOutOfRangeException);

    // Joined lists hold one Normal list plus 7 Hard and 7 Expert rows: 21 without a level or at
    // level 40, and 15 at level 1, whose Normal list has one row.
    EXPECT_EQ(PiecePattern::GetPieceShapeInfoListAllDifficulty().size(), 21u);
    EXPECT_EQ(PiecePattern::GetPieceShapeInfoListAllDifficulty(1).size(), 15u);
    // Normal rows lead the joined list, so the first row shows which band was chosen.
    EXPECT_EQ(PiecePattern::GetPieceShapeInfoListAllDifficulty(2)[0].Count, 8);
    EXPECT_EQ(PiecePattern::GetPieceShapeInfoListAllDifficulty(40).size(), 21u);
}

// Checks the answer together with the log, since a miss returns Normal just as a real Normal piece
// does.
TEST_F(PiecePatternTest, DifficultyOfShapeSearchesOnlyTheLaterBands) {
    using S = PieceShapeType;
    struct Case {
        S shape;
        int count;
        bool has;
        Difficulty difficulty;
    };
    // Square 4 is offered at level 1 but isn't found, because the search skips the early bands.
    const Case cases[] = {
        {S::Hexagon, 28, true, Difficulty::Hard},    {S::Diamond, 39, true, Difficulty::Expert},
        {S::Circle, 12, true, Difficulty::Normal},   {S::Jigsaw, 12, true, Difficulty::Normal},
        {S::Square, 8, false, Difficulty::Normal},   {S::Square, 4, false, Difficulty::Normal},
        {S::Hexagon, 10, false, Difficulty::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.shape) + " " + std::to_string(c.count));
        // Each case must see its own errors only.
        _log->Clear();
        EXPECT_EQ(PiecePattern::HasInfo(c.shape, c.count), c.has);
        EXPECT_EQ(PiecePattern::GetDifficulty(c.shape, c.count), c.difficulty);
        // One error is allowed for the two calls together, so they must not both report the same
        // miss.
        if (c.has)
            EXPECT_TRUE(_log->Lines(engine::LogLevel::Error).empty());
        else
            EXPECT_EQ(_log->Lines(engine::LogLevel::Error),
                      std::vector<std::string>{"PieceInfo is not found. type: " + engine::EnumName(c.shape) +
                                               " count: " + std::to_string(c.count)});
    }
}
