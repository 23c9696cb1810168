#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "game/foundation/core/SimpleStateMachineAsync.h"
#include "game/play/board/BoardInputBase.h"
#include "game/play/board/Piece.h"

namespace Game {

// The player's pointer over the board: presses, drags, tap selections, swaps and turns, and the
// idle notice after a while without a press. One per board, on the board's object.
class BoardInputController : public BoardInputBase {
public:
    ENGINE_CLONEABLE(BoardInputController)

    enum class State : int { None = 0, Press = 1, Drag = 2, Tap = 3, AlreadyMatch = 4, Rotate = 5 };

    void Setup(Board* board, bool bRotationMode) override;

    State CurrentState() const;
    Piece* SelectedPiece() const { return _piece.Get(); }
    // The piece being dragged, when there is one: the presentation draws it above the rest.
    Piece* HeldPiece() const;

    static constexpr float NotifyBoarderSec = 5.0f;
    static constexpr float SwappingSec = 0.3f;
    static constexpr float RotatingSec = 0.2f;
    static constexpr float DragJudgmentDistance = 0.1f;
    static constexpr float AlreadyMatchWaitSec = 0.3f;

    // Over a dialog or other UI that takes taps: the mouse on a desktop run, any touch elsewhere.
    static bool IsPointerOverUI();

protected:
    void Update() override;

private:
    engine::Task<void> EnterNoneAsync(engine::CancellationToken ct);
    void UpdateNone(float dt);
    engine::Task<void> EnterPressAsync(engine::CancellationToken ct);
    void UpdatePress(float dt);
    engine::Task<void> EnterDragAsync(engine::CancellationToken ct);
    void UpdateDrag(float dt);
    engine::Task<void> ExitDragAsync(engine::CancellationToken ct);
    engine::Task<void> EnterTapAsync(engine::CancellationToken ct);
    void UpdateTap(float dt);
    engine::Task<void> ExitTapAsync(engine::CancellationToken ct);
    static engine::Task<void> EnterAlreadyMatchAsync(engine::Ref<BoardInputController> self,
                                                     engine::CancellationToken ct);
    engine::Task<void> EnterRotateAsync(engine::CancellationToken ct);
    void UpdateRotate(float dt);

    // Started and forgotten: the pieces stay busy until the board's swap ends.
    static engine::Task<void> Swap(engine::Ref<BoardInputController> self, engine::Ref<Piece> piece1,
                                   engine::Ref<Piece> piece2, float duration);
    engine::Tween Rotate(Piece* piece1, float duration);
    engine::Vector3 GetWorldMousePosition() const;
    void Change(State state);
    bool IsPressable(Piece* piece) const;
    void SetTrail(Piece* piece, bool enabled) const;
    void EndNoticeKeepingTimer();

    engine::Ref<Piece> _piece;
    engine::Ref<Piece> _pieceDraggingTarget;
    engine::Ref<Piece> _pieceTappingTarget;
    engine::Vector3 _lastPosition{};
    // From the pointer to the held piece's origin on the board plane, taken at the press.
    engine::Vector3 _grabOffset{};
    bool _bRotationMode = false;
    engine::Tween _rotationTweener;
    std::shared_ptr<SimpleStateMachineAsync<State>> _sm;
};

ENGINE_ENUM_NAMES(BoardInputController::State, None, Press, Drag, Tap, AlreadyMatch, Rotate)

}  // namespace Game
