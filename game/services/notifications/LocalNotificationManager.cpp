/*
 * Passes each static notification call on to one shared ILocalNotification held in a
 * function-local static. The default is built on first use, so an implementation set before that
 * keeps the platform client from being created. Application load empties the slot, and the next
 * call builds the default again unless another was set first.
 */
#include "game/services/notifications/LocalNotificationManager.h"

#include "engine/clients/notifications/LocalNotificationPlatform.h"
#include "engine/core/Application.h"
#include "game/services/notifications/LocalNotification_Android.h"

namespace Game {

namespace {

std::shared_ptr<ILocalNotification>& s_notification() {
    static std::shared_ptr<ILocalNotification> notification;
    return notification;
}

ENGINE_ON_APPLICATION_LOAD("Game::LocalNotificationManager", [] { s_notification().reset(); });

}  // namespace

// The reference is valid only until SetNotification or an application load replaces the object
// behind it, so callers fetch it for each call instead of keeping it.
ILocalNotification& LocalNotificationManager::Notification() {
    auto& notification = s_notification();
    if (!notification)
        notification = std::make_shared<LocalNotification_Android>(std::make_shared<engine::LocalNotificationPlatform>(
            engine::Application::PersistentDataPath() + "/notifications.json"));
    return *notification;
}

// Null is accepted: it empties the slot, and the next call builds the default.
void LocalNotificationManager::SetNotification(std::shared_ptr<ILocalNotification> notification) {
    s_notification() = std::move(notification);
}

void LocalNotificationManager::Set(const std::string& title, const std::string& message, int elapsedTime) {
    Notification().Set(title, message, elapsedTime);
}

void LocalNotificationManager::SetOfKind(const std::string& kind, const std::string& title, const std::string& message,
                                         int elapsedTime) {
    Notification().SetOfKind(kind, title, message, elapsedTime);
}

void LocalNotificationManager::RemoveOfKind(const std::string& kind) { Notification().RemoveOfKind(kind); }

void LocalNotificationManager::ClearBadgesOfKind(const std::string& kind) { Notification().ClearBadgesOfKind(kind); }

void LocalNotificationManager::RemoveAll() { Notification().RemoveAll(); }

void LocalNotificationManager::ClearAllBadges() { Notification().ClearAllBadges(); }

bool LocalNotificationManager::GetPermissionAllowed() { return Notification().GetPermissionAllowed(); }

engine::Task<bool> LocalNotificationManager::RequestAuthorizationAsync(engine::CancellationToken token) {
    return Notification().RequestAuthorizationAsync(token);
}

}  // namespace Game
