/*
 * Serves remote values read from a JSON file and appends events to a log. Start reads the file and
 * queues two independent frame callbacks, one marking the client ready and one delivering the
 * values. Deliver merges the values into the map, logs the result and fires the update callback;
 * Reload takes the same path without delay. SetRemoteValue edits the map with neither a log entry
 * nor a callback.
 */
#include "engine/clients/analytics/LocalEventAnalyticsClient.h"

#include "engine/base/Log.h"
#include "engine/clients/FrameDelivery.h"
#include "engine/storage/FileSystem.h"

namespace engine {

LocalEventAnalyticsClient::LocalEventAnalyticsClient(std::string valuesPath, std::string logPath)
    : _valuesPath(std::move(valuesPath)), _log(std::move(logPath)) {}

LocalEventAnalyticsClient::FileValues LocalEventAnalyticsClient::ReadFile() const {
    FileValues file;
    try {
        auto text = FileSystem::ReadFile(_valuesPath);
        // The defaults then still apply: ready after 1 frame, and an empty delivery after 2.
        if (!text) return file;
        auto json = nlohmann::json::parse(*text);
        if (json.contains("values")) {
            // Strings are taken without their quotes and other types as JSON text, so both "30"
            // and 30 give the text 30.
            for (auto& [key, value] : json.at("values").items())
                file.Values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        // A count of the wrong type throws here, but the values read above stay in the result.
        file.InitAfterFrames = json.value("initAfterFrames", file.InitAfterFrames);
        file.DeliverAfterFrames = json.value("deliverAfterFrames", file.DeliverAfterFrames);
    } catch (const std::exception& e) {
        // A broken values file leaves the code's defaults in force, as an unreachable service would.
        Log::Warning("Remote values file " + _valuesPath + " is not usable: " + e.what());
    }
    return file;
}

void LocalEventAnalyticsClient::Start() {
    if (_started) return;
    _started = true;
    FileValues file = ReadFile();
    // Queued callbacks neither keep the client alive nor touch it once destroyed. The client must
    // be owned by a shared_ptr, or the weak pointer is empty and both callbacks do nothing.
    std::weak_ptr<LocalEventAnalyticsClient> weak = weak_from_this();
    if (file.InitAfterFrames >= 0) {
        DeliverAfterFrames(file.InitAfterFrames, [weak] {
            if (auto self = weak.lock()) self->_initialized = true;
        });
    }
    if (file.DeliverAfterFrames >= 0) {
        // The values are those read at Start; later edits of the file need Reload.
        DeliverAfterFrames(file.DeliverAfterFrames, [weak, values = file.Values] {
            if (auto self = weak.lock()) self->Deliver(values);
        });
    }
}

void LocalEventAnalyticsClient::Reload() { Deliver(ReadFile().Values); }

void LocalEventAnalyticsClient::Deliver(std::map<std::string, std::string> values) {
    // Merges rather than replaces: with a=1, b=2 held, a file containing only a=3 leaves a=3, b=2.
    // A key removed from the file stays until SetRemoteValue or ClearRemoteValues drops it.
    for (auto& [key, value] : values) _values[key] = value;
    _delivered = true;
    _log.Append("E", "remote_values", "delivered", TextParams(_values.begin(), _values.end()));
    if (_updated) _updated();
}

void LocalEventAnalyticsClient::SetRemoteValuesUpdatedCallback(std::function<void()> callback) {
    _updated = std::move(callback);
    // Values that came before anyone listened would otherwise never be announced.
    if (_updated && _delivered) _updated();
}

std::string LocalEventAnalyticsClient::GetRemoteValue(const std::string& key, const std::string& fallback) {
    auto it = _values.find(key);
    return it == _values.end() ? fallback : it->second;
}

void LocalEventAnalyticsClient::SetCustomUserAttribute(const std::string& key, const std::string& value) {
    _log.Append("E", "attribute", key, TextParams{{key, value}});
}

void LocalEventAnalyticsClient::LogCustomEvent(const std::string& name, const TextParams& parameters) {
    _log.Append("E", "custom", name, parameters);
}

void LocalEventAnalyticsClient::LogProgression(ProgressionStatus status, const std::string& environment,
                                               const std::string& stage, const std::string& value) {
    _log.Append("E", "progression", ProgressionStatusName(status),
                TextParams{{"environment", environment}, {"stage", stage}, {"value", value}});
}

void LocalEventAnalyticsClient::SetRemoteValue(const std::string& key, std::optional<std::string> value) {
    if (value)
        _values[key] = std::move(*value);
    else
        _values.erase(key);
}

}  // namespace engine
