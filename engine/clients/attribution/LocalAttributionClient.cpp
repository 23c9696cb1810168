/*
 * Plays the attribution service locally: the constructor turns settings into an optional record,
 * Start and TrackEvent write log lines, and both getters answer one frame later through
 * DeliverAfterFrames. Start belongs first, because it fills in the environment that event lines
 * carry and lets GetAttribution hand out the record. The change callback is not kept, so the
 * record is learned only by asking.
 */
#include "engine/clients/attribution/LocalAttributionClient.h"

#include "engine/base/Guid.h"
#include "engine/clients/FrameDelivery.h"
#include "engine/storage/Preferences.h"

namespace engine {

const char* AttributionEnvironmentName(AttributionEnvironment environment) {
    return environment == AttributionEnvironment::Sandbox ? "sandbox" : "production";
}

LocalAttributionClient::LocalAttributionClient(const nlohmann::json& settings, std::string logPath)
    : _log(std::move(logPath)) {
    // Settings that are no object, such as null, give an organic record from the first request
    // after Start. An object without a "record" object leaves _record empty, and requests are then
    // answered with none.
    if (!settings.is_object()) {
        _record = AttributionRecord{"local", "Organic", "Organic", "", "", "", ""};
        return;
    }
    _afterRequests = settings.value("afterRequests", 1);
    if (settings.contains("record") && settings.at("record").is_object()) {
        const auto& r = settings.at("record");
        _record = AttributionRecord{r.value("trackerToken", ""), r.value("trackerName", ""), r.value("network", ""),
                                    r.value("campaign", ""),     r.value("adgroup", ""),     r.value("creative", ""),
                                    r.value("clickLabel", "")};
    }
}

void LocalAttributionClient::Start(const AttributionConfig& config, std::function<void(const AttributionRecord&)>) {
    _started = true;
    _environment = AttributionEnvironmentName(config.Environment);
    _logLevel = config.LogLevel == AttributionLogLevel::Verbose ? "verbose" : "info";
    // The app token is a credential of the build: it is not written down.
    _log.Append("A", "start", "Start",
                TextParams{{"environment", _environment},
                           {"logLevel", _logLevel},
                           {"sendInBackground", config.SendInBackground ? "true" : "false"}});
}

void LocalAttributionClient::TrackEvent(const std::string& eventToken, const TextParams& callbackParameters) {
    _log.AppendRecord("A", "event", eventToken,
                      [&] {
                          // Pairs in an array keep the parameters in their own order; a default
                          // JSON object would sort them by key.
                          nlohmann::json list = nlohmann::json::array();
                          for (const auto& [k, v] : callbackParameters) list.push_back(nlohmann::json::array({k, v}));
                          return list;
                      }(),
                      {{"environment", _environment}});
}

void LocalAttributionClient::GetAttribution(std::function<void(std::optional<AttributionRecord>)> callback) {
    ++_requests;
    std::optional<AttributionRecord> answer;
    // With afterRequests = 3, requests 1 and 2 get none and the third gets the record; zero or
    // less means never. Requests made before Start count too, though they get none.
    if (_started && _record && _afterRequests > 0 && _requests >= _afterRequests) answer = _record;
    // The lambda holds copies and not the client, so a late delivery does not touch a destroyed
    // object.
    DeliverAfterFrames(1, [callback, answer] { callback(answer); });
}

void LocalAttributionClient::GetDeviceId(std::function<void(std::optional<std::string>)> callback) {
    std::string id = Preferences::GetString(DeviceIdKey);
    if (id.empty()) {
        // Stored at once, so a second call made before the first answer arrives reads the same id.
        id = Guid::NewGuid().ToString();
        Preferences::SetString(DeviceIdKey, id);
    }
    DeliverAfterFrames(1, [callback, id] { callback(id); });
}

}  // namespace engine
