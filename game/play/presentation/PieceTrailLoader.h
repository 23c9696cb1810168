#pragma once

#include <map>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/play/presentation/PieceTrail.h"

namespace Game {

class Piece;

// The trail of one piece, from the selected trail skin; lives and dies with the piece.
class PieceTrailLoader : public engine::Component {
public:
    ENGINE_CLONEABLE(PieceTrailLoader)

    // Replaces the trail: the old one goes, the new one sits one unit above the piece, off.
    // Fails with "PieceTrail not found.<key>" for a skin without a trail template.
    engine::Task<void> Setup(SkinKey skinKey, engine::Ref<engine::Transform> parent);

    PieceTrail* GetPieceTrail() const { return _trail.Get(); }

    // Gives every movable piece of a trail-using board a loader with the selected trail skin
    // (the piece's trail hook).
    static void InstallPieceHook();

private:
    static engine::Task<void> SetupCore(engine::Ref<PieceTrailLoader> self, SkinKey skinKey,
                                        engine::Ref<engine::Transform> parent);
    engine::Ref<PieceTrail> _trail;
};

}  // namespace Game
