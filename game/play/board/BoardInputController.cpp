/*
 * Turns pointer input on the board into a small state machine that Setup builds and Update drives
 * every frame. A press moves None to Press, which becomes Drag once the pointer has moved far
 * enough, or Tap or Rotate on release over the same piece; a press on a matched piece goes to
 * AlreadyMatch instead. The states share _piece, set in UpdateNone and cleared on entering None,
 * so the exit handlers must run before that entry. Drag and Tap decide on a swap in their exit
 * handlers, and Swap then runs on its own while input is back in None.
 */
#include "game/play/board/BoardInputController.h"

#include "engine/async/FrameWaits.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/foundation/feedback/AudioMap.h"
#include "game/foundation/feedback/VibrationManager.h"
#include "game/play/board/Board.h"
#include "game/play/presentation/CameraController.h"
#include "game/play/presentation/PieceTrailLoader.h"

namespace Game {

namespace {

using Clip = const std::shared_ptr<engine::AudioClip>& (AudioMap::*)() const;

// A scene without a sound map (a preview, a test) plays nothing.
void PlaySound(Clip clip) {
    if (auto* map = AudioMap::Instance()) AudioManager::Instance().PlayOneShot((map->*clip)());
}

void Selection() { VibrationManager::Haptic(HapticType::Selection); }

bool PressedThisFrame() { return engine::Input::GetMouseButtonDown(0); }
bool ReleasedThisFrame() { return engine::Input::GetMouseButtonUp(0); }

// The one swap rule, for drags and taps alike: another piece of the same kind that is not yet in
// its place.
bool CanSwap(const Piece* piece, const Piece* target) {
    // The held piece's own match state needs no check, because UpdateNone sends a matched piece to
    // AlreadyMatch, never to Press. Either argument may be null.
    return piece && target && target != piece && target->PieceType() == piece->PieceType() && !target->IsMatch();
}

}  // namespace

bool BoardInputController::IsPointerOverUI() {
    if (!engine::EventSystem::Enabled()) return false;
    switch (engine::Application::Platform()) {
        case engine::RuntimePlatform::LinuxPlayer:
        case engine::RuntimePlatform::WindowsPlayer:
        case engine::RuntimePlatform::OSXPlayer: return engine::EventSystem::IsPointerOverGameObject();
        default: break;
    }
    for (int i = 0; i < engine::Input::TouchCount(); ++i)
        if (engine::EventSystem::IsPointerOverGameObject(engine::Input::GetTouch(i).Position)) return true;
    return false;
}

void BoardInputController::Setup(Board* board, bool bRotationMode) {
    BoardInputBase::Setup(board, bRotationMode);
    _bRotationMode = bRotationMode;
    // Input starts switched off, and UpdateNone ignores presses and holds the idle timer until it
    // is enabled.
    SetOperationEnabled(false);
    // Subscribers must attach after Setup, since an earlier callback is dropped here.
    OnPieceMoveComplete = nullptr;
    _sm = std::make_shared<SimpleStateMachineAsync<State>>(GetCancellationTokenOnDestroy());
    // The handlers are passed in the order enter, per-frame update, exit, and a fourth that is
    // null for every state.
    _sm->RegisterAction(
        State::None, [this](engine::CancellationToken ct) { return EnterNoneAsync(ct); },
        [this](float dt) { UpdateNone(dt); }, nullptr, nullptr);
    _sm->RegisterAction(
        State::Press, [this](engine::CancellationToken ct) { return EnterPressAsync(ct); },
        [this](float dt) { UpdatePress(dt); }, nullptr, nullptr);
    _sm->RegisterAction(
        State::Drag, [this](engine::CancellationToken ct) { return EnterDragAsync(ct); },
        [this](float dt) { UpdateDrag(dt); }, [this](engine::CancellationToken ct) { return ExitDragAsync(ct); },
        nullptr);
    _sm->RegisterAction(
        State::Tap, [this](engine::CancellationToken ct) { return EnterTapAsync(ct); },
        [this](float dt) { UpdateTap(dt); }, [this](engine::CancellationToken ct) { return ExitTapAsync(ct); },
        nullptr);
    _sm->RegisterAction(
        State::AlreadyMatch,
        [this](engine::CancellationToken ct) {
            // This handler waits across frames, so it gets a Ref it can check afterwards instead
            // of relying on this.
            return EnterAlreadyMatchAsync(engine::Ref<BoardInputController>(this), ct);
        },
        nullptr, nullptr, nullptr);
    _sm->RegisterAction(
        State::Rotate, [this](engine::CancellationToken ct) { return EnterRotateAsync(ct); },
        [this](float dt) { UpdateRotate(dt); }, nullptr, nullptr);
    Change(State::None);
}

BoardInputController::State BoardInputController::CurrentState() const { return _sm ? _sm->State() : State::None; }

// Gives null while the machine is changing state, even if that state is Drag, so callers must
// expect null around the start and end of a drag.
Piece* BoardInputController::HeldPiece() const {
    return _sm && _sm->State() == State::Drag && !_sm->IsChanging() ? _piece.Get() : nullptr;
}

void BoardInputController::Update() {
    if (_sm) _sm->Update(engine::Time::DeltaTime());
}

// Dereferences the machine unchecked, so Setup must have run first.
void BoardInputController::Change(State state) { _sm->ChangeState(state, false); }

// A matched piece still counts as pressable, which lets it answer a press with its already-matched
// reaction. Null is accepted, so raycast results can be passed straight in.
bool BoardInputController::IsPressable(Piece* piece) const {
    return piece && piece->PieceType() != PieceType::Fixed && !piece->IsBusy();
}

void BoardInputController::SetTrail(Piece* piece, bool enabled) const {
    if (!piece) return;
    if (auto* loader = piece->GetGameObject()->GetComponent<PieceTrailLoader>())
        if (auto* trail = loader->GetPieceTrail()) trail->SetEnabled(enabled);
}

void BoardInputController::EndNoticeKeepingTimer() {
    // The time is read before CancelNotify and written back after it, so the timer keeps its value
    // whatever the cancel does to it.
    const float elapsed = IdleTime();
    CancelNotify();
    SetIdleTime(elapsed);
}

engine::Vector3 BoardInputController::GetWorldMousePosition() const {
    engine::Camera* camera = CameraController::MainCamera();
    // Without a camera the last point is returned, which UpdatePress sees as zero movement, so no
    // drag starts.
    if (!camera) return _lastPosition;
    const engine::Vector3 mouse = engine::Input::MousePosition();
    engine::Vector3 world = camera->ScreenToWorldPoint({mouse.x, mouse.y, camera->NearClipPlane()});
    world.y = 0.0f;
    return world;
}

// None ------------------------------------------------------------------------------------------

engine::Task<void> BoardInputController::EnterNoneAsync(engine::CancellationToken) {
    // The piece is put back to idle before the reference goes. A swap already started keeps its
    // own Refs and is not affected by the clearing.
    if (auto* piece = _piece.Get()) piece->PlayIdle();
    _piece = nullptr;
    SetIdleTime(0.0f);
    return engine::CompletedTask();
}

void BoardInputController::UpdateNone(float dt) {
    if (!OperationEnabled()) return;
    if (!IsNotifying()) {
        // The timer stands still while a notice shows. Presses that hit nothing pressable do not
        // reset it, because only entering None sets it to zero.
        SetIdleTime(IdleTime() + dt);
        if (IdleTime() >= NotifyBoarderSec) BeginNotify();
    }
    if (IsPointerOverUI() || !PressedThisFrame()) return;
    Piece* piece = InputBoard()->RaycastPieceByMouse();
    if (!IsPressable(piece)) return;
    _piece = engine::Ref<Piece>(piece);
    Change(piece->IsMatch() ? State::AlreadyMatch : State::Press);
}

// Press -----------------------------------------------------------------------------------------

engine::Task<void> BoardInputController::EnterPressAsync(engine::CancellationToken) {
    if (IsNotifying()) EndNoticeKeepingTimer();
    Selection();
    PlaySound(&AudioMap::Tap);
    // This is both the origin for the drag distance and the base of the grab offset, so it must be
    // set before either is used.
    _lastPosition = GetWorldMousePosition();
    _grabOffset = {};
    if (auto* piece = _piece.Get()) {
        piece->PlayPress();
        SetTrail(piece, true);
        const engine::Vector3 at = piece->GetTransform()->Position();
        // A piece at x 2, z 3 pressed at x 1.8, z 3.1 gives an offset of 0.2 and -0.1. With the
        // pointer later at x 4, z 1, UpdateDrag places the piece at x 4.2, z 0.9, so it does not
        // jump to the pointer.
        _grabOffset = {at.x - _lastPosition.x, 0.0f, at.z - _lastPosition.z};
    }
    return engine::CompletedTask();
}

void BoardInputController::UpdatePress(float) {
    if (!OperationEnabled() || IsPointerOverUI()) {
        Change(State::None);
        return;
    }
    // Release is tested before distance, so a move that ends in the same frame never becomes a
    // drag. Releasing over another piece or empty board gives the press up.
    if (ReleasedThisFrame()) {
        Piece* under = InputBoard()->RaycastPieceByMouse();
        if (under && under == _piece.Get())
            Change(_bRotationMode ? State::Rotate : State::Tap);
        else
            Change(State::None);
        return;
    }
    const engine::Vector3 p = GetWorldMousePosition();
    const float dx = p.x - _lastPosition.x, dz = p.z - _lastPosition.z;
    // Squares are compared to avoid a root: a move of 0.08 on both axes gives 0.0128, past the
    // limit of 0.01, while 0.05 on both gives 0.005 and stays a press.
    if (dx * dx + dz * dz >= DragJudgmentDistance * DragJudgmentDistance) Change(State::Drag);
}

// Drag ------------------------------------------------------------------------------------------

engine::Task<void> BoardInputController::EnterDragAsync(engine::CancellationToken) {
    PlaySound(&AudioMap::Swipe);
    if (auto* piece = _piece.Get()) {
        piece->PlayHold();
        // With its collider on, the held piece could be hit by the ray cast at its own position in
        // UpdateDrag, hiding the piece below. ExitDragAsync turns it on again.
        piece->SetColliderEnabled(false);
    }
    _pieceDraggingTarget = nullptr;
    return engine::CompletedTask();
}

void BoardInputController::UpdateDrag(float) {
    Piece* piece = _piece.Get();
    if (!piece) {
        Change(State::None);
        return;
    }
    // The target is looked up under the held piece, not under the pointer, and before this frame's
    // move, so it belongs to the position last drawn.
    Piece* hit = InputBoard()->RaycastPieceByPosition(piece->GetTransform()->Position());
    Piece* target = _pieceDraggingTarget.Get();
    if (!IsPressable(hit)) {
        if (target) target->PlayIdle();
        _pieceDraggingTarget = nullptr;
    } else if (hit != target) {
        if (target) target->PlayIdle();
        // The target is remembered even when it cannot be swapped, so that ExitDragAsync can make
        // it react on release. Only a swappable one gets the down animation.
        _pieceDraggingTarget = engine::Ref<Piece>(hit);
        if (CanSwap(piece, hit)) hit->PlayDown();
    }
    if (ReleasedThisFrame()) {
        Change(State::None);
        return;
    }
    // The piece keeps the place under the pointer where it was pressed, the way from the press to
    // the drag's start included.
    const engine::Vector3 p = GetWorldMousePosition();
    engine::Transform* held = piece->GetTransform();
    held->SetPosition({p.x + _grabOffset.x, held->Position().y, p.z + _grabOffset.z});
    _lastPosition = p;
}

engine::Task<void> BoardInputController::ExitDragAsync(engine::CancellationToken) {
    Piece* piece = _piece.Get();
    Piece* target = _pieceDraggingTarget.Get();
    if (piece) {
        SetTrail(piece, false);
        piece->SetColliderEnabled(true);
    }
    if (CanSwap(piece, target)) {
        Selection();
        target->PlayIdle();
        // Swap takes its Refs by value, so clearing the target below and _piece on entering None
        // does not disturb it.
        Swap(engine::Ref<BoardInputController>(this), _piece, _pieceDraggingTarget, SwappingSec).Forget();
    } else {
        if (target) target->PlayAlreadyMatch();
        PlaySound(&AudioMap::Cancel);
        // The drag moved only the transform, so the piece still has its old slot and the board can
        // slide it back there.
        if (piece) InputBoard()->CancelAsync(_piece, SwappingSec).Forget();
    }
    _pieceDraggingTarget = nullptr;
    return engine::CompletedTask();
}

// Tap -------------------------------------------------------------------------------------------

engine::Task<void> BoardInputController::EnterTapAsync(engine::CancellationToken) {
    if (auto* piece = _piece.Get()) {
        piece->PlaySelect();
        SetTrail(piece, false);
    }
    _pieceTappingTarget = nullptr;
    return engine::CompletedTask();
}

void BoardInputController::UpdateTap(float) {
    if (!OperationEnabled() || IsPointerOverUI()) {
        Change(State::None);
        return;
    }
    // The second tap has two halves: the press stores a target, and the release must come over
    // that same piece. Otherwise the target is dropped and ExitTapAsync does nothing.
    if (Piece* target = _pieceTappingTarget.Get()) {
        if (!ReleasedThisFrame()) return;
        Piece* under = InputBoard()->RaycastPieceByMouse();
        if (under == target) {
            if (auto* piece = _piece.Get()) piece->PlayIdle();
        } else {
            _pieceTappingTarget = nullptr;
        }
        Change(State::None);
        return;
    }
    if (PressedThisFrame()) {
        Piece* under = InputBoard()->RaycastPieceByMouse();
        // Pressing something that is not pressable leaves the target empty, and the release then
        // just ends the selection. If press and release fall in one frame, the target set here
        // goes straight to ExitTapAsync.
        if (IsPressable(under)) _pieceTappingTarget = engine::Ref<Piece>(under);
    }
    if (ReleasedThisFrame()) Change(State::None);
}

engine::Task<void> BoardInputController::ExitTapAsync(engine::CancellationToken) {
    Piece* piece = _piece.Get();
    Piece* target = _pieceTappingTarget.Get();
    if (CanSwap(piece, target)) {
        Selection();
        PlaySound(&AudioMap::Tap);
        Swap(engine::Ref<BoardInputController>(this), _piece, _pieceTappingTarget, SwappingSec).Forget();
    } else if (target) {
        PlaySound(&AudioMap::Cancel);
        target->PlayAlreadyMatch();
    }
    _pieceTappingTarget = nullptr;
    return engine::CompletedTask();
}

// AlreadyMatch ----------------------------------------------------------------------------------

engine::Task<void> BoardInputController::EnterAlreadyMatchAsync(engine::Ref<BoardInputController> self,
                                                                engine::CancellationToken ct) {
    PlaySound(&AudioMap::Cancel);
    if (auto* piece = self->_piece.Get()) piece->PlayAlreadyMatch();
    // This state has no update handler, so presses are ignored for these 0.3 seconds.
    co_await engine::Delay(AlreadyMatchWaitSec, engine::DelayType::DeltaTime, ct);
    if (auto* controller = self.Get()) controller->Change(State::None);
}

// Rotate ----------------------------------------------------------------------------------------

engine::Task<void> BoardInputController::EnterRotateAsync(engine::CancellationToken) {
    _rotationTweener = Rotate(_piece.Get(), RotatingSec);
    return engine::CompletedTask();
}

engine::Tween BoardInputController::Rotate(Piece* piece1, float duration) {
    PlaySound(&AudioMap::Moving);
    if (!piece1) return {};
    return InputBoard()->RotateNext(piece1, duration);
}

void BoardInputController::UpdateRotate(float) {
    if (!_rotationTweener.IsActive() || !_rotationTweener.IsPlaying()) {
        PlaySound(&AudioMap::Put);
        // The callback must come before the change to None, which clears _piece.
        if (OnPieceRotateComplete && _piece) OnPieceRotateComplete(_piece.Get());
        Change(State::None);
        return;
    }
    if (ReleasedThisFrame()) {
        Piece* under = InputBoard()->RaycastPieceByMouse();
        if (under && under == _piece.Get()) {
            PlaySound(&AudioMap::Tap);
            Selection();
            // The new tween replaces the old one, so a chain of quick taps reports a single
            // completion, after the last turn.
            _rotationTweener = Rotate(under, RotatingSec);
        }
    }
}

// Swap ------------------------------------------------------------------------------------------

engine::Task<void> BoardInputController::Swap(engine::Ref<BoardInputController> self, engine::Ref<Piece> piece1,
                                              engine::Ref<Piece> piece2, float duration) {
    PlaySound(&AudioMap::Moving);
    Board* board = self ? self->InputBoard() : nullptr;
    if (!board) co_return;
    // The angle is left alone and the swap goes into the history for the replay. If a piece is
    // destroyed on the way, the await throws, and neither the landing sound nor the callback
    // follows.
    co_await board->SwapAsync(piece1, piece2, duration, false, true);
    PlaySound(&AudioMap::Put);
    if (auto* controller = self.Get())
        if (controller->OnPieceMoveComplete) controller->OnPieceMoveComplete(piece1.Get(), piece2.Get());
}

}  // namespace Game
