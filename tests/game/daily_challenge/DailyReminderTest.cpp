// The daily reminder: due when the 23 hours are over, by instant, one at a time, apart from the
// start-up reminders, and none once no daily level is left.
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/clients/notifications/FakeLocalNotificationClient.h"
#include "engine/clients/notifications/LocalNotificationPlatform.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "game/features/daily_challenge/DailyChallenge.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/services/notifications/LocalNotificationManager.h"
#include "game/services/notifications/LocalNotification_Android.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using Game::DailyChallenge;
using Game::LocalNotificationManager;

// Puts a fake client beneath the Android notification class, so the tests go through the real
// manager and read from Sent what would have been scheduled. The daylight saving test swaps in a
// platform that keeps its schedule in a file.
class DailyReminderTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The time zone belongs to the whole process and one test changes it, so the old value is
        // kept for TearDown. Left empty, the optional means TZ was not set at all, which differs
        // from set to an empty string.
        if (const char* tz = std::getenv("TZ")) _savedTz = tz;
        // The reminder's texts come from the shipped localisation table.
        engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
        // The process id keeps test processes that run side by side out of each other's folder.
        // Removing the folder first clears what an earlier process with the same id may have left.
        _folder = std::filesystem::temp_directory_path() / ("puzzle-daily-reminder-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        // Two whole pages and one leftover day, which the test for the end of the list relies on.
        SetDailyRows(31);
        Player().Level = 15;
        SetNow(Noon);
        _platform = std::make_shared<engine::FakeLocalNotificationClient>();
        LocalNotificationManager::SetNotification(std::make_shared<Game::LocalNotification_Android>(_platform));
    }
    void TearDown() override {
        if (_savedTz)
            setenv("TZ", _savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        // Changing the variable alone is not enough: the C library takes up the restored zone with
        // this call.
        tzset();
        DateTime::ResetClock();
        EngineTest::TearDown();
        // With an error code the removal does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(_folder, ec);
    }
    static void SetDailyRows(int rows) {
        std::string text;
        for (int row = 1; row <= rows; ++row) text += "Daily" + std::to_string(row) + "\n";
        engine::Resources::Add("DailyChallenge_0", std::make_shared<engine::TextAsset>("DailyChallenge_0", text));
    }
    // Copies the ticks into the clock, which then stays at that instant until it is set again;
    // tests move time by hand.
    static void SetNow(DateTime utc) {
        std::int64_t ticks = utc.Ticks();
        DateTime::SetClockForTests([ticks] { return ticks; });
    }
    static Game::SaveData::PlayerData& Player() { return Game::SaveData::PlayerDataSaver::Instance().Data(); }

    static inline const DateTime Noon{2026, 3, 10, 12, 0, 0, engine::DateTimeKind::Utc};
    std::shared_ptr<engine::FakeLocalNotificationClient> _platform;
    std::optional<std::string> _savedTz;
    std::filesystem::path _folder;
};

TEST_F(DailyReminderTest, TheSecondsLeftAreWholeSecondsThatFitAnInt) {
    struct Case {
        const char* name;
        TimeSpan remain;
        int seconds;
    };
    // Fractions are cut off, not rounded: 10.7 s gives 10. Negative spans give 0. The last case is
    // 36,500 days, or 3,153,600,000 s, more than a 32-bit int holds, so it has to stop at the
    // largest int and not wrap to a negative delay.
    const Case cases[] = {
        {"10.7 s", TimeSpan::FromMilliseconds(10'700), 10},
        {"just under a second", TimeSpan::FromTicks(TimeSpan::TicksPerSecond - 1), 0},
        {"nothing left", TimeSpan::Zero(), 0},
        {"overdue", TimeSpan(-5, 0, 0), 0},
        {"23 h", TimeSpan(23, 0, 0), 23 * 3600},
        {"a clock years back", TimeSpan(36'500, 0, 0, 0), std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DailyChallenge::NotificationSeconds(c.remain), c.seconds);
    }
}

TEST_F(DailyReminderTest, OneReminderDueWhenTheWaitEndsReplacingTheLastAndSparingTheStartUpOnes) {
    // The start-up's seven reminders are already scheduled.
    for (int day = 1; day <= 7; ++day) LocalNotificationManager::Set("start", "up", day * 86'400);
    // The count is a precondition for the 8 below, so the test stops here if the start-up
    // reminders did not all arrive.
    ASSERT_EQ(_platform->Sent.size(), 7u);

    Player().DailyChallengeLevel = 2;
    // Leaves 82,789.7 s, a different due time from the second registration's, so the check on the
    // fire time can tell which of the two reminders was kept.
    Player().DailyChallengeLastClearAt = Noon - TimeSpan::FromMilliseconds(10'300);  // 22:59:49.7 to go
    DailyChallenge::RegisterNotification();
    Player().DailyChallengeLevel = 3;
    Player().DailyChallengeLastClearAt = Noon;
    DailyChallenge::RegisterNotification();
    ASSERT_EQ(_platform->Sent.size(), 8u) << "the daily reminder replaces its own, never the start-up ones";
    const auto& daily = _platform->Sent.back().first;
    // The tag is what sets the daily reminder apart: the start-up ones carry an empty tag, and
    // replacing goes by this difference.
    EXPECT_EQ(daily.Tag, DailyChallenge::NotificationKind);
    EXPECT_EQ(daily.Title, "Daily Challenge");
    EXPECT_EQ(daily.Text, "A new daily challenge is ready!");
    // The second clear was at noon, so the reminder is due at 11:00 the next day. The first one
    // would have been due about ten seconds earlier.
    EXPECT_EQ(daily.FireTimeUtc, Noon + TimeSpan(23, 0, 0));
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(_platform->Sent[i].first.Tag, "");

    // Opening the calendar clears the daily reminder's badge only, and cancels nothing.
    DailyChallenge::ClearNotificationBadge();
    EXPECT_EQ(_platform->DisplayedClearedTags, std::vector<std::string>{DailyChallenge::NotificationKind});
    EXPECT_EQ(_platform->CancelDisplayedCalls, 0);
    EXPECT_EQ(_platform->Sent.size(), 8u);
}

TEST_F(DailyReminderTest, NoReminderWhilePlayableNowOrWhenNoDailyLevelIsLeft) {
    Player().DailyChallengeLevel = 5;
    // Exactly 23 hours ago, the edge where the wait has just reached zero: the day is open, so
    // there is nothing to announce.
    Player().DailyChallengeLastClearAt = Noon - TimeSpan(23, 0, 0);
    DailyChallenge::RegisterNotification();
    EXPECT_TRUE(_platform->Sent.empty()) << "playable now";

    // Puts one reminder in place, so that the empty list further down proves a removal and not
    // merely that nothing was added.
    Player().DailyChallengeLastClearAt = Noon;
    DailyChallenge::RegisterNotification();
    ASSERT_EQ(_platform->Sent.size(), 1u);

    // Day 30 cleared: day 31 is a leftover that no page offers, so the reminder is taken back.
    Player().DailyChallengeLevel = 31;
    DailyChallenge::RegisterNotification();
    EXPECT_TRUE(_platform->Sent.empty());
    // One past the end of the list, the state once the leftover row is counted as cleared too;
    // registering again must still add nothing.
    Player().DailyChallengeLevel = 32;
    DailyChallenge::RegisterNotification();
    EXPECT_TRUE(_platform->Sent.empty());
}

// Cleared at 21:30 in Berlin the evening before the clocks go back: the reminder fires 23 real
// hours later, which the wall clock reads as 19:30 the next day.
TEST_F(DailyReminderTest, TheReminderIsScheduledByInstantAcrossADaylightSavingChange) {
    // The zone must be in force before the local time below is built, as its conversion to UTC
    // depends on it.
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    const DateTime cleared = DateTime(2024, 10, 26, 21, 30, 0, engine::DateTimeKind::Local).ToUniversalTime();
    // Berlin is still two hours ahead of UTC that evening, so 21:30 becomes 19:30. If the zone did
    // not take effect, the test stops here and not at a puzzling fire time later.
    ASSERT_EQ(cleared, DateTime(2024, 10, 26, 19, 30, 0, engine::DateTimeKind::Utc));
    SetNow(cleared);
    Player().DailyChallengeLevel = 2;
    Player().DailyChallengeLastClearAt = cleared;

    // This platform writes to a file in the test's own folder and replaces the fake from SetUp, so
    // the stored UTC and local times can be read back.
    const std::string path = (_folder / "notifications.json").string();
    auto platform = std::make_shared<engine::LocalNotificationPlatform>(path);
    LocalNotificationManager::SetNotification(std::make_shared<Game::LocalNotification_Android>(platform));
    DailyChallenge::RegisterNotification();
    auto schedule = platform->Schedule();
    ASSERT_EQ(schedule["scheduled"].size(), 1u);
    // 19:30 UTC plus 23 hours is 18:30 UTC. By then Berlin is one hour ahead, which gives 19:30
    // local. Adding 23 hours to the wall clock would give 20:30, an hour too late.
    EXPECT_EQ(schedule["scheduled"][0]["fireTimeUtc"], "2024-10-27T18:30:00");
    EXPECT_EQ(schedule["scheduled"][0]["fireTimeLocal"], "2024-10-27T19:30:00");
    EXPECT_EQ(schedule["scheduled"][0]["tag"], DailyChallenge::NotificationKind);
    // A start-up reminder beside it survives the daily one being scheduled again.
    LocalNotificationManager::Set("start", "up", 86'400);
    DailyChallenge::RegisterNotification();
    schedule = platform->Schedule();
    ASSERT_EQ(schedule["scheduled"].size(), 2u);
    // The start-up entry now comes first, because scheduling the daily reminder again takes the
    // old entry out and puts the new one at the end.
    EXPECT_EQ(schedule["scheduled"][0]["tag"], "");
    EXPECT_EQ(schedule["scheduled"][1]["tag"], DailyChallenge::NotificationKind);

    // Due at the instant, not at the wall-clock reading of "21:30 + 23 h".
    SetNow(DateTime(2024, 10, 27, 18, 29, 59, engine::DateTimeKind::Utc));
    EXPECT_EQ(platform->Schedule()["scheduled"].size(), 2u);
    SetNow(DateTime(2024, 10, 27, 18, 30, 0, engine::DateTimeKind::Utc));
    EXPECT_EQ(platform->Schedule()["scheduled"].size(), 1u);
    EXPECT_EQ(platform->Schedule()["shown"].size(), 1u);
}

}  // namespace
