// The start scene: its progress lines and install data, the login days on a pinned clock, the
// reminders behind the remote switch, a failing step that shows an error line and a retry, and the
// damaged, read-only or missing save data and content it starts on regardless.
#include <cstdlib>
#include <fstream>

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "game/foundation/save_data/SaverBase.h"
#include "game/services/hub/RemoteSettings.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/home/Loading.h"
#include "game/shell/home/Startup.h"
#include "tests/game/home/HomeFixture.h"
#include "tests/support/StoreDamage.h"

using namespace Game;
using StartupFlow = Game::Startup::Startup;
using engine::DateTime;
using engine::Preferences;
using hometest::HomeTest;

namespace {

// Runs the start scene with its outside work replaced by hooks that record or count, so a test can
// read what the start asked for. The log, the preferences and these fields carry over from one
// Launch to the next within a test.
class StartupTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        setenv("TZ", "UTC", 1);
        SetUtc(DateTime(2024, 3, 1, 10, 0, 0));
        StartupFlow::Hooks hooks;
        // Fires the provider's start actions in the order in which the first-run test expects
        // their lines, from aps to firebase. An action that is not set is skipped, and the
        // two-frame delay makes the start wait on an unfinished task.
        hooks.InitializeServices = [this](std::string, std::string, engine::CancellationToken) {
            auto& hub = SDKProvider::Instance();
            for (auto* action :
                 {&hub.OnStartAmazonInitializing, &hub.OnStartMaxInitializing, &hub.OnStartAdjustInitializing,
                  &hub.OnStartFacebookInitializing, &hub.OnStartGDPRInitializing, &hub.OnStartFirebaseInitializing})
                if (*action) (*action)();
            return engine::DelayFrame(2);
        };
        hooks.ScheduleNotification = [this](const std::string& title, const std::string&, int seconds) {
            _reminders.emplace_back(title, seconds);
        };
        hooks.ClearNotificationBadges = [this] { ++_badgeClears; };
        // FailPicture is read at each call, so a test can turn it off between a failed run and the
        // retry. The lambda is no coroutine: the exception leaves the call itself, before any task
        // exists.
        hooks.PreparePictureLoader = [this]() -> engine::Task<void> {
            if (FailPicture) throw engine::IOException("no pictures today");
            return engine::CompletedTask();
        };
        // Counts the request and loads nothing, so the start scene stays up and its texts can be
        // read after the run.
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
        // Drops the scenes of an earlier run. _loading is looked up anew below, since the old
        // pointer belongs to a scene that is gone, and six frames leave room for the two-frame
        // service hook and the steps around it.
        engine::SceneManager::Reset();
        Game::GameScenes::Register();
        engine::SceneManager::LoadScene(Game::GameScenes::StartSceneName);
        _loading = engine::FindFirstObjectByType<Game::Startup::Loading>();
        _frames.Step(6);
    }
    // Takes the Info lines that begin with the prefix and cuts off its nine characters: "Startup:
    // Start..." becomes "Start...". The log gathers across runs, so clear it before a second
    // Launch to see that run alone.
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
    const std::vector<std::string> expected{"Start...",
                                            "Save install data...",
                                            "Fix screen orientation...",
                                            "Initializing sdks...",
                                            "Initializing aps...",
                                            "Initializing max...",
                                            "Initializing adjust...",
                                            "Initializing facebook...",
                                            "Initializing GDPR...",
                                            "Initializing firebase...",
                                            "Initializing login...",
                                            "Initializing home puzzle...",
                                            "Loading scene..."};
    EXPECT_EQ(ProgressLines(), expected);
    EXPECT_EQ(_gameLoads, 1);
    EXPECT_FALSE(engine::Application::FramePacing()) << "unpaced until the home page's first frame";
    EXPECT_TRUE(Player().ConvertedLevelProgressToStar) << "old progress is turned into stars once";
    EXPECT_EQ(Preferences::GetString("install_version"), "1.2.3");
    // Year, month, day and hour of the pinned clock, 1 March 2024 at 10:00. A first run writes the
    // same stamp to the install time and to both login keys.
    EXPECT_EQ(Preferences::GetString("install_time"), "2024030110");
    EXPECT_EQ(Preferences::GetString("last_consecutive_login_time"), "2024030110");
    EXPECT_EQ(Preferences::GetString("last_total_login_time"), "2024030110");
    EXPECT_EQ(_loading->VersionText(), "Version 1.2.3 (installed 1.2.3, first run)");
    // The app version, then the installed version, then an "f" on the first run: "1.2.3" + "1.2.3"
    // + "f". The later run below gives "1.3.0" + "1.2.3" without it.
    EXPECT_EQ(engine::FindFirstObjectByType<StartupFlow>()->Version(), "1.2.31.2.3f");
    ASSERT_EQ(_reminders.size(), 7u);
    // One reminder a day: the first after 86,400 seconds, the seventh after 7 * 86,400 = 604,800.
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
    // Still the seven of the first run: _reminders is not emptied between the runs, so an eighth
    // would show.
    EXPECT_EQ(_reminders.size(), 7u);
    EXPECT_EQ(_badgeClears, 1);
}

TEST_F(StartupTest, WithoutTheRemoteSwitchNoReminderIsScheduledAndNoBadgeCleared) {
    RemoteSettings::SetRemoteValue(RemoteConfigKey::notification, "0");
    // The first launch is the one that would schedule reminders and the second the one that would
    // clear badges, so the test needs both.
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
    EXPECT_TRUE(engine::Application::FramePacing()) << "the error screen waits for the player, paced";
    EXPECT_NE(_loading->ErrorText().find("Initializing home puzzle..."), std::string::npos) << _loading->ErrorText();
    EXPECT_NE(_loading->ErrorText().find("no pictures today"), std::string::npos);
    EXPECT_EQ(UnobservedMessages().size(), 1u) << "still reported as a forgotten failure";
    _unobserved.clear();
    // Has to come before the tap, or the retry would meet the same exception. The load count then
    // goes from 0 to 1 in the same start scene, without a second Launch.
    FailPicture = false;
    auto* retry = _loading->RetryButton();
    TapOn(retry);
    _frames.Step(6);
    EXPECT_EQ(_gameLoads, 1);
    EXPECT_FALSE(_loading->IsErrorShown());
}

// MinValue is a midnight, and the five o'clock before it would lie ahead of the first date there
// is. It counts as 1 January all the same, so 3 January at 06:00 is 2 login days later.
TEST_F(StartupTest, TheLoginDayStartsAtFiveInTheMorning) {
    EXPECT_EQ(StartupFlow::GetLastAm5Time(DateTime(2024, 3, 2, 4, 59, 0)), DateTime(2024, 3, 1, 5, 0, 0));
    EXPECT_EQ(StartupFlow::GetLastAm5Time(DateTime(2024, 3, 2, 5, 0, 0)), DateTime(2024, 3, 2, 5, 0, 0));
    EXPECT_EQ(StartupFlow::ParseDateStringToDateTime("2024030204"), DateTime(2024, 3, 2, 4, 0, 0));
    // The stamp needs its hour: ten digits parse, while eight give MinValue and a warning instead
    // of an exception.
    EXPECT_EQ(StartupFlow::ParseDateStringToDateTime("20240302"), DateTime::MinValue());
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "Invalid date format. dateString=20240302"));
    // The smallest date still gives a login day.
    EXPECT_EQ(StartupFlow::LoginDaysBetween(DateTime::MinValue(), DateTime(1, 1, 3, 6, 0, 0)), 2);
}

TEST_F(StartupTest, LoginDaysAreCountedOnCivilDatesAcrossAClockChange) {
    // Dividing the elapsed time by 24 hours would fail here: 30 March 05:30 to 31 March 05:10 is
    // 22 hours 40 minutes in this zone, yet the two login days are one date apart. The October
    // night has 25 hours and also counts as one.
    setenv("TZ", "Europe/Berlin", 1);
    // The night of 2024-03-31 has 23 hours: 05:00 to 05:00 is still one login day.
    EXPECT_EQ(StartupFlow::LoginDaysBetween(DateTime(2024, 3, 30, 5, 30, 0), DateTime(2024, 3, 31, 5, 10, 0)), 1);
    EXPECT_EQ(StartupFlow::LoginDaysBetween(DateTime(2024, 10, 26, 5, 0, 0), DateTime(2024, 10, 27, 5, 0, 0)), 1);
}

TEST_F(StartupTest, LoginDaysAreCountedFromInstallAndAMissedDayEndsTheConsecutiveCountForGood) {
    // The counts reported so far under one analytics event name.
    auto reported = [this](const std::string& name) {
        std::vector<int> counts;
        for (const auto& event : _events->Events())
            if (event.Kind == "custom" && event.Name == name)
                counts.push_back(std::stoi(event.Parameters.at(0).second));
        return counts;
    };
    struct Case {
        const char* Name;
        std::vector<std::pair<int, int>> Logins;  // (day of March, hour), after the install login
        std::vector<int> Consecutive, Total;
    };
    // In the second case 1 March 23:00 and 2 March 04:00 are still the install's login day. 2
    // March 09:00 makes the total 2, which is not reported, 3 March makes it 3, and 5, 6 and 7
    // March make it 4, 5 and 6. The consecutive count ends at 3, as 4 March has no login.
    const Case cases[] = {
        // Day 8 is past both milestone ranges.
        {"every day", {{2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 9}, {8, 9}}, {3, 4, 5, 6, 7}, {3, 4, 5, 6, 7}},
        // Same login day (04:00 belongs to the day before) counts nothing; day 4 is missed, so
        // the streak is never counted again, while the total goes on.
        {"a missed day", {{1, 23}, {2, 4}, {2, 9}, {3, 9}, {5, 9}, {6, 9}, {7, 9}}, {3}, {3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // These keys go before each case, or the second would start from the first one's dates and
        // total.
        for (const char* key : {"last_consecutive_login_time", "last_total_login_time", "total_login_count"})
            Preferences::DeleteKey(key);
        // The event log keeps growing over both cases, so the sizes taken here mark where this
        // case's own counts begin.
        const auto consecutiveBefore = reported("consecutive_login_count").size();
        const auto totalBefore = reported("total_login_count").size();
        SetUtc(DateTime(2024, 3, 1, 10, 0, 0));
        Preferences::SetString("install_time", "2024030110");
        StartupFlow::CheckLoginCount();  // the install day writes both keys
        for (const auto& [day, hour] : c.Logins) {
            SetUtc(DateTime(2024, 3, day, hour, 0, 0));
            StartupFlow::CheckLoginCount();
        }
        const auto consecutive = reported("consecutive_login_count");
        const auto total = reported("total_login_count");
        EXPECT_EQ(std::vector<int>(consecutive.begin() + consecutiveBefore, consecutive.end()), c.Consecutive);
        EXPECT_EQ(std::vector<int>(total.begin() + totalBefore, total.end()), c.Total);
    }
    EXPECT_FALSE(Preferences::HasKey("consecutive_login_count")) << "the streak keeps no count of its own";
    // No install time: nothing is counted at all.
    Preferences::DeleteKey("install_time");
    // Both reads use the same default, so the comparison holds whether or not the key exists. 10
    // March is a new login day, on which the total would move if the install time were still
    // there.
    const int total = Preferences::GetInt(StartupFlow::TotalLoginCountKey, 1);
    SetUtc(DateTime(2024, 3, 10, 9, 0, 0));
    StartupFlow::CheckLoginCount();
    EXPECT_EQ(Preferences::GetInt(StartupFlow::TotalLoginCountKey, 1), total);
}

namespace {

// One start of the game on a save store as it may be found on a device.
struct StoreCase {
    const char* Name;
    std::optional<enginetest::StoreDamage> Damage;
    bool Saved = true;     // a player at level 7 was saved before
    bool Writable = true;  // the data folder can be written
};

void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.Name; }

std::string FileBytes(const std::string& path) {
    if (!std::filesystem::is_regular_file(path)) return "";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<StoreCase> StoreCases() {
    std::vector<StoreCase> cases;
    // The damage cases keep the defaults, a saved player and a writable folder. Each case in the
    // list has either damage or a read-only folder, and the test relies on that, as it expects a
    // notice every time.
    for (const auto& [name, damage] : enginetest::StoreDamageCases()) cases.push_back({name, damage});
    cases.push_back({"read-only folder with saves", std::nullopt, true, false});
    cases.push_back({"read-only folder, new install", std::nullopt, false, false});
    return cases;
}

class StartupStoreTest : public StartupTest, public ::testing::WithParamInterface<StoreCase> {
protected:
    std::string Persistent() const { return engine::Application::PersistentDataPath(); }
    std::vector<std::string> SetAside() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Persistent()))
            if (entry.path().filename().string().rfind("SaveData.db.corrupt.", 0) == 0 &&
                entry.path().filename().string().find('-') == std::string::npos)
                names.push_back(entry.path().filename().string());
        return names;
    }
};

}  // namespace

TEST_P(StartupStoreTest, StartUpReachesHomeAfterOneNoticeAboutTheStore) {
    const StoreCase& c = GetParam();
    const std::string path = Persistent() + "/SaveData.db";
    ASSERT_FALSE(std::filesystem::exists(path)) << "nothing opened the store before the start";
    // The store object lives in this block only, so it is gone before the file is damaged or its
    // bytes are read. The saved install version makes the launch below a later run, not a first
    // one.
    if (c.Saved) {
        engine::SaveStore store(Persistent());
        SaveData::PlayerData player;
        player.Level = 7;
        store.Save(SaveData::PlayerDataSaver::Key(), player);
        store.SaveJson("Filler", nlohmann::json(std::string(64 * 1024, 'f')));
        store.SavePreferenceString("install_version", "1.0.0");
        store.SavePreferenceString("install_time", "2024022810");
    }
    if (c.Damage) enginetest::DamageStore(path, *c.Damage);
    // Replaces the check and leaves the real folder's permissions alone, so the case does not
    // depend on the rights of the user who runs the tests.
    if (!c.Writable) engine::SaveStore::SetFolderWritableCheckForTests([](const std::string&) { return false; });
    const std::string before = FileBytes(path);

    Launch();
    ASSERT_FALSE(_loading->IsErrorShown()) << _loading->ErrorText();
    ASSERT_TRUE(_loading->IsNoticeShown());
    const std::string notice = _loading->NoticeText();
    // Comparing two booleans tests both directions: the words must be there with damage and absent
    // without it. The next check does the same for the read-only folder.
    EXPECT_EQ(notice.find("could not be read") != std::string::npos, c.Damage.has_value()) << notice;
    EXPECT_EQ(notice.find("will not be kept") != std::string::npos, !c.Writable) << notice;
    EXPECT_EQ(_gameLoads, 0) << "the game waits for the player to read it";
    TapOn(_loading->NoticeButton());
    _frames.Step(2);
    EXPECT_FALSE(_loading->IsNoticeShown());
    EXPECT_EQ(_gameLoads, 1);
    EXPECT_TRUE(UnobservedMessages().empty());

    LoadGameScene();
    EXPECT_TRUE(State() == HomeController::State::Top || State() == HomeController::State::PlayingGame);
    // A read-only folder can still be read, so the saved level 7 is found there. Damage or a new
    // install starts the player at level 1.
    const bool progressKept = c.Saved && !c.Damage;
    EXPECT_EQ(Player().Level, progressKept ? 7 : 1);
    EXPECT_EQ(SaveData::SaveHealth::IsProgressKept(), c.Writable);
    EXPECT_EQ(SaveData::SaveHealth::WasSavedProgressUnreadable(), c.Damage.has_value());
    if (c.Damage) {
        EXPECT_EQ(SetAside().size(), 1u) << "the damaged file is kept beside the new store";
        EXPECT_TRUE(std::filesystem::is_regular_file(path));
    } else {
        EXPECT_TRUE(SetAside().empty());
    }
    if (c.Saved && !c.Writable) {
        // Each save warns once and is reported; the file is never touched.
        _log->Clear();
        SaveData::PlayerDataSaver::Instance().Save();
        EXPECT_EQ(_log->Lines(engine::LogLevel::Warning), std::vector<std::string>{"Save failed.IOException"});
        EXPECT_TRUE(SaveData::SaveHealth::HasUnsavedRecord());
        EXPECT_EQ(FileBytes(path), before);
    }

    // Said once: the next start in this session goes straight on.
    Launch();
    // Launch resets the scenes but not the knowledge that the notice was given, so the game load
    // follows without a tap and the count goes from 1 to 2.
    EXPECT_FALSE(_loading->IsNoticeShown());
    EXPECT_EQ(_gameLoads, 2);
}

// GoogleTest wants parameter names made of letters, digits and underscores, each different from
// the others. Other characters are dropped here: "read-only folder, new install" becomes
// "readonlyfoldernewinstall".
INSTANTIATE_TEST_SUITE_P(Stores, StartupStoreTest, ::testing::ValuesIn(StoreCases()), [](const auto& caseInfo) {
    std::string name;
    for (char ch : std::string(caseInfo.param.Name))
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    return name;
});

TEST_F(StartupTest, AMissingMainLevelListSkipsTheStarConversionAndThePuzzleShowsItsLoadError) {
    // The shipped content without its main level list.
    const auto content = _folder / "content";
    std::filesystem::create_directories(content);
    for (const auto& entry : std::filesystem::directory_iterator(PUZZLE_CONTENT_DIR))
        if (entry.path().filename() != "Levels_0.txt")
            std::filesystem::create_symlink(entry.path(), content / entry.path().filename());
    engine::Application::SetContentPath(content.string());

    Launch();
    EXPECT_FALSE(_loading->IsErrorShown()) << _loading->ErrorText();
    EXPECT_EQ(_gameLoads, 1);
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Error, "Pattern not found. Levels_0"));
    EXPECT_FALSE(Player().ConvertedLevelProgressToStar) << "tried again on a start that can read the list";

    // The new player's first puzzle, on the real play controller: the load error, then home.
    Game::GameScenes::Register();
    // Loaded directly and not through the hook, which only counts, nor through the fixture's
    // LoadGameScene, so _home is looked up by hand below.
    engine::SceneManager::LoadScene(Game::GameScenes::GameSceneName);
    _home = engine::FindFirstObjectByType<Game::HomeController>();
    ASSERT_NE(_home, nullptr);
    auto* dialog = UIMessageDialog::Instance();
    ASSERT_TRUE(StepUntil([&] { return dialog && dialog->IsShow(); })) << "no load error";
    // No button has answered the dialog yet. It is then closed by code, and that alone must be
    // enough for the puzzle to end at the level list.
    EXPECT_EQ(dialog->Result(), UIMessageDialog::ResultType::None);
    dialog->Close();
    dialog->Hide();
    ASSERT_TRUE(StepUntil([&] { return State() != HomeController::State::PlayingGame; }));
    EXPECT_EQ(State(), HomeController::State::LevelList);
    EXPECT_TRUE(UnobservedMessages().empty()) << ::testing::PrintToString(UnobservedMessages());
}
