/*
 * Tracks whether the idle notice is showing, so repeated begins raise OnNotifyBegin once until
 * CancelNotify ends it.
 */
#include "game/play/board/BoardInputBase.h"

namespace Game {

void BoardInputBase::Setup(Board* board, bool rotationMode) {
    _board = board;
    _rotationMode = rotationMode;
}

void BoardInputBase::BeginNotify() {
    if (_isNotifying) return;
    // Set before the event, so a listener calling BeginNotify again returns at once.
    _isNotifying = true;
    OnNotifyBegin.Invoke();
}

void BoardInputBase::CancelNotify() {
    if (_isNotifying) {
        OnNotifyEnd.Invoke();
        _idleTime = 0.0f;
    }
    _isNotifying = false;
}

}  // namespace Game
