/*
 * Collects the piece templates below its object in name order and answers which angle candidate
 * belongs to each piece type, from a table that Awake builds.
 */
#include "game/play/board/BoardTemplate.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"

namespace Game {

// Index 0 stands for Type1, up to 4 for Type5. Awake copies these fields into the table, so a
// later call does not change what GetPieceAngleCandidate returns.
void BoardTemplate::SetPieceAngleCandidate(int typeIndex, PieceAngleCandidate candidate) {
    switch (typeIndex) {
        case 0: _pieceAngleCandidateType1 = candidate; break;
        case 1: _pieceAngleCandidateType2 = candidate; break;
        case 2: _pieceAngleCandidateType3 = candidate; break;
        case 3: _pieceAngleCandidateType4 = candidate; break;
        case 4: _pieceAngleCandidateType5 = candidate; break;
        default: throw engine::ArgumentOutOfRangeException("typeIndex");
    }
}

void BoardTemplate::Awake() {
    _pieceTemplates = GetGameObject()->GetComponentsInChildren<PieceTemplate>();
    // Names compare as text, so a name ending in 10 sorts before the same name ending in 2.
    std::stable_sort(_pieceTemplates.begin(), _pieceTemplates.end(), [](PieceTemplate* a, PieceTemplate* b) {
        return a->GetGameObject()->Name() < b->GetGameObject()->Name();
    });
    _pieceTypeToAngleCandidates = {
        {PieceType::Fixed, PieceAngleCandidate::None}, {PieceType::Type1, _pieceAngleCandidateType1},
        {PieceType::Type2, _pieceAngleCandidateType2}, {PieceType::Type3, _pieceAngleCandidateType3},
        {PieceType::Type4, _pieceAngleCandidateType4}, {PieceType::Type5, _pieceAngleCandidateType5},
    };
}

PieceAngleCandidate BoardTemplate::GetPieceAngleCandidate(PieceType pieceType) const {
    auto it = _pieceTypeToAngleCandidates.find(pieceType);
    // A type outside the table throws instead of falling back to None.
    if (it == _pieceTypeToAngleCandidates.end()) throw engine::KeyNotFoundException("pieceType");
    return it->second;
}

}  // namespace Game
