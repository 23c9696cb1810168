#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/play/board/PieceTemplate.h"

namespace Game {

// Root of a board template object: the angle list of each swap group and the template pieces
// below it, sorted by object name in character-code order.
class BoardTemplate : public engine::Component {
public:
    ENGINE_CLONEABLE(BoardTemplate)

    // Index 0 is Type1 .. index 4 is Type5.
    void SetPieceAngleCandidate(int typeIndex, PieceAngleCandidate candidate);

    const std::vector<PieceTemplate*>& PieceTemplates() const { return _pieceTemplates; }
    PieceAngleCandidate GetPieceAngleCandidate(PieceType pieceType) const;

protected:
    void Awake() override;

private:
    PieceAngleCandidate _pieceAngleCandidateType1 = PieceAngleCandidate::None;
    PieceAngleCandidate _pieceAngleCandidateType2 = PieceAngleCandidate::None;
    PieceAngleCandidate _pieceAngleCandidateType3 = PieceAngleCandidate::None;
    PieceAngleCandidate _pieceAngleCandidateType4 = PieceAngleCandidate::None;
    PieceAngleCandidate _pieceAngleCandidateType5 = PieceAngleCandidate::None;
    // Raw pointers into this object's own hierarchy, filled when it wakes; the template lives
    // only while a board is made from it.
    std::vector<PieceTemplate*> _pieceTemplates;
    std::map<PieceType, PieceAngleCandidate> _pieceTypeToAngleCandidates;
};

}  // namespace Game
