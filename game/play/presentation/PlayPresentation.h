#pragma once

#include "engine/core/Component.h"

namespace Game {

// Puts the play scene's parts in place for every board made from now on: the pointer input
// controller and the look order on each board, and the selected trail on each movable piece.
// Scene assembly and tests call Install(); everything it sets ends with the next reload.
class PlayPresentation {
public:
    static void Install();
};

// On each board: resting pieces draw first, lifted ones (turning, swapping, sliding back, shown
// larger under a dragged piece) above them, and the piece under the player's finger above all.
// Resting pieces drawn together and first also let the renderer keep them from frame to frame.
class BoardLookOrder : public engine::Component {
public:
    ENGINE_CLONEABLE(BoardLookOrder)

    static constexpr int RestingOrder = 0;
    static constexpr int LiftedOrder = 1;
    static constexpr int HeldOrder = 2;

protected:
    void LateUpdate() override;
};

}  // namespace Game
