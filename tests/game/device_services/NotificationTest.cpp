/*
 * Drives local notifications in two ways: through the static facade onto a platform that keeps its
 * schedule in a JSON file, and through the Android class directly onto a fake that records calls.
 * The clock is fixed, so fire times can be compared as exact text, and moving it forward imitates
 * a later run. Permission comes before everything else: without it nothing is registered, sent or
 * cancelled. Permission requests are tasks that look for an answer frame by frame, so these tests
 * step frames to let them end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/async/CancellationToken.h"
#include "engine/base/DateTime.h"
#include "engine/clients/notifications/FakeLocalNotificationClient.h"
#include "engine/clients/notifications/LocalNotificationPlatform.h"
#include "engine/core/Time.h"
#include "game/services/notifications/LocalNotificationManager.h"
#include "game/services/notifications/LocalNotification_Android.h"
#include "tests/support/game/DeviceServicesFixture.h"

using namespace engine;
using Game::LocalNotification_Android;
using Game::LocalNotificationManager;

namespace {

class NotificationTest : public deviceservicestest::DeviceServicesTest {
public:
    void SetUp() override {
        DeviceServicesTest::SetUp();
        // 21:30 local time, whatever the zone.
        const auto utc = DateTime(2025, 3, 10, 21, 30, 0, DateTimeKind::Local).ToUniversalTime().Ticks();
        // The tick count is captured by value because the local variable is gone when the clock is
        // read. Time stands still until a test sets another clock.
        DateTime::SetClockForTests([utc] { return utc; });
    }
    void TearDown() override {
        // The clock is global, so the real one has to be back before the next test.
        DateTime::ResetClock();
        DeviceServicesTest::TearDown();
    }
    std::string SchedulePath() const { return Folder() + "/notifications.json"; }
};

}  // namespace

// First run: seven reminders a day apart through the facade on the local schedule file. One
// channel registration, each fire time 21:30 local on the following days.
TEST_F(NotificationTest, SevenRemindersGoToTheScheduleFile) {
    // The delay is given in seconds, so day 2 is 172800.
    for (int day = 1; day <= 7; ++day)
        LocalNotificationManager::Set("NOTIFICATION_TITLE_" + std::to_string(day),
                                      "NOTIFICATION_MESSAGE_" + std::to_string(day), day * 24 * 60 * 60);
    // A new platform object is built for reading, so the values come from the file and not from
    // the facade's own instance.
    auto schedule = LocalNotificationPlatform(SchedulePath()).Schedule();
    ASSERT_EQ(schedule["scheduled"].size(), 7u);
    const std::string appId = schedule["channel"]["id"];
    EXPECT_EQ(schedule["channel"]["name"], "Picture Puzzle");
    EXPECT_EQ(schedule["channel"]["importance"], 4);
    EXPECT_EQ(schedule["channel"]["canShowBadge"], true);
    EXPECT_EQ(schedule["channel"]["enableLights"], false);
    EXPECT_EQ(schedule["channel"]["lockScreenVisibility"], 0);
    for (int day = 1; day <= 7; ++day) {
        const auto& entry = schedule["scheduled"][day - 1];
        EXPECT_EQ(entry["channel"], appId);
        EXPECT_EQ(entry["title"], "NOTIFICATION_TITLE_" + std::to_string(day));
        EXPECT_EQ(entry["text"], "NOTIFICATION_MESSAGE_" + std::to_string(day));
        EXPECT_EQ(entry["smallIcon"], "icon_notification_small");
        EXPECT_EQ(entry["largeIcon"], "icon_notification_large");
        // The days run from 11 to 17, so the date needs no leading zero.
        EXPECT_EQ(entry["fireTimeLocal"], "2025-03-" + std::to_string(10 + day) + "T21:30:00");
    }
    EXPECT_TRUE(_log->Contains(LogLevel::Info, "FireTime: 03/11/2025 21:30:00"));

    // A later run: the day has come for the first two; clearing badges empties what was shown.
    const auto later = DateTime(2025, 3, 12, 22, 0, 0, DateTimeKind::Local).ToUniversalTime().Ticks();
    DateTime::SetClockForTests([later] { return later; });
    LocalNotificationManager::ClearAllBadges();
    schedule = LocalNotificationPlatform(SchedulePath()).Schedule();
    // At 22:00 on the 12th the reminders of the 11th and 12th, both at 21:30, are past, which
    // leaves five of seven.
    EXPECT_EQ(schedule["scheduled"].size(), 5u);
    EXPECT_TRUE(schedule["shown"].empty());
    LocalNotificationManager::RemoveAll();
    EXPECT_TRUE(LocalNotificationPlatform(SchedulePath()).Schedule()["scheduled"].empty());
}

TEST_F(NotificationTest, ChannelIsRegisteredOnceAndOnlyAfterItWasAccepted) {
    auto platform = std::make_shared<FakeLocalNotificationClient>();
    LocalNotification_Android notification(platform);
    // The first registration is refused. That Set drops its notification and leaves the flag
    // unset, so the next Set tries the channel again.
    platform->ChannelFailuresLeft = 1;
    notification.Set("t", "m", 60);
    EXPECT_FALSE(notification.RegisteredNotificationChannel());
    EXPECT_TRUE(platform->Sent.empty());
    EXPECT_TRUE(_log->Contains(LogLevel::Warning, "Notification channel registration failed: channel refused"));
    for (int i = 0; i < 3; ++i) notification.Set("t", "m", 60);
    EXPECT_TRUE(notification.RegisteredNotificationChannel());
    // Three more notifications, yet one channel: once it is accepted, later calls skip the
    // registration.
    ASSERT_EQ(platform->Channels.size(), 1u);
    // The channel takes the application identifier as its id and the product name as its
    // description, and each notification is sent under that same id.
    EXPECT_EQ(platform->Channels[0].Id, "app.test.puzzle");
    EXPECT_EQ(platform->Channels[0].Description, "Test Puzzle");
    ASSERT_EQ(platform->Sent.size(), 3u);
    EXPECT_EQ(platform->Sent[0].second, "app.test.puzzle");
}

TEST_F(NotificationTest, WithoutPermissionNothingIsScheduledOrCancelled) {
    // A question not yet answered counts the same as a refusal.
    for (auto permission : {NotificationPermission::Denied, NotificationPermission::NotDetermined}) {
        auto platform = std::make_shared<FakeLocalNotificationClient>();
        platform->Permission = permission;
        LocalNotification_Android notification(platform);
        notification.Set("t", "m", 60);
        notification.RemoveAll();
        notification.ClearAllBadges();
        EXPECT_FALSE(notification.GetPermissionAllowed());
        EXPECT_TRUE(platform->Sent.empty());
        // Permission is checked before the channel, so not even the registration reaches the
        // platform.
        EXPECT_TRUE(platform->Channels.empty());
        EXPECT_EQ(platform->CancelAllCalls + platform->CancelDisplayedCalls, 0);
    }
}

TEST_F(NotificationTest, PermissionRequestEndings) {
    struct Row {
        PermissionRequestStatus answer;
        bool granted;
    };
    for (const Row& row : {Row{PermissionRequestStatus::Allowed, true}, Row{PermissionRequestStatus::Denied, false},
                           Row{PermissionRequestStatus::Dismissed, false}}) {
        auto platform = std::make_shared<FakeLocalNotificationClient>();
        LocalNotification_Android notification(platform);
        auto request = notification.RequestAuthorizationAsync();
        _frames.Step(3);
        EXPECT_FALSE(request.IsCompleted());
        // Setting the answer does not finish the task by itself; the request notices it in the
        // next frame.
        platform->LastRequest->Answer = row.answer;
        _frames.Step(1);
        ASSERT_TRUE(request.IsCompletedSuccessfully());
        EXPECT_EQ(request.GetResult(), row.granted);
    }

    // Nobody answers: the game pauses, the prompt stays; the wait still ends, as not granted.
    auto platform = std::make_shared<FakeLocalNotificationClient>();
    LocalNotification_Android notification(platform);
    Time::SetTimeScale(0);
    auto unanswered = notification.RequestAuthorizationAsync();
    // The limit lies between 299 and 301 seconds, and it runs although the time scale is zero.
    _frames.Step(299, 1.0);
    EXPECT_FALSE(unanswered.IsCompleted());
    _frames.Step(2, 1.0);
    ASSERT_TRUE(unanswered.IsCompletedSuccessfully());
    EXPECT_FALSE(unanswered.GetResult());

    CancellationTokenSource source;
    auto canceled = notification.RequestAuthorizationAsync(source.Token());
    source.Cancel();
    _frames.Step(1);
    // Cancelling ends the task as cancelled, which a caller can tell apart from the false of a
    // refusal or a time-out.
    EXPECT_TRUE(canceled.IsCanceled());
}

TEST_F(NotificationTest, LocalPlatformAnswersTheRequestFromItsFileAndKeepsIt) {
    // The file sets both the starting permission and the answer that a request will get, here
    // after two frames.
    std::ofstream(SchedulePath())
        << R"({"permission":"notDetermined","requestAnswer":"allowed","requestAfterFrames":2})";
    EXPECT_FALSE(LocalNotificationManager::GetPermissionAllowed());
    LocalNotificationManager::Set("t", "m", 60);
    // Nothing may be scheduled while the permission is still open.
    EXPECT_TRUE(LocalNotificationPlatform(SchedulePath()).Schedule()["scheduled"].empty());
    auto request = LocalNotificationManager::RequestAuthorizationAsync();
    _frames.StepUntil([&] { return request.IsCompleted(); }, 10);
    EXPECT_TRUE(request.GetResult());
    EXPECT_TRUE(LocalNotificationManager::GetPermissionAllowed());
    // The answer is written back as the permission, so a later run starts out allowed.
    EXPECT_EQ(LocalNotificationPlatform(SchedulePath()).Schedule()["permission"], "allowed");
}

// The schedule file is edited by hand: members of another type read as their defaults.
TEST_F(NotificationTest, LocalPlatformReadsMembersOfTheWrongTypeAsTheirDefaults) {
    // Each member has a type the platform does not expect. The requestAnswer array holds the word
    // denied and must still not count as a denial, and both scheduled entries are dropped, the
    // bare number as well as the object with a numeric fire time.
    std::ofstream(SchedulePath()) << R"({"permission":5,"requestAnswer":["denied"],"requestAfterFrames":"x",)"
                                     R"("application":"x","scheduled":[7,{"fireTimeLocal":3}],"shown":{}})";
    LocalNotificationPlatform platform(SchedulePath());
    EXPECT_EQ(platform.PermissionStatus(), NotificationPermission::Allowed);
    EXPECT_EQ(platform.ApplicationIdentifier(), "app.local.picturepuzzle");
    EXPECT_EQ(platform.ProductName(), "Picture Puzzle");
    EXPECT_TRUE(platform.Schedule()["scheduled"].empty());
    auto request = platform.RequestPermission();
    _frames.StepUntil([&] { return request->Status() != PermissionRequestStatus::Pending; }, 10);
    EXPECT_EQ(request->Status(), PermissionRequestStatus::Allowed);
}
