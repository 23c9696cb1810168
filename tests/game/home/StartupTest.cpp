// The start scene: its progress lines and install data, the login days on a pinned clock, the
// reminders behind the remote switch, and a failing step that shows an error line and a retry.
#include <cstdlib>

#include "engine/storage/Preferences.h"
#include "game/scenes/Loading.h"
#include "game/scenes/Startup.h"
#include "game/services/RemoteSettings.h"
#include "game/shell/UIMyButton.h"
#include "tests/game/home/HomeFixture.h"

using namespace Game;
using StartupFlow = Game::Startup::Startup;
using engine::DateTime;
using engine::Preferences;
using hometest::HomeTest;

namespace {

class StartupTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        setenv("TZ", "UTC", 1);
        SetUtc(DateTime(2024, 3, 1, 10, 0, 0));
        StartupFlow::Hooks hooks;
        hooks.InitializeServices = [this](std::string, std::string, engine::CancellationToken) {
            auto& hub = SDKProvider::Instance();
            for (auto* action : {&hub.OnStartAmazonInitializing, &hub.OnStartMaxInitializing,
                                 &hub.OnStartAdjustInitializing, &hub.OnStartFacebookInitializing,
                                 &hub.OnStartGDPRInitializing, &hub.OnStartFirebaseInitializing})
                if (*action) (*action)();
            return engine::DelayFrame(2);
        };
        hooks.ScheduleNotification = [this](const std::string& title, const std::string&, int seconds) {
            _reminders.emplace_back(title, seconds);
        };
        hooks.ClearNotificationBadges = [this] { ++_badgeClears; };
        hooks.PreparePictureLoader = [this]() -> engine::Task<void> {
            if (FailPicture) throw engine::IOException("no pictures today");
            return engine::CompletedTask();
        };
        hooks.LoadGameScene = [this] {
            ++_gameLoads;
            return engine::CompletedTask();
        };
        StartupFlow::SetHooks(hooks);
    }
    void TearDown() override {
        DateTime::ResetClock();
        unsetenv("TZ");
        HomeTest::TearDown();
    }
    void SetUtc(DateTime utc) {
        _nowTicks = utc.Ticks();
        DateTime::SetClockForTests([this] { return _nowTicks; });
    }
    // One run of the start scene to its end.
    void Launch() {
        engine::SceneManager::Reset();
        Game::GameScenes::Register();
        engine::SceneManager::LoadScene(Game::GameScenes::StartSceneName);
        _loading = engine::FindFirstObjectByType<Game::Startup::Loading>();
        _frames.Step(6);
    }
    std::vector<std::string> ProgressLines() const {
        std::vector<std::string> lines;
        for (const auto& line : _log->Lines(engine::LogLevel::Info))
            if (line.rfind("Startup: ", 0) == 0) lines.push_back(line.substr(9));
        return lines;
    }

    std::int64_t _nowTicks = 0;
    std::vector<std::pair<std::string, int>> _reminders;
    int _badgeClears = 0;
    int _gameLoads = 0;
    bool FailPicture = false;
    Game::Startup::Loading* _loading = nullptr;
};

}  // namespace

TEST_F(StartupTest, TheFirstRunShowsEveryLineStoresInstallDataAndSchedulesSevenReminders) {
    RemoteSettings::SetRemoteValue(RemoteConfigKey::notification, "1");
    Launch();
    const std::vector<std::string> expected{
        "Start...", "Save install data...", "Fix screen orientation...", "Initializing sdks...",
        "Initializing aps...", "Initializing max...", "Initializing adjust...", "Initializing facebook...",
        "Initializing GDPR...", "Initializing firebase...", "Initializing login...", "Initializing home puzzle...",
        "Loading scene..."};
    EXPECT_EQ(ProgressLines(), expected);
    EXPECT_EQ(_gameLoads, 1);
    EXPECT_TRUE(Player().ConvertedLevelProgressToStar) << "old progress is turned into stars once";
    EXPECT_EQ(Preferences::GetString("install_version"), "1.2.3");
    EXPECT_EQ(Preferences::GetString("install_time"), "2024030110");
    EXPECT_EQ(Preferences::GetString("last_consecutive_login_time"), "2024030110");
    EXPECT_EQ(Preferences::GetString("last_total_login_time"), "2024030110");
    EXPECT_EQ(_loading->VersionText(), "Version 1.2.3 (installed 1.2.3, first run)");
    EXPECT_EQ(engine::FindFirstObjectByType<StartupFlow>()->Version(), "1.2.31.2.3f");
    ASSERT_EQ(_reminders.size(), 7u);
    EXPECT_EQ(_reminders[0].second, 86'400);
    EXPECT_EQ(_reminders[6].second, 7 * 86'400);
    EXPECT_FALSE(_reminders[0].first.empty());

    // A later run of another version keeps the install data and clears badges instead.
    _log->Clear();
    engine::Application::SetVersion("1.3.0");
    Launch();
    EXPECT_EQ(ProgressLines()[1], "Fix screen orientation...");
    EXPECT_EQ(Preferences::GetString("install_version"), "1.2.3");
    EXPECT_EQ(_loading->VersionText(), "Version 1.3.0 (installed 1.2.3)");
    EXPECT_EQ(engine::FindFirstObjectByType<StartupFlow>()->Version(), "1.3.01.2.3");
    EXPECT_EQ(_reminders.size(), 7u);
    EXPECT_EQ(_badgeClears, 1);
}

TEST_F(StartupTest, WithoutTheRemoteSwitchNoReminderIsScheduledAndNoBadgeCleared) {
    RemoteSettings::SetRemoteValue(RemoteConfigKey::notification, "0");
    Launch();
    Launch();
    EXPECT_TRUE(_reminders.empty());
    EXPECT_EQ(_badgeClears, 0);
}

TEST_F(StartupTest, AFailingStepShowsAnErrorLineAndRetryGoesOn) {
    FailPicture = true;
    Launch();
    EXPECT_EQ(_gameLoads, 0);
    ASSERT_TRUE(_loading->IsErrorShown());
    EXPECT_NE(_loading->ErrorText().find("Initializing home puzzle..."), std::string::npos) << _loading->ErrorText();
    EXPECT_NE(_loading->ErrorText().find("no pictures today"), std::string::npos);
    EXPECT_EQ(UnobservedMessages().size(), 1u) << "still reported as a forgotten failure";
    _unobserved.clear();
    FailPicture = false;
    auto* retry = _loading->RetryButton();
    TapOn(retry);
    _frames.Step(6);
    EXPECT_EQ(_gameLoads, 1);
    EXPECT_FALSE(_loading->IsErrorShown());
}

TEST_F(StartupTest, TheLoginDayStartsAtFiveInTheMorning) {
    EXPECT_EQ(StartupFlow::GetLastAm5Time(DateTime(2024, 3, 2, 4, 59, 0)), DateTime(2024, 3, 1, 5, 0, 0));
    EXPECT_EQ(StartupFlow::GetLastAm5Time(DateTime(2024, 3, 2, 5, 0, 0)), DateTime(2024, 3, 2, 5, 0, 0));
    EXPECT_EQ(StartupFlow::ParseDateStringToDateTime("2024030204"), DateTime(2024, 3, 2, 4, 0, 0));
    EXPECT_EQ(StartupFlow::ParseDateStringToDateTime("20240302"), DateTime::MinValue());
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "Invalid date format. dateString=20240302"));
    // The smallest date still gives a login day.
    EXPECT_EQ(StartupFlow::LoginDaysBetween(DateTime::MinValue(), DateTime(1, 1, 3, 6, 0, 0)), 2);
}

TEST_F(StartupTest, LoginDaysAreCountedOnCivilDatesAcrossAClockChange) {
    setenv("TZ", "Europe/Berlin", 1);
    // The night of 2024-03-31 has 23 hours: 05:00 to 05:00 is still one login day.
    EXPECT_EQ(StartupFlow::LoginDaysBetween(DateTime(2024, 3, 30, 5, 30, 0), DateTime(2024, 3, 31, 5, 10, 0)), 1);
    EXPECT_EQ(StartupFlow::LoginDaysBetween(DateTime(2024, 10, 26, 5, 0, 0), DateTime(2024, 10, 27, 5, 0, 0)), 1);
}

TEST_F(StartupTest, DailyLoginsAreCountedAndAMissedDayStartsTheStreakAgain) {
    Preferences::SetString("install_time", "2024030110");
    StartupFlow::CheckLoginCount();  // day 1 writes both keys
    struct Day {
        int DayOfMonth, Hour;
        int Streak, Total;
    };
    const Day days[] = {
        {1, 23, 0, 1},  // same login day: nothing counted
        {2, 4, 0, 1},   // 04:00 still belongs to day 1
        {2, 9, 2, 2},  {3, 9, 3, 3}, {5, 9, 1, 4},  // day 4 missed: the streak starts again
        {6, 9, 2, 5},  {7, 9, 3, 6}, {8, 9, 4, 7}, {9, 9, 5, 8},
    };
    for (const auto& day : days) {
        SCOPED_TRACE(day.DayOfMonth * 100 + day.Hour);
        SetUtc(DateTime(2024, 3, day.DayOfMonth, day.Hour, 0, 0));
        StartupFlow::CheckLoginCount();
        EXPECT_EQ(Preferences::GetInt(StartupFlow::ConsecutiveLoginCountKey), day.Streak);
        EXPECT_EQ(Preferences::GetInt(StartupFlow::TotalLoginCountKey, 1), day.Total);
    }
    // No install time: nothing is counted at all.
    Preferences::DeleteKey("install_time");
    SetUtc(DateTime(2024, 3, 10, 9, 0, 0));
    StartupFlow::CheckLoginCount();
    EXPECT_EQ(Preferences::GetInt(StartupFlow::TotalLoginCountKey, 1), 8);
}
