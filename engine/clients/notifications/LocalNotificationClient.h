#pragma once

// The platform's local notifications, by role: one channel, scheduled notifications, cancelling,
// and the permission to post with its request.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

namespace engine {

enum class NotificationPermission { Allowed, Denied, NotDetermined };
// Dismissed: the player closed the prompt without choosing.
enum class PermissionRequestStatus { Pending, Allowed, Denied, Dismissed };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    std::optional<std::string> Group;
    int Importance = 4;
    bool CanBypassDoNotDisturb = false;
    bool CanShowBadge = true;
    bool EnableLights = false;
    bool EnableVibration = true;
    std::optional<std::vector<long>> VibrationPattern;
    int LockScreenVisibility = 0;
};

struct LocalNotificationRequest {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    // Local time, as the platform shows it.
    DateTime FireTime;
    // The instant it is due (UTC): a change of zone or of daylight-saving time moves the local
    // time it reads, never the moment it fires.
    DateTime FireTimeUtc;
    // The kind of reminder; cancelling one kind leaves the others scheduled. Empty: no kind.
    std::string Tag;
};

class IPermissionRequest {
public:
    virtual ~IPermissionRequest() = default;
    virtual PermissionRequestStatus Status() const = 0;
};

class ILocalNotificationClient {
public:
    virtual ~ILocalNotificationClient() = default;
    // Throws when the platform refuses the channel.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void SendNotification(const LocalNotificationRequest& notification, const std::string& channelId) = 0;
    // Scheduled and shown.
    virtual void CancelAllNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    // Only those of one kind (Tag): scheduled and shown, or shown only.
    virtual void CancelNotifications(const std::string& tag) = 0;
    virtual void CancelDisplayedNotifications(const std::string& tag) = 0;
    virtual NotificationPermission PermissionStatus() const = 0;
    // Shows the system's prompt where the platform has one; its status is polled.
    virtual std::shared_ptr<IPermissionRequest> RequestPermission() = 0;
    virtual std::string ApplicationIdentifier() const = 0;
    virtual std::string ProductName() const = 0;
};

}  // namespace engine
