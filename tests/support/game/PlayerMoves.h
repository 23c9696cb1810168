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

// Press, move past the drag threshold, carry the piece over, release.
inline void Drag(enginetest::FrameDriver& frames, engine::ScriptedInputSource& input, engine::Vector2 from,
                 engine::Vector2 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float nudge = 0.2f * Game::CameraController::MainCamera()->PixelsPerUnit();
    const engine::Vector2 step{dx / length * nudge, dy / length * nudge};
    input.Press(from);
    frames.Step(1);
    input.Move({from.x + step.x, from.y + step.y});
    frames.Step(2);
    for (int k = 1; k <= 6; ++k) {
        const float t = static_cast<float>(k) / 6.0f;
        input.Move({from.x + dx * t + step.x, from.y + dy * t + step.y});
        frames.Step(1);
    }
    frames.Step(2);
    input.Release();
    frames.Step(20);
}

// Each unmatched piece dragged onto whatever lies in its home slot, until the board is solved.
// False when a board still unsolved offers no such move.
inline bool Solve(enginetest::FrameDriver& frames, engine::ScriptedInputSource& input, Game::GameController* play) {
    for (int i = 0; i < 100; ++i) {
        auto* board = play->CurrentBoard();
        if (!board || board->IsAllMatch()) return true;
        bool moved = false;
        for (Game::Piece* piece : board->Pieces()) {
            if (!piece->IsMovable() || piece->IsMatch()) continue;
            for (Game::Piece* other : board->Pieces())
                if (other != piece && other->CurrentTemplateInfo() == piece->InitialTemplateInfo()) {
                    Drag(frames, input, ScreenOf(piece), ScreenOf(other));
                    moved = true;
                    break;
                }
            if (moved) break;
        }
        if (!moved) return false;
    }
    return true;
}

}  // namespace e2etest
