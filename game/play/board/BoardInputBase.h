#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/events/Event.h"

namespace Game {

class Board;
class Piece;

// What the board needs of its pointer input: the switch, the two completion callbacks and the
// idle notice. The input controller derives from it and adds the pointer handling; a board made
// without one (previews, tests) gets this base, which never reports anything by itself.
class BoardInputBase : public engine::Component {
public:
    virtual void Setup(Board* board, bool rotationMode);

    bool OperationEnabled() const { return _operationEnabled; }
    virtual void SetOperationEnabled(bool enabled) { _operationEnabled = enabled; }

    // Single assignable slots: the board sets (not adds) them.
    std::function<void(Piece*, Piece*)> OnPieceMoveComplete;
    std::function<void(Piece*)> OnPieceRotateComplete;

    // The idle notice: begins after a while without moves, ends on the next move.
    engine::Event<> OnNotifyBegin;
    engine::Event<> OnNotifyEnd;
    bool IsNotifying() const { return _isNotifying; }
    float IdleTime() const { return _idleTime; }
    void SetIdleTime(float seconds) { _idleTime = seconds; }
    // Raises OnNotifyBegin unless a notice is showing.
    void BeginNotify();
    // Ends a showing notice (raising OnNotifyEnd) and restarts the idle time.
    void CancelNotify();

protected:
    Board* InputBoard() const { return _board; }
    bool RotationMode() const { return _rotationMode; }

private:
    Board* _board = nullptr;  // the board on the same object; they live and die together
    bool _rotationMode = false;
    bool _operationEnabled = false;
    bool _isNotifying = false;
    float _idleTime = 0.0f;
};

}  // namespace Game
