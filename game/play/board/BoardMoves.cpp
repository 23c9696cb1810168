// The timed operations of the board: swaps, slide back, turns, hints, the appear animation,
// the replay, and the snapshot of a board in play.

#include <cmath>

#include "engine/async/FrameWaits.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/core/Logging.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/foundation/feedback/AudioMap.h"
#include "game/play/board/Board.h"
#include "game/services/hub/RemoteSettings.h"

namespace Game {

namespace {

// During a swap the first piece travels above the second, so the two do not pass through each
// other.
constexpr float LowerHeight = 1.5f;
constexpr float UpperHeight = 2.0f;
constexpr float SlideBackHeight = 0.3f;
// Compared with squared distances, so the reach is about 0.316 units.
constexpr float ValidDistanceSqr = 0.1f;

// An inactive tween counts as finished; otherwise a wait on a killed tween would never end.
bool Finished(const engine::Tween& tween) { return !tween.IsActive() || tween.IsComplete(); }

// The signed shortest turn from a to b, in (-180, 180].
float ShortestTurn(float a, float b) {
    // The difference is first wrapped to 0 to 360. From 90 to 0 it is -90, wrapped to 270,
    // returned as -90; from 270 to 0 it is -270, wrapped to 90, returned as 90.
    float d = (b - a) - std::floor((b - a) / 360.0f) * 360.0f;
    // Rounding in the wrap can land slightly outside the range, which the clamp catches.
    d = std::clamp(d, 0.0f, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

// Tweens the added angle and applies it to the rotation stored at the start, so no error builds up
// over the frames. The transform is held by a Ref because the piece may go before the tween does.
engine::Tween TurnBy(Piece* piece, float delta, float duration) {
    engine::Ref<engine::Transform> handle(piece->GetTransform());
    engine::Quaternion start = piece->GetTransform()->LocalRotation();
    auto tween = engine::Tweens::FromTo<float>(
        [handle, start](float added) {
            if (auto* t = handle.Get())
                t->SetLocalRotation(start * engine::Quaternion::AngleAxis(added, engine::Vector3::Up()));
        },
        0.0f, delta, duration);
    tween.SetLink(piece->GetGameObject());
    return tween;
}

}  // namespace

engine::Task<void> Board::SwapAsync(engine::Ref<Piece> piece1, engine::Ref<Piece> piece2, float duration,
                                    bool bFixAngle1, bool bRecordHistory) {
    // An ordinary swap carries no stop token, so cancelling a replay's token does not touch it.
    co_await SwapCoreAsync(piece1, piece2, duration, bFixAngle1, bRecordHistory, engine::CancellationToken::None());
}

// Crosses the two pieces in the air and exchanges their slots only after both have landed. The
// stop token is looked at after landing and does not shorten the flight; CancelReplay does that by
// completing the tweens.
engine::Task<void> Board::SwapCoreAsync(engine::Ref<Piece> piece1, engine::Ref<Piece> piece2, float duration,
                                        bool bFixAngle1, bool bRecordHistory, engine::CancellationToken stopToken) {
    Piece* p1 = piece1.Get();
    Piece* p2 = piece2.Get();
    if (!p1 || !p2) throw engine::ArgumentNullException(!p1 ? "piece1" : "piece2");
    engine::CancellationToken boardToken = GetCancellationTokenOnDestroy();

    p1->SetY(UpperHeight);
    p2->SetY(LowerHeight);
    // Each piece heads for the other's current slot, not for its home.
    engine::Vector3 to1 = p2->CurrentTemplateInfo()->Position;
    engine::Vector3 to2 = p1->CurrentTemplateInfo()->Position;
    engine::Tween move1 = engine::Tweens::Move(p1->GetTransform(), {to1.x, UpperHeight, to1.z}, duration);
    engine::Tween move2 = engine::Tweens::Move(p2->GetTransform(), {to2.x, LowerHeight, to2.z}, duration);
    _swapAnimation1 = move1;
    _swapAnimation2 = move2;
    if (bFixAngle1) {
        // Only the first piece is turned, by the shortest way to angle index 0. The index itself
        // changes after landing.
        float delta = ShortestTurn(p1->CalcAngle(p1->AngleIndex()), p1->CalcAngle(0));
        _rotationAnimation = TurnBy(p1, delta, duration);
    }
    // Busy pieces are refused by the input controller's IsPressable, so neither can be grabbed in
    // flight.
    p1->SetIsBusy(true);
    p2->SetIsBusy(true);

    // Made before the await: g++ 12 mishandles temporaries with destructors inside co_await.
    engine::Task<void> landed =
        engine::WaitUntil([move1, move2] { return Finished(move1) && Finished(move2); }, boardToken);
    co_await landed;

    // Another swap may have stored its own tweens during the wait, so a field is cleared only if
    // it still holds the tween from this call.
    if (_swapAnimation1 == move1) _swapAnimation1 = {};
    if (_swapAnimation2 == move2) _swapAnimation2 = {};
    _rotationAnimation = {};
    // Raw pointers taken before the await may be stale, so they are fetched again from the Refs.
    p1 = piece1.Get();
    p2 = piece2.Get();
    if (!p1 || !p2) throw engine::OperationCanceledException("A swapped piece was destroyed.");
    // The busy flags and heights are restored before the stop check below, so a stopped replay
    // does not leave pieces locked or floating.
    p1->SetIsBusy(false);
    p2->SetIsBusy(false);
    p1->SetY(0.0f);
    p2->SetY(0.0f);
    // A stopped replay has already put every piece home; its swap must not undo that.
    stopToken.ThrowIfCancellationRequested();

    auto slot1 = p1->CurrentTemplateInfo();
    p1->SetCurrentTemplateInfo(p2->CurrentTemplateInfo());
    p2->SetCurrentTemplateInfo(slot1);
    if (bFixAngle1) p1->SetAngleIndex(0);
    if (bRecordHistory) _historyOfSwap.emplace_back(piece1, piece2);
}

// The tween is kept in _rotationAnimation so that CancelReplay can complete it. The piece must not
// be null.
engine::Tween Board::RotateNext(Piece* piece, float duration) {
    _rotationAnimation = piece->RotateToNext(duration);
    return _rotationAnimation;
}

// Slides a piece back to the slot it still owns; slots, history and match state do not change.
// Unlike in a swap, a piece destroyed on the way is passed over without an exception.
engine::Task<void> Board::CancelAsync(engine::Ref<Piece> piece, float duration) {
    Piece* p = piece.Get();
    if (!p) throw engine::ArgumentNullException("piece");
    engine::CancellationToken boardToken = GetCancellationTokenOnDestroy();
    p->SetY(SlideBackHeight);
    p->SetIsBusy(true);
    engine::Vector3 to = p->CurrentTemplateInfo()->Position;
    engine::Tween move = engine::Tweens::Move(p->GetTransform(), {to.x, SlideBackHeight, to.z}, duration);
    engine::Task<void> landed = engine::WaitUntil([move] { return Finished(move); }, boardToken);
    co_await landed;
    if (Piece* q = piece.Get()) {
        q->SetIsBusy(false);
        q->SetY(0.0f);
    }
}

engine::Task<void> Board::ExecuteHintAsync(engine::Ref<Board> boardRef) {
    Board* board = boardRef.Get();
    if (!board) throw engine::ArgumentNullException("board");
    engine::CancellationToken boardToken = board->GetCancellationTokenOnDestroy();
    if (auto* input = board->InputController()) input->CancelNotify();

    // A turning piece is lifted out of reach of the ray at its slot; let turns land first so the
    // hint always finds the piece standing on the chosen home slot.
    auto anyTurning = [boardRef] {
        Board* b = boardRef.Get();
        // A destroyed board ends the wait here, and the check after the wait then throws.
        if (!b) return false;
        for (Piece* p : b->Pieces())
            if (p->IsTurning()) return true;
        return false;
    };
    if (anyTurning()) {
        engine::Task<void> turnsDone = engine::WaitWhile(anyTurning, boardToken);
        co_await turnsDone;
        board = boardRef.Get();
        if (!board) throw engine::OperationCanceledException("The board was destroyed.");
    }

    Piece* p1 = board->FindNotMatchPieceRandomly();
    if (!p1) throw engine::Exception("hint target piece is not found");
    // The partner is whichever piece now stands on the first one's home slot, so a single swap
    // brings the first piece home.
    Piece* p2 = board->RaycastPieceByPosition(p1->InitialTemplateInfo()->Position);
    if (!p2) throw engine::Exception("hint swap target piece is not found");
    engine::Ref<Piece> piece1(p1), piece2(p2);
    // Marked busy before the frame wait, so that the player cannot grab either piece before the
    // swap itself starts.
    p1->SetIsBusy(true);
    p2->SetIsBusy(true);
    p1->PlayIdle();
    p2->PlayIdle();

    co_await engine::NextFrame(boardToken);
    // In rotation mode the hinted piece is also turned to angle index 0. The hint is recorded like
    // a player's swap, so a replay includes it.
    co_await board->SwapAsync(piece1, piece2, _hintDuration, _rotationMode, true);

    p1 = piece1.Get();
    p2 = piece2.Get();
    if (!p1 || !p2) throw engine::OperationCanceledException("A hinted piece was destroyed.");
    p1->SetIsBusy(false);
    p2->SetIsBusy(false);
    // SwapAsync raises no completion event, so the hint reports the move itself.
    board->onPieceMoveComplete(p1, p2);
}

engine::Task<void> Board::PlayAppearAsync() {
    if (RemoteSettings::GetRemoteValueInt(RemoteConfigKey::appear_animation) <= 0) co_return;
    engine::CancellationToken boardToken = GetCancellationTokenOnDestroy();
    SortPieces();
    auto movable = MovablePieces();
    const int count = static_cast<int>(movable.size());
    if (auto* map = AudioMap::Instance()) AudioManager::Instance().PlayOneShot(map->Appear());
    float delay = 0.0f;
    for (Piece* piece : movable) {
        PlayPieceAppear(engine::Ref<Piece>(piece), delay, boardToken);
        // Starts are spread over 0.9 seconds: nine pieces begin 0.1 apart, the last at 0.8. With
        // no movable pieces the loop does not run, so there is no division by zero.
        delay += 0.9f / static_cast<float>(count);
    }
    // The last piece starts before 0.9, which leaves it more than 0.5 seconds to play.
    co_await engine::Delay(1.4f, boardToken);
}

// Started without waiting, so the delays of all pieces run side by side.
void Board::PlayPieceAppear(engine::Ref<Piece> piece, float delay, engine::CancellationToken ct) {
    PieceAppearAsync(std::move(piece), delay, ct).Forget();
}

engine::Task<void> Board::PieceAppearAsync(engine::Ref<Piece> piece, float delay, engine::CancellationToken ct) {
    co_await engine::Delay(delay, ct);
    if (Piece* p = piece.Get()) p->PlayAppear();
}

// Resets slot and position but not the angle or the match state, so callers must run UpdateMatch
// once the layout is final.
void Board::PutEveryPieceHome() {
    for (Piece* p : Pieces()) {
        p->SetCurrentTemplateInfo(p->InitialTemplateInfo());
        p->SetPosition(p->InitialTemplateInfo()->Position);
    }
}

engine::Task<void> Board::ReplayAsync() {
    // A second call during a replay does nothing.
    if (_bInReplay) co_return;
    _bInReplay = true;
    _replayCancellationTokenSource =
        engine::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy());
    engine::CancellationToken token = _replayCancellationTokenSource->Token();
    engine::Ref<Board> self(this);

    PutEveryPieceHome();
    // Undoing the swaps from last to first rebuilds the starting layout. With A, B, C home on 1,
    // 2, 3 and history A-B, B-C, undoing B-C and then A-B leaves B, C, A on 1, 2, 3; playing the
    // history forward brings all three home.
    for (auto it = _historyOfSwap.rbegin(); it != _historyOfSwap.rend(); ++it) {
        Piece* a = it->first.Get();
        Piece* b = it->second.Get();
        if (a && b) SwapImmediately(a, b);
    }
    for (Piece* p : Pieces()) p->UpdateMatch();

    co_await engine::Delay(0.5f, token);
    // The history is copied: a restore during a replay must not change what is being walked.
    auto history = _historyOfSwap;
    for (const auto& [first, second] : history) {
        token.ThrowIfCancellationRequested();
        if (!first || !second) continue;
        // Recording is off, or the replay would add its own swaps to the history.
        co_await SwapCoreAsync(first, second, _replayDuration, _rotationMode, false, token);
        if (Piece* a = first.Get()) a->UpdateMatch();
        if (Piece* b = second.Get()) b->UpdateMatch();
        co_await engine::Delay(0.1f, token);
    }
    // Reached only when the replay runs to its end. A cancelled one leaves by exception, and
    // CancelReplay does this cleanup itself.
    if (Board* b = self.Get()) {
        if (b->_replayCancellationTokenSource) b->_replayCancellationTokenSource->Dispose();
        b->_replayCancellationTokenSource.reset();
        b->_bInReplay = false;
    }
}

void Board::CancelReplay() {
    if (!_bInReplay) return;
    // The tweens must be completed before the pieces are put home, since completing moves them to
    // their swap targets.
    _swapAnimation1.Complete();
    _swapAnimation2.Complete();
    _rotationAnimation.Complete();
    if (_replayCancellationTokenSource) {
        auto source = *_replayCancellationTokenSource;
        // The member is emptied before Cancel, so anything that Cancel resumes finds no source
        // left.
        _replayCancellationTokenSource.reset();
        source.Cancel();
        source.Dispose();
    }
    PutEveryPieceHome();
    for (Piece* p : Pieces()) p->UpdateMatch();
    _bInReplay = false;
}

std::vector<SaveData::PieceData> Board::ConvertToPieceDataList() const {
    std::vector<SaveData::PieceData> list;
    for (Piece* p : Pieces()) list.push_back(p->ConvertToToPieceData());
    return list;
}

std::vector<SaveData::HistoryOfSwapData> Board::ConvertToHistoryOfSwapDataList() const {
    std::vector<SaveData::HistoryOfSwapData> list;
    for (const auto& [first, second] : _historyOfSwap) {
        // Entries with a destroyed piece are dropped, as there is no name to save.
        if (!first || !second) continue;
        list.push_back({first->GetGameObject()->Name(), second->GetGameObject()->Name()});
    }
    return list;
}

bool Board::IsValid(const std::optional<std::vector<SaveData::PieceData>>& pieceDataList) const {
    if (!pieceDataList) {
        Logging::Warning("Invalid piece data list. null");
        return false;
    }
    auto pieces = Pieces();
    // Equal counts, together with the duplicate and slot checks below, mean that each piece has
    // one record and each home slot is taken once.
    if (pieceDataList->size() != pieces.size()) {
        Logging::Warning("Invalid piece data list. count");
        return false;
    }
    // Home slots by position, so a record can be checked against the group that owns its slot.
    // The nearest home slot of the record's own group, else the nearest of any: fixed cut pieces
    // can lie closer together than the match tolerance.
    auto homeOwner = [&](const engine::Vector3& position, PieceType type) -> Piece* {
        Piece* same = nullptr;
        Piece* any = nullptr;
        float sameDistance = 0, anyDistance = 0;
        for (Piece* p : pieces) {
            float d = (p->InitialTemplateInfo()->Position - position).SqrMagnitude();
            if (d > ValidDistanceSqr) continue;
            if (p->PieceType() == type && (!same || d < sameDistance)) same = p, sameDistance = d;
            if (!any || d < anyDistance) any = p, anyDistance = d;
        }
        // If only another group's slot is in reach, it is still returned, so the record fails as a
        // group error, not a distance error.
        return same ? same : any;
    };
    std::vector<Piece*> seenPieces, takenSlots;
    for (const auto& record : *pieceDataList) {
        Piece* piece = GetPiece(record.Name);
        if (!piece) {
            Logging::Warning("Invalid piece data list. not found.name=" + record.Name);
            return false;
        }
        Piece* owner = homeOwner(record.CurrentPosition, piece->PieceType());
        if (!owner) {
            Logging::Warning("Invalid piece data list. distance.name=" + record.Name);
            return false;
        }
        // The checks below keep a damaged record from giving an unsolvable board or an angle
        // outside the piece's list.
        if (std::find(seenPieces.begin(), seenPieces.end(), piece) != seenPieces.end()) {
            Logging::Warning("Invalid piece data list. duplicate.name=" + record.Name);
            return false;
        }
        if (std::find(takenSlots.begin(), takenSlots.end(), owner) != takenSlots.end()) {
            Logging::Warning("Invalid piece data list. slot.name=" + record.Name);
            return false;
        }
        // A piece may stand only on a slot of its own type, and one that cannot move only on its
        // own home.
        if (owner->PieceType() != piece->PieceType() || (!piece->IsMovable() && owner != piece)) {
            Logging::Warning("Invalid piece data list. group.name=" + record.Name);
            return false;
        }
        // With four angles, indexes 0 to 3 pass.
        if (record.AngleIndex < 0 || record.AngleIndex >= piece->AngleCount()) {
            Logging::Warning("Invalid piece data list. angle.name=" + record.Name);
            return false;
        }
        seenPieces.push_back(piece);
        takenSlots.push_back(owner);
    }
    return true;
}

bool Board::ApplyPieceDataList(const std::optional<std::vector<SaveData::PieceData>>& pieceDataList) {
    // The whole list is checked before any piece changes, so a refused list leaves the board as it
    // was.
    if (!IsValid(pieceDataList)) return false;
    for (Piece* piece : Pieces()) {
        const std::string& name = piece->GetGameObject()->Name();
        for (const auto& record : *pieceDataList) {
            if (record.Name != name) continue;
            piece->ApplyPieceData(record);
            piece->UpdateMatch();
            break;
        }
    }
    return true;
}

// Adds the saved swaps after those already in the history. A null list changes nothing.
void Board::ApplyHistoryOfSwapDataList(
    const std::optional<std::vector<SaveData::HistoryOfSwapData>>& historyOfSwapDataList) {
    if (!historyOfSwapDataList) return;
    for (const auto& record : *historyOfSwapDataList) {
        Piece* a = GetPiece(record.Name1);
        Piece* b = GetPiece(record.Name2);
        if (!a || !b) {
            Logging::Warning("History data is invalid");
            // One unknown name discards the whole history, because a replay rebuilds its start by
            // undoing every swap and a gap would give a different layout.
            _historyOfSwap.clear();
            return;
        }
        _historyOfSwap.emplace_back(engine::Ref<Piece>(a), engine::Ref<Piece>(b));
    }
}

}  // namespace Game
