#pragma once
// What a player does to a board in the end-to-end tests: drags the board input reads as drags,
// and a whole puzzle solved by dragging.

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "engine/base/Math.h"
#include "engine/input/ScriptedInputSource.h"
#include "game/play/GameController.h"
#include "game/play/board/Board.h"
#include "game/play/board/Piece.h"
#include "game/play/presentation/CameraController.h"
#include "tests/support/EngineFixture.h"

namespace e2etest {

// Frames until `done`, with a little real time between them so the stand-ins' file and thread
// work can land.
inline bool StepUntil(enginetest::FrameDriver& frames, const std::function<bool()>& done) {
    return frames.StepUntilReal(done) >= 0;
}

inline engine::Vector2 ScreenOf(Game::Piece* piece) {
    auto p = Game::CameraController::MainCamera()->WorldToScreenPoint(piece->GetTransform()->Position());
    return {p.x, p.y};
}

// Press, move past the drag threshold, carry the piece in a straight line, release. The held piece
// stays under the pointer, so it ends where the pointer does.
inline void Drag(enginetest::FrameDriver& frames, engine::ScriptedInputSource& input, engine::Vector2 from,
                 engine::Vector2 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float nudge = 0.2f * Game::CameraController::MainCamera()->PixelsPerUnit();
    input.Press(from);
    frames.Step(1);
    input.Move({from.x + dx / length * nudge, from.y + dy / length * nudge});
    frames.Step(2);
    for (int k = 1; k <= 6; ++k) {
        const float t = static_cast<float>(k) / 6.0f;
        input.Move({from.x + dx * t, from.y + dy * t});
        frames.Step(1);
    }
    frames.Step(2);
    input.Release();
    frames.Step(20);
}

// Each unmatched piece dragged onto whatever lies in its home slot, until the board is solved.
// False when a board still unsolved offers no such move, a drag does not move its piece, or the
// board is not solved after many drags.
inline bool Solve(enginetest::FrameDriver& frames, engine::ScriptedInputSource& input, Game::GameController* play) {
    for (int i = 0; i < 200; ++i) {
        auto* board = play->CurrentBoard();
        if (!board || board->IsAllMatch()) return true;
        Game::Piece* piece = nullptr;
        Game::Piece* target = nullptr;
        for (Game::Piece* p : board->Pieces()) {
            if (!p->IsMovable() || p->IsMatch()) continue;
            for (Game::Piece* other : board->Pieces())
                if (other != p && other->CurrentTemplateInfo() == p->InitialTemplateInfo()) {
                    piece = p;
                    target = other;
                    break;
                }
            if (piece) break;
        }
        if (!piece) return false;
        // A drag from the piece's centre to the slot's takes it there; one that does not is a
        // board that no longer follows the player.
        const auto before = piece->CurrentTemplateInfo();
        Drag(frames, input, ScreenOf(piece), ScreenOf(target));
        if (piece->CurrentTemplateInfo() == before) return false;
    }
    auto* board = play->CurrentBoard();
    return !board || board->IsAllMatch();
}

}  // namespace e2etest
