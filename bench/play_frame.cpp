// One frame of play on the largest board of each shape family: the pointer dragging a piece, the
// frame's update, its draw list and the draw through the SDL software renderer into an off-screen
// window, as a player's frame costs. Beside it, in the same run, the floor: the same board's
// picture drawn as one textured quad through the same renderer. A frame may cost at most 4 ms and
// at most 2.5 times the floor ("frame/quad" <= 2.5).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "bench/PlayBenchSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlWindow.h"
#include "game/play/board/Board.h"
#include "game/play/board/BoardInputController.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/presentation/CameraController.h"

namespace {

// Levels 2..8 of the main list are Square, Diamond, Circle, Triangle, Hexagon, Jigsaw, Trapezoid;
// at Expert each has its family's largest board.
constexpr int FirstFamilyLevel = 2;
const char* const Families[] = {"Square", "Diamond", "Circle", "Triangle", "Hexagon", "Jigsaw", "Trapezoid"};

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// The board's picture over the screen rect its textured triangles cover, after a clear: what
// drawing the board can cost at the least.
engine::DrawList PictureQuad(const engine::DrawList& frame) {
    engine::DrawList quad;
    quad.SetSize(frame.Width(), frame.Height());
    std::shared_ptr<const engine::Texture2D> picture;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& command : frame.Commands()) {
        const auto* triangles = std::get_if<engine::DrawTriangles>(&command);
        if (!triangles || !triangles->Texture) continue;
        picture = triangles->Texture;
        for (const auto& v : triangles->Vertices) {
            x0 = std::min(x0, v.Position.x), x1 = std::max(x1, v.Position.x);
            y0 = std::min(y0, v.Position.y), y1 = std::max(y1, v.Position.y);
        }
    }
    quad.AddClear(engine::Color::Black());
    if (picture) quad.AddQuad(engine::Rect{x0, y0, x1 - x0, y1 - y0}, picture);
    return quad;
}

void BM_PlayFrameLargestBoard(benchmark::State& state) {
    playbench::SetUpEngine();
    engine::sdl::SdlWindowOptions options;
    options.Headless = true;
    options.Width = 1080;
    options.Height = 1920;
    auto window = std::make_unique<engine::sdl::SdlWindow>(options);
    auto input = engine::ScriptedInputSource::Attach();
    auto* cameraObject = engine::GameObject::Create("PuzzleCamera");
    cameraObject->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
    cameraObject->GetTransform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<Game::CameraController>()->Setup();

    const int level = FirstFamilyLevel + static_cast<int>(state.range(0));
    auto task = Game::LevelBuilder::CreateLevel(level, Game::Difficulty::Expert, false, false, nullptr, std::nullopt);
    while (!task.IsCompleted()) engine::PlayerLoop::Tick(1.0 / 60.0);
    Game::Board* board = task.GetResult().Get();
    if (!board) {
        state.SkipWithError("no board");
        return;
    }
    auto appear = board->PlayAppearAsync();
    while (!appear.IsCompleted()) engine::PlayerLoop::Tick(1.0 / 60.0);
    board->SetOperationEnabled(true);
    state.SetLabel(std::string(Families[state.range(0)]) + ", " + std::to_string(board->Pieces().size()) + " pieces");

    Game::Piece* held = nullptr;
    for (auto* p : board->Pieces())
        if (p->IsMovable() && !p->IsMatch()) held = p;
    auto* camera = Game::CameraController::MainCamera();
    const auto start = camera->WorldToScreenPoint(held->GetTransform()->Position());
    input->Press({start.x, start.y});
    engine::PlayerLoop::Tick(1.0 / 60.0);
    const engine::DrawList floor = PictureQuad(engine::Renderer::LastDrawList());
    // Its own backend, so the game's keeps only the game's frames.
    auto floorBackend = window->MakeBackend();

    double frameTotal = 0, quadTotal = 0;
    float t = 0;
    for (auto _ : state) {
        auto started = std::chrono::steady_clock::now();
        floorBackend->Present(floor);
        quadTotal += Seconds(started);

        t += 0.05f;
        started = std::chrono::steady_clock::now();
        input->Move({start.x + 80.0f * std::sin(t), start.y + 80.0f * std::cos(t)});
        engine::PlayerLoop::Tick(1.0 / 60.0);
        const double frame = Seconds(started);
        frameTotal += frame;
        state.SetIterationTime(frame);
    }
    state.counters["quad_ms"] = benchmark::Counter(quadTotal * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["frame/quad"] = quadTotal > 0 ? frameTotal / quadTotal : 0;
    input->Release();
    floorBackend.reset();
    window.reset();
    engine::ResetEngineState();
}

BENCHMARK(BM_PlayFrameLargestBoard)->DenseRange(0, 6)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
