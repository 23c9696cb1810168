// Cold start: launching the game on a player's data folder until the first frame of the home page
// is drawn (`puzzle --until home`), beside its bare parts launched the same way in the same run:
// SDL's start-up with the same driver and renderer (one presented frame), the home picture's
// decode and opening the save store, in one process of their own. The bound: "start/bare" <= 1.5.
// "peak_MiB" is the game's peak resident memory at home, "bare_peak_MiB" that of the bare parts.
//
// Headless (SDL's offscreen driver) by default; with PUZZLE_BENCH_WINDOW=1 and a display both
// open a real window, as a player's launch does. `bench_cold_start --seed DIR` only prepares a
// data folder as the runs do, for launching the game on it by hand.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/PlayBenchSetup.h"
#include "engine/image/ImageCodec.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveStore.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/level/HomePuzzle.h"
#include "game/play/pictures/PictureSource.h"

extern char** environ;

namespace {

const char* const BareMode = "--bare-parts";
const char* const ReadyLine = "Bare parts ready";

std::string s_self;
std::string s_data;
std::string s_picture;

bool Windowed() {
    const char* window = std::getenv("PUZZLE_BENCH_WINDOW");
    return window && std::string(window) == "1" && std::getenv("DISPLAY");
}

// The bare parts, in this process: what the game's launch cannot do without.
int RunBareParts(const std::string& data, const std::string& picture) {
    engine::sdl::SdlWindowOptions options;
    options.Headless = !Windowed();
    engine::sdl::BareSdlStart sdl(options);
    const std::string bytes = engine::FileSystem::ReadAllBytes(picture);
    auto image = engine::DecodeImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    benchmark::DoNotOptimize(image.Pixels.data());
    auto store = engine::SaveStore::OpenForPlay(data);
    benchmark::DoNotOptimize(store->HasPreference("InstallVersion"));
    std::cout << ReadyLine << " (" << sdl.RendererName() << ", " << image.Width << "x" << image.Height << ")"
              << std::endl;
    return 0;
}

struct Launch {
    double Seconds = 0;
    double PeakMiB = 0;
};

// Runs `args` until it prints a line starting with `until`: the time from the launch to that line,
// and the process's peak resident memory once it has ended.
Launch TimeLaunch(std::vector<std::string> args, const std::string& until) {
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const auto started = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        throw std::runtime_error("could not launch " + args[0] + ": " + std::strerror(spawned));
    }
    Launch launch;
    std::string text;
    char buffer[4096];
    bool seen = false;
    for (ssize_t got; !seen && (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t at = 0; (at = text.find(until, at)) != std::string::npos; ++at)
            if (at == 0 || text[at - 1] == '\n') seen = true;
    }
    launch.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    while (::read(out[0], buffer, sizeof buffer) > 0) {
    }
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (!seen || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(args[0] + " did not reach \"" + until + "\" (status " + std::to_string(status) +
                                 "):\n" + text);
    launch.PeakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return launch;
}

Launch LaunchGame() {
    std::vector<std::string> args{PUZZLE_GAME_BINARY, "--until", "home", "--timeout", "60", "--data", s_data};
    if (!Windowed()) args.insert(args.begin() + 1, "--headless");
    return TimeLaunch(args, "Reached home");
}

Launch LaunchBare() { return TimeLaunch({s_self, BareMode, s_data, s_picture}, ReadyLine); }

// A player past the first level with no board in play: the game opens on the home page.
void SeedPlayer() {
    std::filesystem::remove_all(s_data);
    std::filesystem::create_directories(s_data + "/cache");
    playbench::SetUpEngine();
    engine::Application::SetPersistentDataPath(s_data);
    engine::Application::SetTemporaryCachePath(s_data + "/cache");
    auto& levels = Game::SaveData::LevelDataSaver::Instance();
    for (int level = 1; level < 3; ++level) levels.Data().SetCompleted(level, Game::Difficulty::Normal);
    levels.Save();
    auto& player = Game::SaveData::PlayerDataSaver::Instance();
    player.Data().Level = 3;
    player.Save();
    s_picture = Game::PictureSource::BundleFilePath(Game::HomePuzzle::GetDefaultTextureName());
    engine::ResetEngineState();
}

// Each iteration launches the bare parts, then the game, so both meet the same machine load; the
// reported time is the game's.
void BM_ColdStartToHome(benchmark::State& state) {
    SeedPlayer();
    // The first launch writes the install record and warms the file cache: not timed.
    try {
        LaunchGame();
        LaunchBare();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    double bareTotal = 0, startTotal = 0, peak = 0, barePeak = 0;
    for (auto _ : state) {
        Launch bare, game;
        try {
            bare = LaunchBare();
            game = LaunchGame();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        bareTotal += bare.Seconds;
        startTotal += game.Seconds;
        peak = std::max(peak, game.PeakMiB);
        barePeak = std::max(barePeak, bare.PeakMiB);
        state.SetIterationTime(game.Seconds);
    }
    state.SetLabel(Windowed() ? "window" : "headless");
    state.counters["bare_ms"] = benchmark::Counter(bareTotal * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["start/bare"] = bareTotal > 0 ? startTotal / bareTotal : 0;
    state.counters["peak_MiB"] = peak;
    state.counters["bare_peak_MiB"] = barePeak;
}

BENCHMARK(BM_ColdStartToHome)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == BareMode) {
        try {
            return RunBareParts(argv[2], argv[3]);
        } catch (const std::exception& e) {
            std::cerr << e.what() << '\n';
            return 1;
        }
    }
    // A folder as the runs use it, kept for looking into a launch by hand.
    if (argc == 3 && std::string(argv[1]) == "--seed") {
        s_data = std::filesystem::absolute(argv[2]).string();
        SeedPlayer();
        std::cout << "Seeded " << s_data << "; home picture " << s_picture << '\n';
        return 0;
    }
    s_self = std::filesystem::canonical("/proc/self/exe").string();
    s_data =
        (std::filesystem::temp_directory_path() / ("puzzle-bench-cold-start-" + std::to_string(::getpid()))).string();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(s_data, ec);
    return 0;
}
