// Prepares and inspects a data folder with a board in play, for the app tests that launch the
// built game on it.
//
//   board_in_play seed <data dir>   a player past level 2 with level 3 half played (a swap made,
//                                   5 moves) saved as the game saves a board in play
//   board_in_play check <data dir>  exits 0 when that record is still there, unchanged in moves
//
// The services stay on fakes so nothing here reaches the folder's analytics files.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/clients/ads/FakeAdMediationClient.h"
#include "engine/clients/ads/FakeBidderClient.h"
#include "engine/clients/analytics/FakeCloudAnalyticsClient.h"
#include "engine/clients/analytics/FakeEventAnalyticsClient.h"
#include "engine/clients/attribution/FakeAttributionClient.h"
#include "engine/clients/attribution/FakeSocialClient.h"
#include "engine/clients/remote_config/FakeCloudRemoteConfigClient.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture2D.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/board/Board.h"
#include "game/play/board/Piece.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/presentation/PlayPresentation.h"
#include "game/services/hub/SDKProvider.h"

namespace {

// Seed marks the levels below this one completed, and Check expects the saved board to carry this
// number.
constexpr int PlayedLevel = 3;
constexpr int MovesMade = 5;

// Points the engine at the given data folder and puts fakes in place of the service clients. It
// has to run before Seed or Check, since both go straight to the savers.
void UseFolder(const std::string& data) {
    engine::Application::SetVersion(PUZZLE_VERSION);
    engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
    engine::Application::SetStreamingAssetsPath(std::string(PUZZLE_DATA_DIR) + "/StreamingAssets");
    engine::Application::SetPersistentDataPath(data);
    engine::Application::SetTemporaryCachePath(data + "/cache");
    std::filesystem::create_directories(data + "/cache");
    engine::ResetEngineState();
    Game::ServiceClients clients;
    clients.Mediation = std::make_shared<engine::FakeAdMediationClient>();
    clients.Bidder = std::make_shared<engine::FakeBidderClient>();
    clients.EventAnalytics = std::make_shared<engine::FakeEventAnalyticsClient>();
    clients.CloudRemoteConfig = std::make_shared<engine::FakeCloudRemoteConfigClient>();
    clients.CloudAnalytics = std::make_shared<engine::FakeCloudAnalyticsClient>();
    clients.Attribution = std::make_shared<engine::FakeAttributionClient>();
    clients.Social = std::make_shared<engine::FakeSocialClient>();
    Game::SDKProvider::UseClients(std::move(clients));
}

// Writes the progress first, then builds the level, changes it and saves the board. Returns 0 on
// success and 1 when the level can't be built or has no pair to swap; the progress is already
// saved by then.
int Seed() {
    using Game::Difficulty;
    engine::Texture2D::Install();
    Game::PlayPresentation::Install();
    auto& levels = Game::SaveData::LevelDataSaver::Instance();
    // With PlayedLevel at 3 this completes levels 1 and 2, on Normal.
    for (int level = 1; level < PlayedLevel; ++level) levels.Data().SetCompleted(level, Difficulty::Normal);
    levels.Save();
    auto& player = Game::SaveData::PlayerDataSaver::Instance();
    player.Data().Level = PlayedLevel;
    player.Save();

    auto building =
        Game::LevelBuilder::CreateLevel(PlayedLevel, Difficulty::Normal, false, false, nullptr, std::nullopt);
    // The picture decodes on the worker: bounded by wall time, not by a number of frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The build needs the player loop to move on, so it is ticked here by hand. A tick adds 0.05 s
    // of engine time but sleeps only 200 microseconds, which keeps the wait short and leaves the
    // worker time to run.
    while (!building.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        engine::PlayerLoop::Tick(0.05);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // A timeout, a failure and a cancel all end as null here, because the result is read only
    // after success.
    Game::Board* board = building.IsCompletedSuccessfully() ? building.GetResult().Get() : nullptr;
    if (!board) {
        std::fprintf(stderr, "board_in_play: level %d could not be built\n", PlayedLevel);
        return 1;
    }
    Game::Piece* a = nullptr;
    Game::Piece* b = nullptr;
    // Takes the first two different movable pieces of the same type. The loops run on after a
    // match, but the test on a keeps later pairs from replacing it.
    for (auto* p : board->Pieces())
        for (auto* q : board->Pieces())
            if (!a && p != q && p->IsMovable() && q->IsMovable() && p->PieceType() == q->PieceType()) a = p, b = q;
    if (!a) {
        std::fprintf(stderr, "board_in_play: level %d has no two pieces to swap\n", PlayedLevel);
        return 1;
    }
    // The swap changes the layout and the move count is given separately, so one swap stands
    // beside five recorded moves.
    board->SwapImmediately(a, b);
    board->ApplyMoves(MovesMade);
    // Saved as a plain level, so the pack and event keys stay at their default values. This comes
    // before the scene reset, after which board is no longer used.
    Game::LevelBuilder::SavePlayingData(board, Game::GameMode::Level, PlayedLevel, Difficulty::Normal,
                                        Game::PuzzlePackKey{}, Game::EventKey{});
    engine::SceneManager::Reset();
    return 0;
}

// Reads the saved record back and compares the level and the move count with what Seed wrote. The
// swapped layout itself is not compared.
int Check() {
    auto& saver = Game::SaveData::BoardDataSaver::Instance();
    // A record without its piece list counts as gone too.
    if (!saver.Exists() || !saver.Data().PieceDataList) {
        std::fprintf(stderr, "board_in_play: the board in play is gone\n");
        return 1;
    }
    const auto& data = saver.Data();
    if (data.Level != PlayedLevel || data.Moves != MovesMade) {
        std::fprintf(stderr, "board_in_play: the board in play is level %d with %d moves, not level %d with %d\n",
                     data.Level, data.Moves, PlayedLevel, MovesMade);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // argv[1] is read only with exactly two arguments; otherwise the mode stays empty and falls
    // through to the usage message. Exit code 2 marks wrong usage, 1 a failed run.
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "seed" && mode != "check") {
        std::fprintf(stderr, "usage: board_in_play seed|check <data dir>\n");
        return 2;
    }
    // Turns a standard exception, such as a folder that can't be created, into a message and exit
    // code 1.
    try {
        UseFolder(argv[2]);
        const int result = mode == "seed" ? Seed() : Check();
        // The result is kept in a local so that the engine can be reset before the exit code is
        // returned.
        engine::ResetEngineState();
        return result;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "board_in_play: %s\n", e.what());
        return 1;
    }
}
