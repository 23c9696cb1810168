/*
 * Checks the table that links a piece shape and count with a board template name, in both
 * directions. The two directions fail differently: an unknown shape and count throws, while an
 * unknown name gives Square with count 0. The loop then takes the pairs from the piece pattern
 * lists and sends each one to its name and back.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/base/Exceptions.h"
#include "game/play/level/BoardTemplateDefinition.h"
#include "game/play/level/PiecePattern.h"

using namespace Game;

TEST(BoardTemplateDefinition, NamesBothWaysForEveryShapeChoice) {
    // The number in a name need not be the piece count: four squares use Pieces_6_A, and the way
    // back must give 4.
    EXPECT_EQ(BoardTemplateDefinition::GetBoardTemplateName(PieceShapeType::Square, 4), "Pieces_6_A");
    EXPECT_EQ(BoardTemplateDefinition::GetBoardTemplateName(PieceShapeType::Hexagon, 38), "Pieces_38_G");
    EXPECT_EQ(BoardTemplateDefinition::GetBoardTemplateName(PieceShapeType::Trapezoid, 24), "Pieces_24_I");
    EXPECT_EQ(BoardTemplateDefinition::GetShapeAndCount("Pieces_6_A"), std::make_pair(PieceShapeType::Square, 4));
    EXPECT_EQ(BoardTemplateDefinition::GetShapeAndCount("Pieces_12_K"), std::make_pair(PieceShapeType::Jigsaw, 12));
    // Names are matched by case, and count 0 marks an unknown one.
    EXPECT_EQ(BoardTemplateDefinition::GetShapeAndCount("pieces_12_k"), std::make_pair(PieceShapeType::Square, 0));
    EXPECT_EQ(BoardTemplateDefinition::GetShapeAndCount("Pieces_4_A"), std::make_pair(PieceShapeType::Square, 0));
    EXPECT_THROW(BoardTemplateDefinition::GetBoardTemplateName(PieceShapeType::Square, 6),
                 engine::KeyNotFoundException);

    // Every row of every band has a template, and the table holds nothing else.
    std::set<std::pair<PieceShapeType, int>> fromPatterns;
    for (auto* list : {&PiecePattern::TutorialPieceShapeInfoList(), &PiecePattern::NormalFrom2To15PieceShapeInfoList(),
                       &PiecePattern::NormalPieceShapeInfoList(), &PiecePattern::HardPieceShapeInfoList(),
                       &PiecePattern::ExpertPieceShapeInfoList()})
        for (const auto& row : *list) {
            fromPatterns.emplace(row.ShapeType, row.Count);
            auto name = BoardTemplateDefinition::GetBoardTemplateName(row.ShapeType, row.Count);
            EXPECT_EQ(BoardTemplateDefinition::GetShapeAndCount(name), std::make_pair(row.ShapeType, row.Count));
        }
    // The set drops pairs that occur in several lists. All 26 distinct pairs were found in the
    // table, so 26 rows leave no room for an extra one.
    EXPECT_EQ(fromPatterns.size(), 26u);
    EXPECT_EQ(BoardTemplateDefinition::Rows().size(), 26u);
}
