// The progression screens in the real game from launch, the clock inside the dated windows: an
// event's last level played to its clear opens the achievement dialog; the event list, the
// achievements page and the anniversary page are drawn off screen for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/DateTime.h"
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
#include "game/features/achievements/UIAchievement.h"
#include "game/features/anniversary/UIAnniversary.h"
#include "game/features/events/UIEventLevelList.h"
#include "game/foundation/catalogue/AnniversaryUtils.h"
#include "game/foundation/levels/LevelCounts.h"
#include "game/foundation/save_data/EventDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/GameController.h"
#include "game/play/board/Board.h"
#include "game/play/board/Piece.h"
#include "game/play/pictures/PictureDeliverySettings.h"
#include "game/play/presentation/CameraController.h"
#include "game/scenes/GameScenes.h"
#include "game/services/hub/BuildFlags.h"
#include "game/services/hub/SDKProvider.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/dialogs/UIResult.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/home/HomeController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/LaunchFixture.h"
#include "tests/support/game/PlayerMoves.h"
#include "tools/picture_server/PictureDeliveryServer.h"

#ifdef PUZZLE_E2E_SCREENSHOT
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderBackend.h"
#endif

using namespace Game;
using engine::DateTime;
using engine::DateTimeKind;

namespace {

// Plays one long journey through the progression screens against fakes, with a picture server
// owned by the fixture and time under the test's control. SetUp replaces the audio, the service
// clients, the picture address, the time zone and the clock once the base fixture is ready, and
// TearDown gives back the clock and the zone first. The test seeds the save data before the start
// scene is loaded, then carries the same home, list and save objects from screen to screen. Every
// screen depends on the one before it, so a failed wait ends the test.
class ProgressionScreensTest : public e2etest::LaunchTest {
protected:
    ProgressionScreensTest() : LaunchTest("progression", "e2e_progression_") {}
    void SetUp() override {
        LaunchTest::SetUp();
        engine::Audio::SetBackend(std::make_shared<engine::NullAudioBackend>());
        // The services on fakes: no full-screen ad comes between a level 25 player and the board.
        ServiceClients clients;
        clients.Mediation = std::make_shared<engine::FakeAdMediationClient>();
        clients.Bidder = std::make_shared<engine::FakeBidderClient>();
        clients.EventAnalytics = std::make_shared<engine::FakeEventAnalyticsClient>();
        clients.CloudRemoteConfig = std::make_shared<engine::FakeCloudRemoteConfigClient>();
        clients.CloudAnalytics = std::make_shared<engine::FakeCloudAnalyticsClient>();
        clients.Attribution = std::make_shared<engine::FakeAttributionClient>();
        clients.Social = std::make_shared<engine::FakeSocialClient>();
        // The struct is moved into the provider, so every fake has to be in place before this line
        // and the local is not to be used after it.
        SDKProvider::UseClients(std::move(clients));
        // Event pictures come from the delivery server: the build's, on loopback, under the shipped salt.
        const std::string salt = PictureDeliverySettings::Salt();
        // A member, not a local: pictures are asked for while the test body runs, long after SetUp
        // has returned.
        _server =
            std::make_unique<picturedelivery::PictureDeliveryServer>(std::string(PUZZLE_DATA_DIR) + "/PictureDelivery");
        // The override takes address and salt together, so the salt is read beforehand and handed
        // back unchanged; just the address moves.
        PictureDeliverySettings::SetOverride(_server->BaseAddress(), salt);
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // getenv gives null when TZ is unset, and a string must not be built from null. Copying
        // the text also matters, since the setenv below may invalidate the pointer.
        if (const char* tz = std::getenv("TZ")) _savedTz = tz;
        setenv("TZ", "Europe/Berlin", 1);
        // Noon UTC on this day is 14:00 in Berlin, still on summer time.
        SetUtc(DateTime(2024, 10, 26, 12, 0, 0, DateTimeKind::Utc));
    }
    // The clock goes first, because its lambda holds this fixture's address and must not outlive
    // it. The server goes last, so that it still stands while the base fixture closes the game.
    void TearDown() override {
        DateTime::ResetClock();
        // Empty stands for a TZ that was unset before the test; one that was set to an empty
        // string ends up unset as well.
        if (_savedTz.empty())
            unsetenv("TZ");
        else
            setenv("TZ", _savedTz.c_str(), 1);
        LaunchTest::TearDown();
        _server.reset();
    }
    // Freezes time at the given moment. The lambda reads _now through this, so time does not run
    // on with the frames; calling SetUtc again moves it.
    void SetUtc(DateTime utc) {
        _now = utc.Ticks();
        DateTime::SetClockForTests([this] { return _now; });
    }
    // Finds the first button with this name that is active along with all its parents. The same
    // name may also sit on a hidden page, so the name alone is not enough. Gives null when none is
    // shown; callers that go on to tap it check this or wait for its screen first.
    static UIMyButton* ShownButton(const std::string& name) {
        for (auto* button : engine::FindObjectsByType<UIMyButton>())
            if (button->GetGameObject()->Name() == name && button->GetGameObject()->ActiveInHierarchy()) return button;
        return nullptr;
    }
    // Steps frames until the home is at Top and the footer takes touches; a tap sent earlier could
    // be lost. The footer is not asked before the state is Top. A timeout is reported with EXPECT,
    // since gtest's ASSERT macros cannot be used in a function that returns a value, and the
    // caller stops on the null.
    HomeController* ReachTop() {
        HomeController* home = nullptr;
        const bool reached = StepUntil([&] {
            home = engine::FindFirstObjectByType<HomeController>();
            return home && home->CurrentState() == HomeController::State::Top &&
                   UITopFooter::Instance()->IsTouchEnable();
        });
        EXPECT_TRUE(reached);
        return reached ? home : nullptr;
    }

    std::unique_ptr<picturedelivery::PictureDeliveryServer> _server;
    std::int64_t _now = 0;
    std::string _savedTz;
};

}  // namespace

TEST_F(ProgressionScreensTest, AnEventsLastLevelClearedOpensTheAchievementDialogAndThePagesShowIt) {
    // A player past level 1 who has cleared every Halloween level at Normal but the third.
    auto& players = SaveData::PlayerDataSaver::Instance();
    players.Data().Level = 25;
    players.Save();
    auto& levels = SaveData::LevelDataSaver::Instance();
    // Levels 1 to 24 are marked to agree with Level = 25 above.
    for (int level = 1; level <= 24; ++level) levels.Data().SetCompleted(level, Difficulty::Normal);
    levels.Save();
    const int n = LevelCounts::GetEventLevelNum(EventKey::Halloween);
    // Level 3 is the gap, so it has to exist and have at least one level after it.
    ASSERT_GT(n, 3);
    auto& events = SaveData::EventDataSaver::Instance();
    constexpr int missing = 3;
    // Marks 1, 2, 4 and so on up to n. Clearing level 3 then makes the Normal set whole, though it
    // is not the highest level.
    for (int level = 1; level <= n; ++level)
        if (level != missing) events.Data().SetCompleted(EventKey::Halloween, level, Difficulty::Normal);
    // A second event with partial progress; the achievements page is still expected to list
    // Halloween first.
    events.Data().SetCompleted(EventKey::AutumnColors, 1, Difficulty::Normal);
    events.Save();

    GameScenes::Register();
    engine::SceneManager::LoadScene(GameScenes::StartSceneName);
    auto* home = ReachTop();
    ASSERT_NE(home, nullptr);
    // The anniversary has no start date: its logo and button are up.
    _frames.Step(30);
    Screenshot("top_page");
    home->ChangeStateToEvent(EventKey::Halloween);
    _frames.Step(3);
    auto* list = UIEventLevelList::Instance();
    ASSERT_TRUE(list && list->IsShow());
    Screenshot("event_level_list");

    TapOn(list->CellButton(missing));
    ASSERT_NE(ShownButton("NormalRow"), nullptr) << "the level dialog is up";
    TapOn(ShownButton("NormalRow"));
    ASSERT_TRUE(StepUntil([&] { return home->CurrentState() == HomeController::State::PlayingGame; }));
    GameController* play = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        play = engine::FindFirstObjectByType<GameController>();
        return play && play->CurrentState() == GameController::State::InGame;
    }));
    ASSERT_EQ(play->PlayingLevelInfo()->GameMode(), GameMode::Event);
    // A separate wait from the state above: the solver works on the board's pieces, so it needs a
    // board that is there.
    ASSERT_TRUE(StepUntil([&] { return play->CurrentBoard() != nullptr; }));
    _frames.Step(30);
    // The shared player's drags finish an event board as they do a main one.
    ASSERT_TRUE(e2etest::Solve(_frames, *_input, play));
    // The board may already have been dropped after the clear, which is accepted; if it is still
    // there, every piece must be home.
    ASSERT_TRUE(play->CurrentBoard() == nullptr || play->CurrentBoard()->IsAllMatch());
    const bool resultShown = StepUntil([] { return UIResult::Instance()->IsShow(); });
    ASSERT_TRUE(resultShown);
    auto* dialog = UIEventAchievementDialog::Instance();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(StepUntil([&] { return dialog->IsShow(); })) << "the clear completed the event at Normal";
    EXPECT_TRUE(UIResult::Instance()->IsShow()) << "over the result screen";
    // All the seeded clears and the one just played are at Normal, so the Expert title and the
    // Hard frame must stay off.
    EXPECT_TRUE(dialog->IsTitleShown(Difficulty::Normal));
    EXPECT_FALSE(dialog->IsTitleShown(Difficulty::Expert));
    EXPECT_TRUE(dialog->Achievement()->IsFrameShown(Difficulty::Normal));
    EXPECT_FALSE(dialog->Achievement()->IsFrameShown(Difficulty::Hard));
    _frames.Step(20);
    Screenshot("event_achievement_dialog");
    // The path starts at the dialog itself, so a CloseButton in another dialog cannot be picked up
    // by mistake.
    auto* ok = dialog->GetTransform()->Find("Card/CloseButton");
    ASSERT_NE(ok, nullptr);
    TapOn(ok->GetGameObject()->GetComponent<UIMyButton>());
    ASSERT_TRUE(StepUntil([&] { return !dialog->IsShow(); }));
    // events is a reference to the saver's own instance, so this reads what the game recorded
    // during play, not a copy from the seeding.
    EXPECT_TRUE(events.Data().IsCompletedNormal(EventKey::Halloween));

    // Back home: the achievements page shows the row with its Normal frame.
    TapOn(ShownButton("Next"));
    // The level was started from an event, so Next leads back to the event's list and not to Top.
    ASSERT_TRUE(StepUntil([&] { return home->CurrentState() == HomeController::State::Event && list->IsShow(); }));
    home->ChangeStateToAchievement();
    _frames.Step(3);
    auto* page = UIAchievement::Instance();
    ASSERT_TRUE(page && page->IsShow());
    const auto rows = page->VisibleRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->EventKey(), EventKey::Halloween);
    EXPECT_TRUE(rows.front()->IsFrameShown(Difficulty::Normal));
    _frames.Step(5);
    Screenshot("achievements");

    // The anniversary page, in its window.
    SetUtc(DateTime(2024, 11, 28, 18, 50, 0, DateTimeKind::Utc));
    AnniversaryUtils::SetRemoteSwitch([] { return true; });
    home->ChangeStateToAnniversary();
    _frames.Step(5);
    auto* anniversary = UIAnniversary::Instance();
    ASSERT_TRUE(anniversary && anniversary->IsShow());
    EXPECT_EQ(anniversary->RemainTimeText(), "2d 4h") << "to local midnight in Berlin, 23:00 UTC";
    Screenshot("anniversary");
    // The test's own state changes cut the pages' waits short; anything else is a failure.
    for (const auto& message : UnobservedMessages())
        if (message.find("OperationCanceledException") == std::string::npos) ADD_FAILURE() << message;
}
