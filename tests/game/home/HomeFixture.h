/*
 * Prepares a fresh home environment for each test and offers the steps the tests share: loading
 * the scene, tapping, pressing back and waiting. Tests first write the player's progress into the
 * savers, then call LoadGameScene, which plugs in the scripted play before any frame runs. A play
 * started by the home controller lands in _played, waits a few frames, may record a clear in the
 * same savers, and returns its level, from which the controller picks the next screen.
 */
#pragma once
// The home screens on a clean engine: temporary folders, the shipped content and pictures, the
// services on fakes, a 540 x 960 screen with scripted taps, and the game scene with the play
// controller replaced by a scripted one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/clients/ads/FakeAdMediationClient.h"
#include "engine/clients/ads/FakeBidderClient.h"
#include "engine/clients/analytics/FakeCloudAnalyticsClient.h"
#include "engine/clients/analytics/FakeEventAnalyticsClient.h"
#include "engine/clients/attribution/FakeAttributionClient.h"
#include "engine/clients/attribution/FakeSocialClient.h"
#include "engine/clients/remote_config/FakeCloudRemoteConfigClient.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/level/LevelGroup.h"
#include "game/scenes/GameScenes.h"
#include "game/services/hub/BuildFlags.h"
#include "game/services/hub/SDKProvider.h"
#include "game/shell/home/HomeController.h"
#include "tests/support/EngineFixture.h"

namespace hometest {

class HomeTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Process id and counter together keep test processes and the tests within one process
        // apart, for example puzzle-home-4711-1 and then puzzle-home-4711-2.
        static int s_counter = 0;
        _folder = std::filesystem::temp_directory_path() /
                  ("puzzle-home-" + std::to_string(::getpid()) + "-" + std::to_string(++s_counter));
        // An earlier process with the same id may have left a folder of this name, and its saves
        // would leak into the test.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder / "cache");
        engine::Application::SetPersistentDataPath((_folder / "persistent").string());
        engine::Application::SetTemporaryCachePath((_folder / "cache").string());
        engine::Application::SetStreamingAssetsPath(std::string(PUZZLE_DATA_DIR) + "/StreamingAssets");
        engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
        // The resume test compares a board's SavedVersion with this string, so the two must change
        // together.
        engine::Application::SetVersion("1.2.3");
        Game::BuildFlags::Set(Game::BuildFlags{false, false, false});
        engine::Texture2D::Install();
        UseFakeServices();
        engine::Screen::SetSize(540, 960);
        _input = engine::ScriptedInputSource::Attach();
    }
    // The scene goes first, while the engine and the folder still exist; the folder goes last,
    // when the scene's objects can no longer need it.
    void TearDown() override {
        engine::SceneManager::Reset();
        engine::SceneManager::ClearRegistrations();
        EngineTest::TearDown();
        // With an error code, remove_all reports a failed delete through ec and does not throw a
        // filesystem error out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(_folder, ec);
    }
    void UseFakeServices() {
        Game::ServiceClients clients;
        clients.Mediation = std::make_shared<engine::FakeAdMediationClient>();
        clients.Bidder = std::make_shared<engine::FakeBidderClient>();
        // Also kept with its concrete type, so a test can reach the fake after the clients have
        // been handed over.
        clients.EventAnalytics = _events = std::make_shared<engine::FakeEventAnalyticsClient>();
        clients.CloudRemoteConfig = std::make_shared<engine::FakeCloudRemoteConfigClient>();
        clients.CloudAnalytics = std::make_shared<engine::FakeCloudAnalyticsClient>();
        clients.Attribution = std::make_shared<engine::FakeAttributionClient>();
        clients.Social = std::make_shared<engine::FakeSocialClient>();
        Game::SDKProvider::UseClients(std::move(clients));
    }

    // A reference to the live data: an assignment such as Player().Level = 5 takes effect in
    // memory at once but reaches the disk only with a Save.
    static Game::SaveData::PlayerData& Player() { return Game::SaveData::PlayerDataSaver::Instance().Data(); }
    // Both ends are included, so 1 to 4 marks four levels. Player().Level is left alone; the
    // caller sets it to match, here to 5.
    static void ClearLevels(int from, int to, Game::Difficulty difficulty) {
        auto& levels = Game::SaveData::LevelDataSaver::Instance();
        for (int level = from; level <= to; ++level) levels.Data().SetCompleted(level, difficulty);
        levels.Save();
    }

    // The game scene with a scripted play controller: each puzzle is recorded, then after
    // `PlayFrames` frames it is cleared as the real controller would record a clear.
    // `beforeStart` runs on the scene's home controller before its first frame (where the scene
    // assembly sets the feature pages).
    void LoadGameScene(const std::function<void(Game::HomeController&)>& beforeStart = {}) {
        Game::GameScenes::Register();
        engine::SceneManager::LoadScene(Game::GameScenes::GameSceneName);
        _home = engine::FindFirstObjectByType<Game::HomeController>();
        // ASSERT leaves this helper only. The calling test goes on, so a missing controller also
        // shows up in its later checks.
        ASSERT_NE(_home, nullptr);
        Game::HomeController::PlayPort port;
        port.PlayGameAsync = [this](Game::HomeController::LevelInfoPtr info, engine::CancellationToken ct) {
            return ScriptedPlay(this, std::move(info), ct);
        };
        port.SetOnShowResult = [this](std::function<void(Game::HomeController::LevelInfoPtr)> hook) {
            _onShowResult = std::move(hook);
        };
        // Must come before the first frame, because a new player is sent into a level straight
        // away and would otherwise not reach the scripted play.
        _home->SetPlayPort(std::move(port));
        if (beforeStart) beforeStart(*_home);
        _frames.Step(2);
    }
    static engine::Task<Game::HomeController::LevelInfoPtr> ScriptedPlay(HomeTest* test,
                                                                         Game::HomeController::LevelInfoPtr info,
                                                                         engine::CancellationToken ct) {
        // Recorded before the wait, so a test can check which level was started while the play is
        // still running.
        test->_played.push_back(info);
        auto waiting = engine::DelayFrame(test->PlayFrames, ct);
        co_await waiting;
        if (test->ClearOnPlay && info->GameMode() == Game::GameMode::Level) {
            auto& levels = Game::SaveData::LevelDataSaver::Instance();
            // Has to be read before SetCompleted below, or no clear would count as a first one.
            const bool first = !levels.Data().IsCompleted(info->Level(), info->Difficulty());
            levels.Data().SetCompleted(info->Level(), info->Difficulty());
            levels.Save();
            auto& players = Game::SaveData::PlayerDataSaver::Instance();
            // A first clear leaves a note for the home puzzle, which sends the player to the top
            // page. A replay leaves none and returns to the level list.
            if (first) {
                players.Data().LastNewClearedNormalLevel = info->Level();
                players.Data().LastNewClearedDifficulty = info->Difficulty();
                players.Data().IsWaitingHomePuzzleCheck = true;
            }
            // Only a Normal clear of the frontier moves it. With Level at 5, clearing 5 gives 6,
            // while replaying 3 or clearing 5 at Hard leaves it at 5.
            if (info->Difficulty() == Game::Difficulty::Normal && info->Level() == players.Data().Level)
                players.Data().Level++;
            players.Save();
        }
        // The result hook runs before the task completes, so the controller hears of the result
        // before it gets the level back.
        if (test->_onShowResult) test->_onShowResult(info);
        co_return info;
    }

    Game::HomeController::State State() const { return _home->CurrentState(); }
    // Taps the centre of a control's rect, down in one frame and up in the next.
    template <class Control>
    void TapOn(Control* control) {
        ASSERT_NE(control, nullptr);
        auto rect = static_cast<engine::RectTransform*>(control->GetTransform())->WorldRect();
        // The centre is the corner plus half the size: a rect at x = 20 with width 80 is tapped at
        // x = 60.
        _input->Tap({rect.x + rect.width / 2, rect.y + rect.height / 2});
        _frames.Step(2);
    }
    void Back() {
        _input->KeyPress(engine::KeyCode::Escape);
        _frames.Step(1);
    }
    // Without a frame count the wait is bounded by wall time: the home pictures decode on the
    // worker thread. With one, `done` must hold within that many frames.
    bool StepUntil(const std::function<bool()>& done, std::optional<int> maxFrames = std::nullopt) {
        // Both stepping calls answer with a negative number when the condition did not come true,
        // which becomes false here.
        if (!maxFrames) return _frames.StepUntilReal(done) >= 0;
        return _frames.StepUntil(done, *maxFrames) >= 0;
    }

    std::filesystem::path _folder;
    std::shared_ptr<engine::ScriptedInputSource> _input;
    std::shared_ptr<engine::FakeEventAnalyticsClient> _events;
    Game::HomeController* _home = nullptr;
    std::vector<Game::HomeController::LevelInfoPtr> _played;
    std::function<void(Game::HomeController::LevelInfoPtr)> _onShowResult;
    // Tests rely on this being more than the two frames TapOn and LoadGameScene run: a play just
    // started is still going when they return.
    int PlayFrames = 3;
    // Read when the wait ends, not when the play starts. Set to false, a play changes no save data
    // at all.
    bool ClearOnPlay = true;
};

}  // namespace hometest
