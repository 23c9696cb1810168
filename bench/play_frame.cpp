// One frame of play on the largest board (80 pieces of 40 movable circles and their fixed
// neighbours): the pointer dragging a piece, the frame's update and its draw list. At most 2 ms.

#include <benchmark/benchmark.h>

#include "bench/PlayBenchSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "game/play/board/Board.h"
#include "game/play/board/BoardInputController.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/presentation/CameraController.h"

namespace {

void BM_PlayFrameLargestBoard(benchmark::State& state) {
    playbench::SetUpEngine();
    engine::Screen::SetSize(1080, 1920);
    auto* cameraObject = engine::GameObject::Create("PuzzleCamera");
    cameraObject->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
    cameraObject->GetTransform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<Game::CameraController>()->Setup();
    auto input = engine::ScriptedInputSource::Attach();

    // Level 4 of the main list at Expert is Pieces_40_C, the board with the most pieces.
    auto task = Game::LevelBuilder::CreateLevel(4, Game::Difficulty::Expert, false, false, nullptr, std::nullopt);
    while (!task.IsCompleted()) engine::PlayerLoop::Tick(1.0 / 60.0);
    Game::Board* board = task.GetResult().Get();
    auto appear = board->PlayAppearAsync();
    while (!appear.IsCompleted()) engine::PlayerLoop::Tick(1.0 / 60.0);
    board->SetOperationEnabled(true);
    state.SetLabel(std::to_string(board->Pieces().size()) + " pieces");

    Game::Piece* held = nullptr;
    for (auto* p : board->Pieces())
        if (p->IsMovable() && !p->IsMatch()) held = p;
    auto* camera = Game::CameraController::MainCamera();
    const auto start = camera->WorldToScreenPoint(held->GetTransform()->Position());
    input->Press({start.x, start.y});
    engine::PlayerLoop::Tick(1.0 / 60.0);
    float t = 0;
    for (auto _ : state) {
        t += 0.05f;
        input->Move({start.x + 80.0f * std::sin(t), start.y + 80.0f * std::cos(t)});
        engine::PlayerLoop::Tick(1.0 / 60.0);
    }
    engine::ResetEngineState();
}

BENCHMARK(BM_PlayFrameLargestBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
