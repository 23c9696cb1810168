#pragma once

// Local notifications on the platform's notification service: one channel (registered once per
// process, and counted as registered only once the platform accepted it), notifications posted to
// it, permission checks. Without permission every schedule or cancel is skipped.

#include <memory>

#include "engine/clients/notifications/LocalNotificationClient.h"
#include "game/services/notifications/ILocalNotification.h"

namespace Game {

class LocalNotification_Android : public ILocalNotification {
public:
    static constexpr const char* SmallIcon = "icon_notification_small";
    static constexpr const char* LargeIcon = "icon_notification_large";
    // Unscaled seconds a permission prompt may stay unanswered.
    static constexpr double PermissionPromptTimeoutSeconds = 300.0;

    explicit LocalNotification_Android(std::shared_ptr<engine::ILocalNotificationClient> platform);

    void Set(const std::string& title, const std::string& message, int elapsedTime) override;
    void SetOfKind(const std::string& kind, const std::string& title, const std::string& message,
                   int elapsedTime) override;
    void RemoveOfKind(const std::string& kind) override;
    void ClearBadgesOfKind(const std::string& kind) override;
    void RemoveAll() override;
    void ClearAllBadges() override;
    bool GetPermissionAllowed() override;
    engine::Task<bool> RequestAuthorizationAsync(engine::CancellationToken token = {}) override;

    bool RegisteredNotificationChannel() const { return _registeredNotificationChannel; }

private:
    void Send(const std::string& kind, const std::string& title, const std::string& message, int elapsedTime);
    // False when the platform refused the channel (logged; the next call tries again).
    bool RegisterNotificationChannelIfNeed();
    static engine::Task<bool> WaitForAnswerAsync(std::shared_ptr<engine::IPermissionRequest> request,
                                                 engine::CancellationToken token);

    std::shared_ptr<engine::ILocalNotificationClient> _platform;
    bool _registeredNotificationChannel = false;
};

}  // namespace Game
