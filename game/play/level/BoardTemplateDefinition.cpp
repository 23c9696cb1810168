/*
 * Builds one table of shape, piece count and template name on first use, and answers lookups in
 * both directions by scanning it from the top.
 */
#include "game/play/level/BoardTemplateDefinition.h"

#include "engine/base/Exceptions.h"

namespace Game {

namespace {

std::vector<BoardTemplateDefinition::Row> BuildRows() {
    using S = PieceShapeType;
    std::vector<BoardTemplateDefinition::Row> rows;
    auto add = [&](S shape, char letter, std::initializer_list<int> counts) {
        for (int count : counts)
            rows.push_back({shape, count, "Pieces_" + std::to_string(count) + "_" + std::string(1, letter)});
    };
    // This call has to stay first, since the next statement renames rows[0]: (Square, 4) gives
    // "Pieces_6_A", and "Pieces_4_A" is in no row.
    add(S::Square, 'A', {4, 8, 15, 24, 40});
    // The four-piece square board is stored under its cell count: two of its six cells are fixed.
    rows[0].TemplateName = "Pieces_6_A";
    add(S::Diamond, 'B', {8, 18, 30, 39});
    add(S::Circle, 'C', {12, 24, 40});
    add(S::Triangle, 'D', {8, 18, 22, 42});
    add(S::Hexagon, 'G', {10, 16, 28, 38});
    add(S::Jigsaw, 'K', {12, 24, 40});
    add(S::Trapezoid, 'I', {12, 24, 40});
    return rows;
}

}  // namespace

const std::vector<BoardTemplateDefinition::Row>& BoardTemplateDefinition::Rows() {
    // Built once, on the first call, and never changed afterwards, so the name references handed
    // out by GetBoardTemplateName stay valid.
    static const auto rows = BuildRows();
    return rows;
}

const std::string& BoardTemplateDefinition::GetBoardTemplateName(PieceShapeType shapeType, int count) {
    for (const auto& row : Rows())
        if (row.ShapeType == shapeType && row.Count == count) return row.TemplateName;
    throw engine::KeyNotFoundException("The given key '(" + engine::EnumName(shapeType) + ", " + std::to_string(count) +
                                       ")' was not present in the dictionary.");
}

std::pair<PieceShapeType, int> BoardTemplateDefinition::GetShapeAndCount(const std::string& templateName) {
    for (const auto& row : Rows())
        if (row.TemplateName == templateName) return {row.ShapeType, row.Count};
    // No row has a count of 0, so callers can tell an unknown name by the count alone; Square by
    // itself proves nothing.
    return {PieceShapeType::Square, 0};
}

}  // namespace Game
