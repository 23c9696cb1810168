/*
 * Sets the contract between the game and an attribution service: a config goes in through Start,
 * events go out by token, and the attribution record and device id come back through callbacks
 * that take an optional, so callers must handle an empty answer.
 */
#pragma once

// The attribution service's client library, by role.

#include <functional>
#include <optional>
#include <string>

#include "engine/clients/ServiceParams.h"

namespace engine {

enum class AttributionEnvironment { Production, Sandbox };
enum class AttributionLogLevel { Verbose, Info };
const char* AttributionEnvironmentName(AttributionEnvironment environment);

struct AttributionConfig {
    std::string AppToken;
    AttributionEnvironment Environment = AttributionEnvironment::Production;
    AttributionLogLevel LogLevel = AttributionLogLevel::Info;
    bool SendInBackground = false;
};

struct AttributionRecord {
    std::string TrackerToken, TrackerName, Network, Campaign, Adgroup, Creative, ClickLabel;
};

class IAttributionClient {
public:
    virtual ~IAttributionClient() = default;
    // An implementation need not call onAttributionChanged: the local client drops it. A caller
    // that depends on the record must also ask with GetAttribution.
    virtual void Start(const AttributionConfig& config,
                       std::function<void(const AttributionRecord&)> onAttributionChanged) = 0;
    virtual void TrackEvent(const std::string& eventToken, const TextParams& callbackParameters) = 0;
    // The callback comes on the main thread, with none while the service has no attribution.
    virtual void GetAttribution(std::function<void(std::optional<AttributionRecord>)> callback) = 0;
    virtual void GetDeviceId(std::function<void(std::optional<std::string>)> callback) = 0;
};

}  // namespace engine
