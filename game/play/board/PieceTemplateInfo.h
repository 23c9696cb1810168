#pragma once

#include "engine/base/Math.h"
#include "game/foundation/catalogue/Enums.h"

namespace Game {

// One slot of a board. Shared by reference: a piece's current slot is often the very object that
// is another piece's home slot, and swaps exchange these objects, not their values.
class PieceTemplateInfo {
public:
    PieceTemplateInfo(engine::Vector3 position, PieceAngleCandidate angleCandidate)
        : Position(position), AngleCandidate(angleCandidate) {}

    engine::Vector3 Position;
    PieceAngleCandidate AngleCandidate;
};

}  // namespace Game
