/*
 * Holds the fixed tables of board shapes and piece counts and answers lookups on them. Rows builds
 * each table once, on first use, and GetPieceShapeInfoList picks one by difficulty and, for
 * Normal, by level. The combined lists are copies joined from those tables, and HasInfo and
 * GetDifficulty search the combined list that takes no level.
 */
#include "game/play/level/PiecePattern.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/foundation/core/Logging.h"

namespace Game {

namespace {

using S = PieceShapeType;

std::vector<PieceShapeInfo> Rows(Difficulty difficulty, std::initializer_list<std::pair<S, int>> rows) {
    std::vector<PieceShapeInfo> list;
    // Stamps the same difficulty on each row of a table; GetDifficulty later reads it back from
    // there.
    for (auto [shape, count] : rows) list.emplace_back(shape, count, difficulty);
    return list;
}

}  // namespace

const std::vector<PieceShapeInfo>& PiecePattern::TutorialPieceShapeInfoList() {
    // A function-local static is built on the first call and lives until the program ends, so
    // callers may keep the returned reference. The other tables work the same way.
    static const auto list = Rows(Difficulty::Normal, {{S::Square, 4}});
    return list;
}

const std::vector<PieceShapeInfo>& PiecePattern::NormalFrom2To15PieceShapeInfoList() {
    static const auto list = Rows(Difficulty::Normal, {{S::Square, 8},
                                                       {S::Diamond, 8},
                                                       {S::Circle, 12},
                                                       {S::Triangle, 8},
                                                       {S::Hexagon, 10},
                                                       {S::Jigsaw, 12},
                                                       {S::Trapezoid, 12}});
    return list;
}

const std::vector<PieceShapeInfo>& PiecePattern::NormalPieceShapeInfoList() {
    static const auto list = Rows(Difficulty::Normal, {{S::Square, 15},
                                                       {S::Diamond, 18},
                                                       {S::Circle, 12},
                                                       {S::Triangle, 18},
                                                       {S::Hexagon, 16},
                                                       {S::Jigsaw, 12},
                                                       {S::Trapezoid, 12}});
    return list;
}

const std::vector<PieceShapeInfo>& PiecePattern::HardPieceShapeInfoList() {
    static const auto list = Rows(Difficulty::Hard, {{S::Square, 24},
                                                     {S::Diamond, 30},
                                                     {S::Circle, 24},
                                                     {S::Triangle, 22},
                                                     {S::Hexagon, 28},
                                                     {S::Jigsaw, 24},
                                                     {S::Trapezoid, 24}});
    return list;
}

const std::vector<PieceShapeInfo>& PiecePattern::ExpertPieceShapeInfoList() {
    static const auto list = Rows(Difficulty::Expert, {{S::Square, 40},
                                                       {S::Diamond, 39},
                                                       {S::Circle, 40},
                                                       {S::Triangle, 42},
                                                       {S::Hexagon, 38},
                                                       {S::Jigsaw, 40},
                                                       {S::Trapezoid, 40}});
    return list;
}

const std::vector<PieceShapeInfo>& PiecePattern::GetPieceShapeInfoList(int level, Game::Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Expert: return ExpertPieceShapeInfoList();
        case Difficulty::Hard: return HardPieceShapeInfoList();
        case Difficulty::Normal:
            // Level matters only for Normal. Level 1 gets the single tutorial row, 2 to 15 the
            // smaller counts, and anything else, including 0 or a negative level, falls through to
            // the full Normal table.
            if (level == 1) return TutorialPieceShapeInfoList();
            if (level >= 2 && level <= 15) return NormalFrom2To15PieceShapeInfoList();
            return NormalPieceShapeInfoList();
    }
    // Reached only by a value outside the three enumerators, such as a bad cast, since each case
    // above returns.
    throw engine::ArgumentOutOfRangeException("difficulty");
}

std::vector<PieceShapeInfo> PiecePattern::GetPieceShapeInfoListAllDifficulty() {
    // Copies the Normal table before appending, so the shared static stays at 7 rows. Appending
    // Hard and Expert gives 7 + 7 + 7 = 21.
    std::vector<PieceShapeInfo> list = NormalPieceShapeInfoList();
    for (auto* part : {&HardPieceShapeInfoList(), &ExpertPieceShapeInfoList()})
        list.insert(list.end(), part->begin(), part->end());
    return list;
}

std::vector<PieceShapeInfo> PiecePattern::GetPieceShapeInfoListAllDifficulty(int level) {
    std::vector<PieceShapeInfo> list;
    for (auto difficulty : {Difficulty::Normal, Difficulty::Hard, Difficulty::Expert}) {
        // Only the Normal part changes with the level: level 1 gives 1 + 7 + 7 = 15 rows, level 5
        // gives 21 with the smaller Normal counts.
        const auto& part = GetPieceShapeInfoList(level, difficulty);
        list.insert(list.end(), part.begin(), part.end());
    }
    return list;
}

bool PiecePattern::HasInfo(PieceShapeType shapeType, int count) {
    // Builds a fresh 21-row list on each call. Square with 8 is not found, as it stands only in
    // the table for levels 2 to 15, while Circle with 12 is found because the full Normal table
    // has it too.
    for (const auto& row : GetPieceShapeInfoListAllDifficulty())
        if (row.ShapeType == shapeType && row.Count == count) return true;
    return false;
}

Game::Difficulty PiecePattern::GetDifficulty(PieceShapeType shapeType, int count) {
    // The first match wins. No shape and count pair is repeated in these 21 rows, so Circle with
    // 24 can only be Hard; a new row repeating a pair would be hidden by the earlier one.
    for (const auto& row : GetPieceShapeInfoListAllDifficulty())
        if (row.ShapeType == shapeType && row.Count == count) return row.Difficulty;
    Logging::Error("PieceInfo is not found. type: " + engine::EnumName(shapeType) + " count: " + std::to_string(count));
    return Difficulty::Normal;
}

}  // namespace Game
