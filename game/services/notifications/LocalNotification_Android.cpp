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
    if (!GetPermissionAllowed()) return;
    if (!RegisterNotificationChannelIfNeed()) return;
    engine::LocalNotificationRequest notification;
    notification.Title = title;
    notification.Text = message;
    notification.SmallIcon = SmallIcon;
    notification.LargeIcon = LargeIcon;
    notification.FireTime = engine::DateTime::Now().AddSeconds(elapsedTime);
    engine::Log::Info(engine::Format("FireTime: {0}", notification.FireTime.ToString()));
    _platform->SendNotification(notification, _platform->ApplicationIdentifier());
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
    return WaitForAnswerAsync(_platform->RequestPermission(), token);
}

engine::Task<bool> LocalNotification_Android::WaitForAnswerAsync(std::shared_ptr<engine::IPermissionRequest> request,
                                                                 engine::CancellationToken token) {
    std::function<bool()> answered = [request] {
        return request->Status() != engine::PermissionRequestStatus::Pending;
    };
    auto waiting = WaitForClientAsync(std::move(answered), PermissionPromptTimeoutSeconds, token);
    const bool ended = co_await waiting;
    if (!ended) {
        Logging::Warning("Notification permission request got no answer; counted as not granted");
        co_return false;
    }
    co_return request->Status() == engine::PermissionRequestStatus::Allowed;
}

}  // namespace Game
