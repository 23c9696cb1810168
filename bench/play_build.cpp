// Building the largest board of each shape family from its level list row, picture and template,
// beside the bare decode of the same picture in the same run. A build may cost at most 1.5 times
// the decode.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/services/FakeAdMediationClient.h"
#include "engine/services/FakeAttributionClient.h"
#include "engine/services/FakeBidderClient.h"
#include "engine/services/FakeCloudAnalyticsClient.h"
#include "engine/services/FakeCloudRemoteConfigClient.h"
#include "engine/services/FakeEventAnalyticsClient.h"
#include "engine/services/FakeSocialClient.h"
#include "game/play/LevelBuilder.h"
#include "game/play/PlayPresentation.h"
#include "game/play/board/Board.h"
#include "game/services/SDKProvider.h"

namespace {

// Levels 2..8 of the main list are Square, Diamond, Circle, Triangle, Hexagon, Jigsaw, Trapezoid;
// at Expert each has its family's largest board.
constexpr int kFirstFamilyLevel = 2;
const char* const kFamilies[] = {"Square", "Diamond", "Circle", "Triangle", "Hexagon", "Jigsaw", "Trapezoid"};

void SetUpEngine() {
    engine::ResetEngineState();
    engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
    engine::Application::SetStreamingAssetsPath(std::string(PUZZLE_DATA_DIR) + "/StreamingAssets");
    engine::Application::SetTemporaryCachePath("/tmp/puzzle-bench-cache");
    engine::Application::SetPersistentDataPath("/tmp/puzzle-bench-data");
    engine::Texture2D::Install();
    Game::ServiceClients clients;
    clients.Mediation = std::make_shared<engine::FakeAdMediationClient>();
    clients.Bidder = std::make_shared<engine::FakeBidderClient>();
    clients.EventAnalytics = std::make_shared<engine::FakeEventAnalyticsClient>();
    clients.CloudRemoteConfig = std::make_shared<engine::FakeCloudRemoteConfigClient>();
    clients.CloudAnalytics = std::make_shared<engine::FakeCloudAnalyticsClient>();
    clients.Attribution = std::make_shared<engine::FakeAttributionClient>();
    clients.Social = std::make_shared<engine::FakeSocialClient>();
    Game::SDKProvider::UseClients(std::move(clients));
    Game::PlayPresentation::Install();
}

Game::Board* Build(int level) {
    auto task = Game::LevelBuilder::CreateLevel(level, Game::Difficulty::Expert, false, false, nullptr, std::nullopt);
    while (!task.IsCompleted()) engine::PlayerLoop::Tick(1.0 / 60.0);
    return task.GetResult().Get();
}

void BM_BuildLargestBoard(benchmark::State& state) {
    SetUpEngine();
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
