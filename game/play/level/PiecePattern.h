#pragma once

#include <vector>

#include "game/foundation/catalogue/Enums.h"

namespace Game {

class PieceShapeInfo {
public:
    PieceShapeInfo(PieceShapeType shapeType, int count, Game::Difficulty difficulty)
        : ShapeType(shapeType), Count(count), Difficulty(difficulty) {}

    PieceShapeType ShapeType;
    int Count;
    Game::Difficulty Difficulty;
};

// Which board shapes and piece counts exist at each difficulty and level band. Rows stand in the
// order the shape choices are shown: Square, Diamond, Circle, Triangle, Hexagon, Jigsaw, Trapezoid.
class PiecePattern {
public:
    static const std::vector<PieceShapeInfo>& TutorialPieceShapeInfoList();
    static const std::vector<PieceShapeInfo>& NormalFrom2To15PieceShapeInfoList();
    static const std::vector<PieceShapeInfo>& NormalPieceShapeInfoList();
    static const std::vector<PieceShapeInfo>& HardPieceShapeInfoList();
    static const std::vector<PieceShapeInfo>& ExpertPieceShapeInfoList();

    // The stored list itself. ArgumentOutOfRangeException for a difficulty outside the three.
    static const std::vector<PieceShapeInfo>& GetPieceShapeInfoList(int level, Game::Difficulty difficulty);
    // New lists: level 16-and-up Normal, Hard, Expert (21 rows); or the level's own Normal band first.
    static std::vector<PieceShapeInfo> GetPieceShapeInfoListAllDifficulty();
    static std::vector<PieceShapeInfo> GetPieceShapeInfoListAllDifficulty(int level);

    // Both search only the 21-row list, so the tutorial and levels 2-15 counts are unknown here.
    static bool HasInfo(PieceShapeType shapeType, int count);
    // Normal, with an error logged, for a pair that is not found.
    static Game::Difficulty GetDifficulty(PieceShapeType shapeType, int count);
};

}  // namespace Game
