#pragma once

// Attribution for running here: the attribution record comes from settings (none, or from the
// n-th request on), events go to a JSON-lines file (receiver "A") with the environment and log
// level of the start, and the device id is a random id kept for the installation.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/clients/analytics/JsonLinesLog.h"
#include "engine/clients/attribution/AttributionClient.h"

namespace engine {

class LocalAttributionClient : public IAttributionClient {
public:
    // settings: {"record":{"network":"Organic",...} or null, "afterRequests":n}
    LocalAttributionClient(const nlohmann::json& settings, std::string logPath);

    void Start(const AttributionConfig& config, std::function<void(const AttributionRecord&)> onChanged) override;
    void TrackEvent(const std::string& eventToken, const TextParams& callbackParameters) override;
    void GetAttribution(std::function<void(std::optional<AttributionRecord>)> callback) override;
    void GetDeviceId(std::function<void(std::optional<std::string>)> callback) override;

    static constexpr const char* DeviceIdKey = "LocalAttributionDeviceId";

private:
    JsonLinesLog _log;
    std::optional<AttributionRecord> _record;
    int _afterRequests = 1;
    int _requests = 0;
    bool _started = false;
    std::string _environment, _logLevel;
};

}  // namespace engine
