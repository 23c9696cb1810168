#pragma once

// Scriptable event-analytics client: not initialised until the test says so (or a chosen number
// of frames after Start), remote values delivered when the test calls DeliverValues, every event
// and attribute kept in order.

#include <map>
#include <string>
#include <vector>

#include "engine/clients/analytics/EventAnalyticsClient.h"

namespace engine {

class FakeEventAnalyticsClient : public IEventAnalyticsClient, public IRemoteValueFeed {
public:
    struct Event {
        std::string Kind;  // "custom", "progression", "attribute"
        std::string Name;
        TextParams Parameters;
    };

    void Start() override;
    bool IsInitialized() override { return _initialized; }
    void SetRemoteValuesUpdatedCallback(std::function<void()> callback) override;
    std::string GetRemoteValue(const std::string& key, const std::string& fallback) override;
    void SetCustomUserAttribute(const std::string& key, const std::string& value) override;
    void LogCustomEvent(const std::string& name, const TextParams& parameters) override;
    void LogProgression(ProgressionStatus status, const std::string& environment, const std::string& stage,
                        const std::string& value) override;

    void SetRemoteValue(const std::string& key, std::optional<std::string> value) override;
    void ClearRemoteValues() override { _values.clear(); }

    // Script. A negative InitializeAfterFrames leaves it uninitialised until SetInitialized.
    int InitializeAfterFrames = 0;
    // Delivers AutoValues this many frames after Start (negative: only DeliverValues does).
    int DeliverValuesAfterFrames = -1;
    std::map<std::string, std::string> AutoValues;
    void SetInitialized(bool initialized) { _initialized = initialized; }
    // Replaces the remote values and fires the update callback when one is registered.
    void DeliverValues(std::map<std::string, std::string> values);

    int StartCount() const { return _startCount; }
    bool HasUpdateCallback() const { return static_cast<bool>(_updated); }
    const std::vector<Event>& Events() const { return _events; }
    std::map<std::string, std::string> Attributes() const { return _attributes; }

private:
    bool _initialized = false;
    int _startCount = 0;
    std::function<void()> _updated;
    std::map<std::string, std::string> _values;
    std::map<std::string, std::string> _attributes;
    std::vector<Event> _events;
};

}  // namespace engine
