#pragma once

// Scriptable cloud analytics: the dependency check stays open until the test answers it (from
// any thread); events and user properties are kept in order.

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/clients/analytics/CloudAnalyticsClient.h"

namespace engine {

class FakeCloudAnalyticsClient : public ICloudAnalyticsClient {
public:
    void CheckDependencies(std::function<void(bool)> done) override {
        if (AutoAnswer) {
            done(*AutoAnswer);
            return;
        }
        std::lock_guard lock(_mutex);
        _check = std::move(done);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { CollectionEnabled = enabled; }
    void LogEvent(const std::string& name, const ParamList& parameters) override {
        Events.emplace_back(name, parameters);
    }
    void SetUserProperty(const std::string& name, const std::string& value) override { UserProperties[name] = value; }

    // Answers the pending dependency check; safe from another thread.
    void AnswerDependencyCheck(bool available) {
        std::function<void(bool)> done;
        {
            std::lock_guard lock(_mutex);
            done = std::move(_check);
            _check = nullptr;
        }
        if (done) done(available);
    }
    bool HasPendingCheck() {
        std::lock_guard lock(_mutex);
        return static_cast<bool>(_check);
    }

    // When set, the check answers inside the call.
    std::optional<bool> AutoAnswer = true;
    std::optional<bool> CollectionEnabled;
    std::vector<std::pair<std::string, ParamList>> Events;
    std::map<std::string, std::string> UserProperties;

private:
    std::mutex _mutex;
    std::function<void(bool)> _check;
};

}  // namespace engine
