/*
 * Turns reminder requests into notifications on the platform client, with the reminder's kind as
 * their tag. Scheduling and cancelling first check the permission, then make sure the channel is
 * registered, and return without effect when either fails. The permission is read from the
 * platform on each call, while the channel registration is remembered in this object. Asking for
 * permission is separate: it starts the platform's prompt and polls the request until it is
 * answered or times out.
 */
#include "game/services/notifications/LocalNotification_Android.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/foundation/core/Logging.h"
#include "game/services/hub/ClientWait.h"

namespace Game {

LocalNotification_Android::LocalNotification_Android(std::shared_ptr<engine::ILocalNotificationClient> platform)
    : _platform(std::move(platform)) {}

bool LocalNotification_Android::RegisterNotificationChannelIfNeed() {
    if (_registeredNotificationChannel) return true;
    engine::NotificationChannel channel;
    // Send posts to this same identifier, so the two places must change together.
    channel.Id = _platform->ApplicationIdentifier();
    channel.Name = _platform->ProductName();
    channel.Description = _platform->ProductName();
    try {
        _platform->RegisterChannel(channel);
    } catch (const std::exception& e) {
        Logging::Warning(std::string("Notification channel registration failed: ") + e.what());
        return false;
    }
    _registeredNotificationChannel = true;
    return true;
}

void LocalNotification_Android::Set(const std::string& title, const std::string& message, int elapsedTime) {
    // The empty kind leaves the tag empty. Nothing is cancelled first, so two calls send two
    // reminders.
    Send({}, title, message, elapsedTime);
}

void LocalNotification_Android::SetOfKind(const std::string& kind, const std::string& title, const std::string& message,
                                          int elapsedTime) {
    // Send repeats both checks, but they are needed before the cancel too: a refused channel would
    // otherwise cost the user the earlier reminder with no new one in its place.
    if (!GetPermissionAllowed() || !RegisterNotificationChannelIfNeed()) return;
    // Cancelling has to come before sending, because the new reminder carries the same kind and
    // would be taken back with the old one.
    _platform->CancelNotifications(kind);
    Send(kind, title, message, elapsedTime);
}

void LocalNotification_Android::Send(const std::string& kind, const std::string& title, const std::string& message,
                                     int elapsedTime) {
    if (!GetPermissionAllowed()) return;
    if (!RegisterNotificationChannelIfNeed()) return;
    engine::LocalNotificationRequest notification;
    notification.Title = title;
    notification.Text = message;
    notification.SmallIcon = SmallIcon;
    notification.LargeIcon = LargeIcon;
    // The seconds are real time: counted on the UTC instant, then shown in local time, so a
    // reminder 23 hours away stays 23 hours away across a daylight-saving change.
    notification.FireTimeUtc = engine::DateTime::UtcNow().AddSeconds(elapsedTime);
    // Derived from the UTC instant, so both fields name the same moment: 3600 seconds from 10:00
    // UTC gives 11:00 UTC, shown as 13:00 in a zone two hours ahead.
    notification.FireTime = notification.FireTimeUtc.ToLocalTime();
    notification.Tag = kind;
    engine::Log::Info(engine::Format("FireTime: {0}", notification.FireTime.ToString()));
    _platform->SendNotification(notification, _platform->ApplicationIdentifier());
}

void LocalNotification_Android::RemoveOfKind(const std::string& kind) {
    if (!GetPermissionAllowed() || !RegisterNotificationChannelIfNeed()) return;
    _platform->CancelNotifications(kind);
}

void LocalNotification_Android::ClearBadgesOfKind(const std::string& kind) {
    if (!GetPermissionAllowed() || !RegisterNotificationChannelIfNeed()) return;
    _platform->CancelDisplayedNotifications(kind);
}

void LocalNotification_Android::RemoveAll() {
    if (!GetPermissionAllowed() || !RegisterNotificationChannelIfNeed()) return;
    _platform->CancelAllNotifications();
}

void LocalNotification_Android::ClearAllBadges() {
    if (!GetPermissionAllowed() || !RegisterNotificationChannelIfNeed()) return;
    _platform->CancelAllDisplayedNotifications();
}

bool LocalNotification_Android::GetPermissionAllowed() {
    return _platform->PermissionStatus() == engine::NotificationPermission::Allowed;
}

engine::Task<bool> LocalNotification_Android::RequestAuthorizationAsync(engine::CancellationToken token) {
    // Not a coroutine itself: the prompt is requested during this call, and only the waiting is
    // left to the returned task.
    return WaitForAnswerAsync(_platform->RequestPermission(), token);
}

engine::Task<bool> LocalNotification_Android::WaitForAnswerAsync(std::shared_ptr<engine::IPermissionRequest> request,
                                                                 engine::CancellationToken token) {
    // The lambda holds its own shared pointer, so the request stays alive for as long as it is
    // polled.
    std::function<bool()> answered = [request] {
        return request->Status() != engine::PermissionRequestStatus::Pending;
    };
    auto waiting = WaitForClientAsync(std::move(answered), PermissionPromptTimeoutSeconds, token);
    const bool ended = co_await waiting;
    // An answer that comes after the time-out no longer reaches this caller, but
    // GetPermissionAllowed asks the platform afresh and does not depend on this result.
    if (!ended) {
        Logging::Warning("Notification permission request got no answer; counted as not granted");
        co_return false;
    }
    co_return request->Status() == engine::PermissionRequestStatus::Allowed;
}

}  // namespace Game
