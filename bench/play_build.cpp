// Building the largest board of each shape family from its level list row, picture and template,
// beside the bare decode of the same picture in the same run. A build may cost at most 1.5 times
// the decode ("build/decode" <= 1.5), and no frame of it more than a 60 fps frame
// ("max_frame_ms" <= 16.7): the picture decodes off the main thread, and the board is built
// while it does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bench/PlayBenchSetup.h"
#include "engine/core/PlayerLoop.h"
#include "engine/image/ImageCodec.h"
#include "engine/storage/FileSystem.h"
#include "game/play/board/Board.h"
#include "game/play/level/LevelBuilder.h"

namespace {

// Levels 2..8 of the main list are Square, Diamond, Circle, Triangle, Hexagon, Jigsaw, Trapezoid;
// at Expert each has its family's largest board.
constexpr int FirstFamilyLevel = 2;
const char* const Families[] = {"Square", "Diamond", "Circle", "Triangle", "Hexagon", "Jigsaw", "Trapezoid"};

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// The longest frame of the builds so far.
double s_longestFrame = 0;

Game::Board* Build(int level) {
    auto started = std::chrono::steady_clock::now();
    auto task = Game::LevelBuilder::CreateLevel(level, Game::Difficulty::Expert, false, false, nullptr, std::nullopt);
    s_longestFrame = std::max(s_longestFrame, Seconds(started));
    while (!task.IsCompleted()) {
        started = std::chrono::steady_clock::now();
        engine::PlayerLoop::Tick(1.0 / 60.0);
        s_longestFrame = std::max(s_longestFrame, Seconds(started));
    }
    return task.GetResult().Get();
}

// Read through the engine's file helper, as the level builder reads it, then the decode alone.
void DecodeBare(const std::string& path) {
    const std::string data = engine::FileSystem::ReadAllBytes(path);
    auto image = engine::DecodeJpeg({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()});
    benchmark::DoNotOptimize(image.Pixels.data());
}

// Each iteration decodes the picture bare (once to warm up, once timed), then builds the board
// from it, so both see the same machine load; the reported time is the build's, and
// "build/decode" is the bound to watch.
void BM_BuildLargestBoard(benchmark::State& state) {
    playbench::SetUpEngine();
    const int level = FirstFamilyLevel + static_cast<int>(state.range(0));
    state.SetLabel(Families[state.range(0)]);
    char name[32];
    std::snprintf(name, sizeof name, "pic_%04d", level);
    const std::string path = std::string(PUZZLE_DATA_DIR) + "/StreamingAssets/picture/" + name + ".jpg";
    // The first build of a run also reads the template file; the bound is for the builds after it.
    s_longestFrame = 0;
    Game::LevelBuilder::Terminate(Build(level));
    engine::PlayerLoop::Tick(1.0 / 60.0);

    // That first build's longest frame: the template is read in the frame the level is asked for.
    state.counters["first_max_frame_ms"] = s_longestFrame * 1e3;
    s_longestFrame = 0;
    double decodeTotal = 0, buildTotal = 0;
    for (auto _ : state) {
        DecodeBare(path);
        auto started = std::chrono::steady_clock::now();
        DecodeBare(path);
        decodeTotal += Seconds(started);

        started = std::chrono::steady_clock::now();
        auto* board = Build(level);
        const double built = Seconds(started);
        buildTotal += built;
        state.SetIterationTime(built);
        if (!board) {
            state.SkipWithError("no board");
            break;
        }
        Game::LevelBuilder::Terminate(board);
        engine::PlayerLoop::Tick(1.0 / 60.0);
    }
    state.counters["decode_ms"] = benchmark::Counter(decodeTotal * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["build/decode"] = decodeTotal > 0 ? buildTotal / decodeTotal : 0;
    state.counters["max_frame_ms"] = s_longestFrame * 1e3;
    engine::ResetEngineState();
}

BENCHMARK(BM_BuildLargestBoard)->DenseRange(0, 6)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
