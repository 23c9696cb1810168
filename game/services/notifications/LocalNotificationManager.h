#pragma once

// The game's notifications facade. Its implementation is the platform one over the local
// schedule file ("notifications.json" in the persistent data folder) unless another is set.

#include <memory>
#include <string>

#include "game/services/notifications/ILocalNotification.h"

namespace Game {

class LocalNotificationManager {
public:
    static void Set(const std::string& title, const std::string& message, int elapsedTime);
    static void SetOfKind(const std::string& kind, const std::string& title, const std::string& message,
                          int elapsedTime);
    static void RemoveOfKind(const std::string& kind);
    static void ClearBadgesOfKind(const std::string& kind);
    static void RemoveAll();
    static void ClearAllBadges();
    static bool GetPermissionAllowed();
    static engine::Task<bool> RequestAuthorizationAsync(engine::CancellationToken token = {});

    static ILocalNotification& Notification();
    // Dropped when the application loads.
    static void SetNotification(std::shared_ptr<ILocalNotification> notification);
};

}  // namespace Game
