// Building the largest board of each shape family from its level list row, picture and template,
// beside the bare decode of the same picture in the same run. A build may cost at most 1.5 times
// the decode.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "bench/PlayBenchSetup.h"
#include "engine/core/PlayerLoop.h"
#include "engine/image/ImageCodec.h"
#include "game/play/LevelBuilder.h"
#include "game/play/board/Board.h"

namespace {

// Levels 2..8 of the main list are Square, Diamond, Circle, Triangle, Hexagon, Jigsaw, Trapezoid;
// at Expert each has its family's largest board.
constexpr int kFirstFamilyLevel = 2;
const char* const kFamilies[] = {"Square", "Diamond", "Circle", "Triangle", "Hexagon", "Jigsaw", "Trapezoid"};

Game::Board* Build(int level) {
    auto task = Game::LevelBuilder::CreateLevel(level, Game::Difficulty::Expert, false, false, nullptr, std::nullopt);
    while (!task.IsCompleted()) engine::PlayerLoop::Tick(1.0 / 60.0);
    return task.GetResult().Get();
}

void BM_BuildLargestBoard(benchmark::State& state) {
    playbench::SetUpEngine();
    const int level = kFirstFamilyLevel + static_cast<int>(state.range(0));
    state.SetLabel(kFamilies[state.range(0)]);
    for (auto _ : state) {
        auto* board = Build(level);
        if (!board) {
            state.SkipWithError("no board");
            break;
        }
        state.PauseTiming();
        Game::LevelBuilder::Terminate(board);
        engine::PlayerLoop::Tick(1.0 / 60.0);
        state.ResumeTiming();
    }
    engine::ResetEngineState();
}

void BM_DecodeSamePicture(benchmark::State& state) {
    const int level = kFirstFamilyLevel + static_cast<int>(state.range(0));
    char name[32];
    std::snprintf(name, sizeof name, "pic_%04d", level);
    state.SetLabel(kFamilies[state.range(0)]);
    const std::string path = std::string(PUZZLE_DATA_DIR) + "/StreamingAssets/picture/" + name + ".jpg";
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string data = bytes.str();
        auto image = engine::DecodeJpeg({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()});
        benchmark::DoNotOptimize(image.Pixels.data());
    }
}

BENCHMARK(BM_BuildLargestBoard)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeSamePicture)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
