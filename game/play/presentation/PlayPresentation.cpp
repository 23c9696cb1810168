/*
 * Connects the board's input controller factory and the piece trail hook, and sorts the pieces of
 * a board for drawing. Install has to run before the boards are made; from then on BoardLookOrder
 * sets every piece's order again each frame.
 */
#include "game/play/presentation/PlayPresentation.h"

#include "engine/core/GameObject.h"
#include "game/play/board/Board.h"
#include "game/play/board/BoardInputController.h"
#include "game/play/presentation/PieceTrailLoader.h"

namespace Game {

void PlayPresentation::Install() {
    Board::SetInputControllerFactory([](engine::GameObject& object) -> BoardInputBase* {
        object.AddComponent<BoardLookOrder>();
        return object.AddComponent<BoardInputController>();
    });
    PieceTrailLoader::InstallPieceHook();
}

void BoardLookOrder::LateUpdate() {
    auto* board = GetComponent<Board>();
    if (!board) return;
    // With another kind of input controller, or none, the cast gives null and no piece counts as
    // held.
    auto* input = dynamic_cast<BoardInputController*>(board->InputController());
    Piece* held = input ? input->HeldPiece() : nullptr;
    for (Piece* piece : board->Pieces()) {
        int order = RestingOrder;
        // Tested first, since a held piece may also be raised or busy and must still end up on
        // top.
        if (piece == held)
            order = HeldOrder;
        else if (piece->IsBusy() || piece->IsLookRaised() || piece->GetTransform()->LocalPosition().y > 0.001f)
            order = LiftedOrder;
        if (auto* r = piece->FlatRenderer()) r->SetSortingOrder(order);
        if (auto* r = piece->LinedRenderer()) r->SetSortingOrder(order);
    }
}

}  // namespace Game
