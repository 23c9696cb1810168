#pragma once

// Notifications for running here, kept in a schedule file (written atomically):
//   {"application":{"id":..,"productName":..},"permission":"allowed"|"denied"|"notDetermined",
//    "requestAnswer":"allowed"|"denied"|"dismissed","requestAfterFrames":n,
//    "channel":{...}|null,
//    "scheduled":[{channel,title,text,smallIcon,largeIcon,fireTimeLocal,fireTimeUtc,tag}],
//    "shown":[...]}
// A developer edits "permission" and "requestAnswer" to play a player's choice; a request's
// answer is written back as the permission. Notifications whose time has come move to "shown";
// the UTC instant decides when there is one (a hand-written entry may carry only the local time).

#include <string>

#include <nlohmann/json.hpp>

#include "engine/clients/notifications/LocalNotificationClient.h"

namespace engine {

class LocalNotificationPlatform : public ILocalNotificationClient {
public:
    explicit LocalNotificationPlatform(std::string schedulePath);

    void RegisterChannel(const NotificationChannel& channel) override;
    void SendNotification(const LocalNotificationRequest& notification, const std::string& channelId) override;
    void CancelAllNotifications() override;
    void CancelAllDisplayedNotifications() override;
    void CancelNotifications(const std::string& tag) override;
    void CancelDisplayedNotifications(const std::string& tag) override;
    NotificationPermission PermissionStatus() const override;
    std::shared_ptr<IPermissionRequest> RequestPermission() override;
    std::string ApplicationIdentifier() const override;
    std::string ProductName() const override;

    const std::string& SchedulePath() const { return _path; }
    // The file as it stands, due notifications moved to "shown".
    nlohmann::json Schedule() const;

private:
    nlohmann::json Load() const;
    void Store(const nlohmann::json& schedule) const;

    std::string _path;
};

}  // namespace engine
