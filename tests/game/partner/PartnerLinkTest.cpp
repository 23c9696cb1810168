#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "engine/storage/SaveStore.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/services/partner/LumadexMobileSDK.h"
#include "game/shell/home/HomeController.h"
#include "tests/support/game/DeviceServicesFixture.h"

// A partner link as the app receives it: through the real home controller, registered by the real
// partner client with a loopback server, the records in the real store.
namespace {

using namespace Game;
using deviceservicestest::RecordingServer;

class PartnerLinkTest : public deviceservicestest::DeviceServicesTest {
public:
    void SetUp() override {
        DeviceServicesTest::SetUp();
        _server = std::make_unique<RecordingServer>();
        Lumadex::LumadexSettings settings;
        settings.BaseAddress = _server->Base();
        settings.DataFolder = Folder();
        Lumadex::LumadexMobileSDK::Init("quorbin-puzzles", "0f8fad5b-d9cb-469f-a165-70867728950e", settings);
    }
    void TearDown() override {
        engine::HttpClient::AbortAll();
        _server.reset();
        DeviceServicesTest::TearDown();
    }

    // What the store holds, not the savers' copies in memory.
    static SaveData::PlayerData StoredPlayer() {
        return SaveData::SaverStore::Current().LoadOrDefault(SaveData::PlayerDataSaver::Key(), SaveData::PlayerData{});
    }
    static SaveData::LevelData StoredLevels() {
        return SaveData::SaverStore::Current().LoadOrDefault(SaveData::LevelDataSaver::Key(), SaveData::LevelData{});
    }
    // A new player: no records in the store or in memory.
    static void NewPlayer() {
        SaveData::LevelDataSaver::Instance().Delete();
        SaveData::PlayerDataSaver::Instance().Delete();
    }
    // The urlParam of each registration the partner received.
    std::vector<std::string> Registered() {
        std::vector<std::string> links;
        for (const auto& request : _server->ReceivedRequests()) {
            if (request.Path != "/api/web2App/register-install") continue;
            const auto body = nlohmann::json::parse(request.Body);
            const auto metadata = nlohmann::json::parse(body.at("metadata").get<std::string>());
            EXPECT_EQ(metadata.at("source"), "deeplink");
            links.push_back(metadata.at("urlParam").get<std::string>());
        }
        return links;
    }
    void AwaitRegistrations(std::size_t count) {
        const int frames = _frames.StepUntilReal([&] {
            return _server->ReceivedRequests().size() >= count && engine::HttpClient::ActiveTransferCount() == 0;
        });
        ASSERT_GE(frames, 0) << "the registration never arrived";
    }

    std::unique_ptr<RecordingServer> _server;
};

// Bytes that are not UTF-8 anywhere in a valid link: the link counts whole, and the partner gets
// it with those bytes percent-encoded; well-formed text, a literal "%41" included, is kept.
TEST_F(PartnerLinkTest, ALinkWithBytesThatAreNotUtf8CountsWholeAndIsRegistered) {
    struct Row {
        std::string link;
        int level;
        std::string sent;
    };
    const Row rows[] = {
        {"quorbin://lumadex/5?utm=\xff", 5, "quorbin://lumadex/5?utm=%FF"},
        {"https://lumadex/3?n=\xe6\x97", 3, "https://lumadex/3?n=%E6%97"},
        {"quorbin://lumadex/2?x=\xc0\xaf&y=1", 2, "quorbin://lumadex/2?x=%C0%AF&y=1"},
        {"quorbin://lumadex/4?s=\xed\xa0\x80", 4, "quorbin://lumadex/4?s=%ED%A0%80"},
        {"quorbin://lumadex/7?big=\xf4\x90\x80\x80#\x80", 7, "quorbin://lumadex/7?big=%F4%90%80%80#%80"},
        {"quorbin://lumadex/1?ok=\xe2\x82\xac%41", 1, "quorbin://lumadex/1?ok=\xe2\x82\xac%41"},
    };
    std::size_t registrations = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sent);
        NewPlayer();
        HomeController home;
        EXPECT_NO_THROW(home.OnDeepLinkActivated(row.link));

        EXPECT_EQ(StoredPlayer().Level, row.level + 1);
        EXPECT_EQ(SaveData::PlayerDataSaver::Instance().Data().Level, row.level + 1);
        const auto levels = StoredLevels();
        for (int level = 1; level <= row.level; ++level) EXPECT_TRUE(levels.IsCompleted(level, Difficulty::Normal));
        EXPECT_FALSE(levels.IsCompleted(row.level + 1, Difficulty::Normal));

        AwaitRegistrations(++registrations);
        const auto sent = Registered();
        ASSERT_EQ(sent.size(), registrations);
        EXPECT_EQ(sent.back(), row.sent);
        EXPECT_TRUE(Lumadex::LumadexMobileSDK::IsWeb2AppUser());
    }
    EXPECT_TRUE(UnobservedMessages().empty());
}

// A store that takes no writes: the grant plays on in memory and is registered, the store keeps
// both records as they were (never one without the other), and the shell is told.
TEST_F(PartnerLinkTest, ALinkThatCannotBeSavedLeavesTheStoreAsItWas) {
    NewPlayer();
    auto& players = SaveData::PlayerDataSaver::Instance();
    players.Data().GemNum = 42;
    players.Save();
    auto readOnly = engine::SaveStore::Open(SaveData::SaverStore::Current().Path(), {.ReadOnly = true});
    SaveData::SaverStore::SetOverrideForTests(readOnly.get());

    HomeController home;
    EXPECT_NO_THROW(home.OnDeepLinkActivated("quorbin://lumadex/6"));
    EXPECT_EQ(players.Data().Level, 7);
    EXPECT_TRUE(SaveData::LevelDataSaver::Instance().Data().IsCompleted(6, Difficulty::Normal));
    EXPECT_TRUE(SaveData::SaveHealth::HasUnsavedRecord());
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "Save failed.IOException"));

    SaveData::SaverStore::SetOverrideForTests(nullptr);
    EXPECT_EQ(StoredPlayer().Level, 1);
    EXPECT_EQ(StoredPlayer().GemNum, 42);
    EXPECT_FALSE(StoredLevels().IsCompleted(1, Difficulty::Normal));
    AwaitRegistrations(1);
    EXPECT_EQ(Registered(), std::vector<std::string>{"quorbin://lumadex/6"});
}

}  // namespace
