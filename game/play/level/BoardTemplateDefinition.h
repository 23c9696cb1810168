#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/foundation/catalogue/Enums.h"

namespace Game {

// The board template name of each shape and piece count ("Pieces_<n>_<letter>"), and back.
class BoardTemplateDefinition {
public:
    struct Row {
        PieceShapeType ShapeType;
        int Count;
        std::string TemplateName;
    };

    // KeyNotFoundException for a pair outside the table.
    static const std::string& GetBoardTemplateName(PieceShapeType shapeType, int count);
    // (Square, 0) for a name outside the table; exact, case-sensitive match.
    static std::pair<PieceShapeType, int> GetShapeAndCount(const std::string& templateName);
    // The 26 rows in table order.
    static const std::vector<Row>& Rows();
};

}  // namespace Game
