/*
 * Keeps events, attributes and remote values in memory, and lets a test decide when the client
 * becomes ready and when values arrive. Start schedules both from the script fields. DeliverValues
 * swaps the value map and then fires the update callback, while SetRemoteValue edits one key
 * silently. Attribute, custom and progression calls append to one event list, so their relative
 * order can be checked.
 */
#include "engine/clients/analytics/FakeEventAnalyticsClient.h"

#include <memory>

#include "engine/clients/FrameDelivery.h"

namespace engine {

// LocalEventAnalyticsClient writes these names to its log as well, so changing one changes the
// recorded progression events.
const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Started: return "Started";
        case ProgressionStatus::Completed: return "Completed";
        case ProgressionStatus::Failed: return "Failed";
    }
    return "";
}

void FakeEventAnalyticsClient::Start() {
    ++_startCount;
    if (InitializeAfterFrames == 0) {
        _initialized = true;
    } else if (InitializeAfterFrames > 0) {
        // Fakes live as long as the test that scripts them; the engine reset drops this first.
        DeliverAfterFrames(InitializeAfterFrames, [this] { _initialized = true; });
    }
    // Zero also goes through DeliverAfterFrames. The lambda reads AutoValues when it runs, so
    // changes made after Start still count.
    if (DeliverValuesAfterFrames >= 0)
        DeliverAfterFrames(DeliverValuesAfterFrames, [this] { DeliverValues(AutoValues); });
}

void FakeEventAnalyticsClient::SetRemoteValuesUpdatedCallback(std::function<void()> callback) {
    _updated = std::move(callback);
}

std::string FakeEventAnalyticsClient::GetRemoteValue(const std::string& key, const std::string& fallback) {
    auto it = _values.find(key);
    return it == _values.end() ? fallback : it->second;
}

void FakeEventAnalyticsClient::SetCustomUserAttribute(const std::string& key, const std::string& value) {
    // The map keeps the last value of a key, the event list keeps each call.
    _attributes[key] = value;
    _events.push_back(Event{"attribute", key, {{key, value}}});
}

void FakeEventAnalyticsClient::LogCustomEvent(const std::string& name, const TextParams& parameters) {
    _events.push_back(Event{"custom", name, parameters});
}

void FakeEventAnalyticsClient::LogProgression(ProgressionStatus status, const std::string& environment,
                                              const std::string& stage, const std::string& value) {
    _events.push_back(Event{"progression",
                            ProgressionStatusName(status),
                            {{"environment", environment}, {"stage", stage}, {"value", value}}});
}

void FakeEventAnalyticsClient::SetRemoteValue(const std::string& key, std::optional<std::string> value) {
    if (value)
        _values[key] = std::move(*value);
    else
        _values.erase(key);
}

void FakeEventAnalyticsClient::DeliverValues(std::map<std::string, std::string> values) {
    // Keys absent from the new set are gone: after a=1, b=2, delivering only a=3 makes b return
    // the caller's fallback.
    _values = std::move(values);
    if (_updated) _updated();
}

}  // namespace engine
