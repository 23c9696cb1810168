#pragma once

// The cloud analytics service's client library, by role (the analytics half of the cloud
// services; sign-in, files and documents are separate roles).

#include <functional>
#include <string>

#include "engine/clients/ServiceParams.h"

namespace engine {

class ICloudAnalyticsClient {
public:
    virtual ~ICloudAnalyticsClient() = default;
    // The library's check that its dependencies are usable. `done` may be called on any thread:
    // callers hand the answer to the main thread themselves.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const ParamList& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace engine
