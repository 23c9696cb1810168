/*
 * Follows links from the platform into the game: which ones are accepted, how they are rewritten,
 * who hears about them, and how a second launch passes its link to a running game. A fake source
 * stands in for the platform in the first two tests, and the deep link controller normalises what
 * it delivers, keeps the accepted link and raises it to listeners. The last test uses the local
 * source itself with a named pipe in the fixture's folder.
 */
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/clients/app_link/AppLinkSource.h"
#include "engine/core/GameObject.h"
#include "game/features/app_link/DeepLinkController.h"
#include "game/features/app_link/DeepLinkUtils.h"
#include "game/foundation/save_data/SaverBase.h"
#include "game/shell/home/HomeController.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace {

using Game::DeepLinkController;
using Game::DeepLinkUtils;
using progressiontest::ProgressionTest;

class AppLinkTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        _source = std::make_shared<engine::FakeAppLinkSource>();
        // The source is global and has to be installed before MakeController, because the
        // controller takes its link from the source that is current when it is created.
        engine::AppLinks::Set(_source);
    }
    void TearDown() override {
        // The global source is cleared before the base fixture goes down, so no later test
        // receives links from this one.
        engine::AppLinks::Set(nullptr);
        ProgressionTest::TearDown();
    }
    DeepLinkController* MakeController() {
        return engine::GameObject::Create("DeepLinks")->AddComponent<DeepLinkController>();
    }
    // Reads the player record from the store and not from memory, so a change that was saved shows
    // up here. With nothing stored it yields a default record, whose level is 1.
    static Game::SaveData::PlayerData StoredPlayer() {
        return Game::SaveData::SaverStore::Current().LoadOrDefault(Game::SaveData::PlayerDataSaver::Key(),
                                                                   Game::SaveData::PlayerData{});
    }

    std::shared_ptr<engine::FakeAppLinkSource> _source;
};

TEST_F(AppLinkTest, OnlyTheAppsSchemeAndTheGamesHostsAreTakenAndNothingElseChanges) {
    // An empty normalized value means the link must be refused; kind is then not checked.
    struct Row {
        std::string link;
        std::optional<std::string> normalized;
        std::string kind;
    };
    const std::string own = "https://pictureswap.example.com";
    const Row rows[] = {
        {"quorbin://lumadex/3x", "quorbin://lumadex/3x", "lumadex"},
        {"QuorBin://LumaDex/3x", "quorbin://LumaDex/3x", "lumadex"},
        {own + "/custom/0123456789abcdefghijkl", "quorbin://custom/0123456789abcdefghijkl", "custom"},
        {"HTTPS://PictureSwap.Example.COM/custom/ID", "quorbin://custom/ID", "custom"},
        {own + "/lumadex/x?ref=https://b.example/x", "quorbin://lumadex/x?ref=https://b.example/x", "lumadex"},
        {own + "/", "quorbin://", ""},
        {own + "/lumadex/99999999999", "quorbin://lumadex/99999999999", "lumadex"},
        {"quorbin://lumadex/0", "quorbin://lumadex/0", "lumadex"},
        {"quorbin://custom/../../etc/passwd", "quorbin://custom/../../etc/passwd", "custom"},
        {"https://evil.example/lumadex/5", std::nullopt, ""},
        {"https://evil.example/" + own.substr(8) + "/lumadex/5", std::nullopt, ""},
        {"https://evil.example/https://pictureswap.example.com/lumadex/5", std::nullopt, ""},
        {"https://pictureswap.example.com.evil.example/lumadex/5", std::nullopt, ""},
        {"http://pictureswap.example.com/lumadex/5", std::nullopt, ""},
        {"ftp://pictureswap.example.com/lumadex/5", std::nullopt, ""},
        {"quorbin://lumadex/5?n=\xff", std::nullopt, ""},
        {"quorbin://lumadex/5?pad=" + std::string(100 * 1024, 'a'), std::nullopt, ""},
        {"quorbin://lumadex/5?pad=" + std::string(4096, 'a'), std::nullopt, ""},
        {"lumadex/5", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    auto* controller = MakeController();
    Game::HomeController home;
    std::vector<std::string> raised;
    // The home controller is attached as a real listener, so accepted links also run through its
    // handling and must not throw there.
    controller->OnDeepLinkActivated().AddListener([&](std::string url) {
        raised.push_back(url);
        home.OnDeepLinkActivated(url);
    });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.link.substr(0, 80));
        EXPECT_EQ(DeepLinkUtils::NormalizeUrl(row.link), row.normalized);
        if (row.normalized) {
            EXPECT_EQ(DeepLinkUtils::GetUrlType(*row.normalized), row.kind);
        }
        // Both lists are emptied for each row, so the counts below belong to this link alone: one
        // event if accepted, none if refused.
        raised.clear();
        _log->Clear();
        EXPECT_NO_THROW(_source->Activate(row.link));
        EXPECT_EQ(raised.size(), row.normalized ? 1u : 0u);
        if (!row.normalized) {
            EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "App link refused"));
        }
        // None of these grants anything: the records stay as they were, in memory and stored.
        EXPECT_EQ(Player().Level, 1);
        EXPECT_EQ(StoredPlayer().Level, 1);
        EXPECT_FALSE(Levels().IsCompleted(1, Game::Difficulty::Normal));
        // Padding from a long link must not turn up in the log at info level.
        for (const auto& line : _log->Lines(engine::LogLevel::Info))
            EXPECT_EQ(line.find("pad=aaaa"), std::string::npos);
    }
    EXPECT_FALSE(controller->DeeplinkURL() == std::optional<std::string>("quorbin://lumadex/5?n=\xff"));
}

TEST_F(AppLinkTest, TheLaunchLinkIsHeldForTheHomeControllerAndLogsKeepNoQuery) {
    // Replaces the source from SetUp with one that already holds a launch link. This has to happen
    // before the controller is created, as no activation event follows for it.
    _source = std::make_shared<engine::FakeAppLinkSource>("https://pictureswap.example.com/custom/ID?token=secret");
    engine::AppLinks::Set(_source);
    auto* controller = MakeController();
    EXPECT_TRUE(controller->UsingDeepLink());
    // The held link keeps its query, because whoever handles it may need it; only the log lines
    // have to leave it out.
    EXPECT_EQ(controller->DeeplinkURL(), std::optional<std::string>("quorbin://custom/ID?token=secret"));
    for (auto level : {engine::LogLevel::Info, engine::LogLevel::Warning})
        for (const auto& line : _log->Lines(level)) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    // A refused link later keeps the last accepted one.
    _source->Activate("https://evil.example/custom/OTHER");
    EXPECT_EQ(controller->DeeplinkURL(), std::optional<std::string>("quorbin://custom/ID?token=secret"));
    controller->ForceActivateDeepLinkForDebug("quorbin://custom/BYHAND");
    // The debug entry takes effect in development builds only. Comparing with the build flag lets
    // one test cover both kinds: the link changes when the flag is set and stays as it was
    // otherwise.
    EXPECT_EQ(controller->DeeplinkURL() == std::optional<std::string>("quorbin://custom/BYHAND"),
              PUZZLE_DEVELOPMENT_BUILD != 0);
    // Gone with its object: the platform's later links reach nobody.
    engine::Object::DestroyImmediate(controller->GetGameObject());
    // Destroying the object must remove its listener from the source, which outlives it.
    EXPECT_EQ(_source->OnLinkActivated().ListenerCount(), 0);
}

TEST_F(AppLinkTest, ASecondLaunchHandsItsLinkToTheRunningGameThroughThePipe) {
    const std::string pipe = (_folder / "app-link.fifo").string();
    // Nothing has created the pipe yet, so sending reports false, the sign that no running game
    // took the link.
    EXPECT_FALSE(engine::LocalAppLinkSource::SendToRunning(pipe, "quorbin://lumadex/2")) << "no game runs";
    std::vector<std::string> received;
    {
        // The inner scope ends the running source at its brace, which lets the checks after it see
        // a pipe without a reader.
        engine::LocalAppLinkSource running("");
        running.OnLinkActivated().AddListener([&](std::string link) { received.push_back(link); });
        ASSERT_TRUE(running.Listen(pipe));
        ASSERT_TRUE(engine::LocalAppLinkSource::SendToRunning(pipe, "quorbin://lumadex/2"));
        // A line break separates links on the pipe, so one inside a link is turned into a space.
        // The two parts arrive as a single entry, and received ends with two links, not three.
        ASSERT_TRUE(engine::LocalAppLinkSource::SendToRunning(pipe, "quorbin://custom/a\nquorbin://lumadex/9"));
        // The pipe is read on a thread of its own: wait for both links, bounded by wall time.
        _frames.StepUntilReal([&] { return received.size() >= 2; });
        EXPECT_EQ(received, (std::vector<std::string>{"quorbin://lumadex/2", "quorbin://custom/a quorbin://lumadex/9"}))
            << "one link a line; a line break inside a link cannot make two";
    }
    // The game has ended: the pipe stays, nobody reads it, a launch starts a game of its own.
    EXPECT_TRUE(std::filesystem::exists(pipe));
    // The file's existence does not count as a running game: with no reader on the pipe the send
    // still fails.
    EXPECT_FALSE(engine::LocalAppLinkSource::SendToRunning(pipe, "quorbin://lumadex/2"));
    std::filesystem::remove(pipe);
    // A directory now takes the pipe's path. Listen must refuse what is there and not treat every
    // existing path as its pipe.
    std::filesystem::create_directory(pipe);
    engine::LocalAppLinkSource other("");
    EXPECT_FALSE(other.Listen(pipe)) << "not a pipe";
}

}  // namespace
