/*
 * Writes events and user properties to the JSON-lines log while collection is on, and answers
 * dependency checks on one worker thread, which is joined before the next check or destruction.
 */
#include "engine/clients/analytics/LocalCloudAnalyticsClient.h"

#include "engine/base/Log.h"

namespace engine {

LocalCloudAnalyticsClient::~LocalCloudAnalyticsClient() { WaitForWorker(); }

void LocalCloudAnalyticsClient::WaitForWorker() {
    if (_worker.joinable()) _worker.join();
}

void LocalCloudAnalyticsClient::CheckDependencies(std::function<void(bool)> done) {
    // Assigning over a joinable std::thread would terminate the program. The join blocks until the
    // earlier callback has returned, so `done` must not start another check itself.
    if (_worker.joinable()) _worker.join();
    _worker = std::thread([available = _available, done = std::move(done)] { done(available); });
}

void LocalCloudAnalyticsClient::SetAnalyticsCollectionEnabled(bool enabled) {
    _collectionEnabled = enabled;
    // Recorded in both directions, so the log shows where a gap in events begins.
    _log.Append("C", "collection", enabled ? "enabled" : "disabled", TextParams{});
}

void LocalCloudAnalyticsClient::LogEvent(const std::string& name, const ParamList& parameters) {
    if (!_collectionEnabled) {
        Log::Info("LocalCloudAnalyticsClient: collection is off, dropped event " + name);
        return;
    }
    _log.Append("C", "event", name, parameters);
}

void LocalCloudAnalyticsClient::SetUserProperty(const std::string& name, const std::string& value) {
    if (!_collectionEnabled) {
        Log::Info("LocalCloudAnalyticsClient: collection is off, dropped user property " + name);
        return;
    }
    _log.Append("C", "user_property", name, TextParams{{name, value}});
}

}  // namespace engine
