#pragma once

// The event-analytics service's client library, by role: events, custom user attributes, and the
// remote values with which the service also assigns A/B groups.

#include <functional>
#include <optional>
#include <string>

#include "engine/clients/ServiceParams.h"

namespace engine {

enum class ProgressionStatus { Started, Completed, Failed };
const char* ProgressionStatusName(ProgressionStatus status);

class IEventAnalyticsClient {
public:
    virtual ~IEventAnalyticsClient() = default;
    virtual void Start() = 0;
    // Polled: the library reports no readiness event of its own.
    virtual bool IsInitialized() = 0;
    // Called on the main thread each time new remote values have arrived (possibly many times).
    virtual void SetRemoteValuesUpdatedCallback(std::function<void()> callback) = 0;
    // The current remote value of `key`, or `fallback` while the service has none.
    virtual std::string GetRemoteValue(const std::string& key, const std::string& fallback) = 0;
    virtual void SetCustomUserAttribute(const std::string& key, const std::string& value) = 0;
    // Accepted at any time, before the library is ready too.
    virtual void LogCustomEvent(const std::string& name, const TextParams& parameters) = 0;
    virtual void LogProgression(ProgressionStatus status, const std::string& environment, const std::string& stage,
                                const std::string& value) = 0;
};

// Stand-in clients also take remote values straight from a developer or a test.
class IRemoteValueFeed {
public:
    virtual ~IRemoteValueFeed() = default;
    // std::nullopt takes the key's value away, so the caller's fallback applies again.
    virtual void SetRemoteValue(const std::string& key, std::optional<std::string> value) = 0;
    virtual void ClearRemoteValues() = 0;
};

}  // namespace engine
