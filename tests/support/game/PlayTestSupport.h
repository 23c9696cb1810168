/*
 * Points the engine at fresh folders before each test and hands the service hub a full set of
 * fakes. The event fake is also kept in a member, which is where the counting and lookup helpers
 * read from. The picture server starts only when a test first calls Server(), and that call also
 * directs the delivery settings to it. RunUntilDone then steps frames until a task has ended.
 */
#pragma once

// Shared by the play test areas: a clean engine with its folders in a fresh temporary place,
// the services on fakes (so analytics events can be read back), the shipped content, and a
// loopback picture server on demand.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/async/Task.h"
#include "engine/clients/ads/FakeAdMediationClient.h"
#include "engine/clients/ads/FakeBidderClient.h"
#include "engine/clients/analytics/FakeCloudAnalyticsClient.h"
#include "engine/clients/analytics/FakeEventAnalyticsClient.h"
#include "engine/clients/attribution/FakeAttributionClient.h"
#include "engine/clients/attribution/FakeSocialClient.h"
#include "engine/clients/remote_config/FakeCloudRemoteConfigClient.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "game/play/pictures/PictureDeliverySettings.h"
#include "game/services/hub/SDKProvider.h"
#include "tests/support/EngineFixture.h"
#include "tools/picture_server/PictureDeliveryServer.h"
#include "tools/pictures/PictureGenerator.h"

namespace playtest {

inline constexpr const char* TestSalt = "t3stsa1t0042";

class PlayTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Shared by all tests in the process and raised once per SetUp. In process 4321 the first
        // two tests get folders ending in "4321-1" and "4321-2".
        static int s_counter = 0;
        _folder = std::filesystem::temp_directory_path() /
                  ("puzzle-play-" + std::to_string(::getpid()) + "-" + std::to_string(++s_counter));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder / "streaming");
        engine::Application::SetPersistentDataPath((_folder / "persistent").string());
        engine::Application::SetTemporaryCachePath((_folder / "cache").string());
        engine::Application::SetStreamingAssetsPath((_folder / "streaming").string());
        engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
        engine::Texture2D::Install();
        // Kept as a shared pointer because the client set, which gets a copy of it below, is moved
        // away at the end of SetUp.
        _events = std::make_shared<engine::FakeEventAnalyticsClient>();
        Game::ServiceClients clients;
        clients.Mediation = std::make_shared<engine::FakeAdMediationClient>();
        clients.Bidder = std::make_shared<engine::FakeBidderClient>();
        clients.EventAnalytics = _events;
        clients.CloudRemoteConfig = std::make_shared<engine::FakeCloudRemoteConfigClient>();
        clients.CloudAnalytics = std::make_shared<engine::FakeCloudAnalyticsClient>();
        clients.Attribution = std::make_shared<engine::FakeAttributionClient>();
        clients.Social = std::make_shared<engine::FakeSocialClient>();
        Game::SDKProvider::UseClients(std::move(clients));
    }

    void TearDown() override {
        // The reset comes before the server stops and the folder goes, so anything the reset ends
        // still has both in place.
        EngineTest::TearDown();
        _server.reset();
        std::error_code ec;
        // With an error code the removal does not throw, so a file that cannot be deleted does not
        // fail the test.
        std::filesystem::remove_all(_folder, ec);
    }

    // The generated pictures of the build, as the game finds them.
    static std::string BuildStreamingAssets() { return std::string(PUZZLE_DATA_DIR) + "/StreamingAssets"; }
    static std::string BuildDeliveryFolder() { return std::string(PUZZLE_DATA_DIR) + "/PictureDelivery"; }

    // `root` counts only on the first call in a test. Later calls return the running server and
    // ignore it, so a test that needs a certain root must pass it the first time.
    picturedelivery::PictureDeliveryServer& Server(std::string root = {}) {
        if (!_server) {
            _server = std::make_unique<picturedelivery::PictureDeliveryServer>(std::move(root));
            Game::PictureDeliverySettings::SetOverride(_server->BaseAddress(), TestSalt);
        }
        return *_server;
    }

    // Frames until the task ends; real time passes between frames so loopback replies arrive.
    template <class T>
    void RunUntilDone(const engine::Task<T>& task) {
        // StepUntilReal gives -1 when its time limit passes, which fails this check; 0 is a pass,
        // for a task that had already ended.
        ASSERT_GE(_frames.StepUntilReal([&] { return task.IsCompleted(); }), 0) << "task did not finish";
    }

    int CountEvents(const std::string& name) const {
        int n = 0;
        // The comparison adds 1 for a matching name and 0 otherwise.
        for (const auto& e : _events->Events()) n += e.Name == name;
        return n;
    }
    std::string EventParameter(const std::string& name, const std::string& key) const {
        for (const auto& e : _events->Events())
            if (e.Name == name)
                for (const auto& [k, v] : e.Parameters)
                    if (k == key) return v;
        return "<none>";
    }

    static std::string Jpeg(const std::string& pictureName, int width = 64, int height = 96) {
        auto bytes = engine::EncodeJpeg(picturegen::GeneratePicture(pictureName, width, height), 90);
        // Built from a range rather than a C string, because JPEG data can contain zero bytes that
        // would cut it short.
        return std::string(bytes.begin(), bytes.end());
    }

    std::filesystem::path _folder;
    std::shared_ptr<engine::FakeEventAnalyticsClient> _events;
    std::unique_ptr<picturedelivery::PictureDeliveryServer> _server;
};

}  // namespace playtest
