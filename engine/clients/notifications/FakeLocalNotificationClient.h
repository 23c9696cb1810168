/*
 * Keeps channels, sends and cancellations in memory and answers permission questions from fields
 * the test sets. Nothing becomes due by itself, and a permission request stays pending until the
 * test changes its Answer.
 */
#pragma once

// Scriptable notifications: the permission and the request's status are fields; channel
// registration can be made to throw; everything asked is recorded.

#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/clients/notifications/LocalNotificationClient.h"

namespace engine {

class FakePermissionRequest : public IPermissionRequest {
public:
    PermissionRequestStatus Status() const override { return Answer; }
    PermissionRequestStatus Answer = PermissionRequestStatus::Pending;
};

class FakeLocalNotificationClient : public ILocalNotificationClient {
public:
    void RegisterChannel(const NotificationChannel& channel) override {
        // Each refusal uses up one count and stores nothing: with 2, the first two registrations
        // throw and the third is kept.
        if (ChannelFailuresLeft > 0) {
            --ChannelFailuresLeft;
            throw Exception("channel refused");
        }
        Channels.push_back(channel);
    }
    void SendNotification(const LocalNotificationRequest& notification, const std::string& channelId) override {
        Sent.push_back({notification, channelId});
    }
    // Only counted; Sent keeps its entries, unlike with CancelNotifications.
    void CancelAllNotifications() override { ++CancelAllCalls; }
    void CancelAllDisplayedNotifications() override { ++CancelDisplayedCalls; }
    void CancelNotifications(const std::string& tag) override {
        // Removes the matching sends, so Sent shows what is left. The tag is recorded even when
        // nothing matched.
        std::erase_if(Sent, [&](const auto& sent) { return sent.first.Tag == tag; });
        CancelledTags.push_back(tag);
    }
    void CancelDisplayedNotifications(const std::string& tag) override { DisplayedClearedTags.push_back(tag); }
    NotificationPermission PermissionStatus() const override { return Permission; }
    std::shared_ptr<IPermissionRequest> RequestPermission() override {
        // The caller and LastRequest share this object, so setting LastRequest->Answer is what the
        // caller's next poll reads. Permission does not follow the answer; a test that needs both
        // sets both. A further request replaces LastRequest.
        LastRequest = std::make_shared<FakePermissionRequest>();
        return LastRequest;
    }
    std::string ApplicationIdentifier() const override { return "app.test.puzzle"; }
    std::string ProductName() const override { return "Test Puzzle"; }

    NotificationPermission Permission = NotificationPermission::Allowed;
    int ChannelFailuresLeft = 0;
    std::vector<NotificationChannel> Channels;
    std::vector<std::pair<LocalNotificationRequest, std::string>> Sent;
    int CancelAllCalls = 0;
    int CancelDisplayedCalls = 0;
    std::vector<std::string> CancelledTags;
    std::vector<std::string> DisplayedClearedTags;
    std::shared_ptr<FakePermissionRequest> LastRequest;
};

}  // namespace engine
