#pragma once

// Event analytics for running here. Remote values come from a JSON file,
//   {"values":{"abkey":"sltdiff","iTimer":"30"},"initAfterFrames":1,"deliverAfterFrames":10}
// read at Start; the library reports itself initialised initAfterFrames frames after Start and
// delivers the values deliverAfterFrames frames after Start (-1: never). Events and custom
// attributes go to a JSON-lines file (receiver "E"). Reload() reads the file again and delivers
// it at once, as a developer's "fetch now".

#include <map>
#include <memory>
#include <string>

#include "engine/clients/analytics/EventAnalyticsClient.h"
#include "engine/clients/analytics/JsonLinesLog.h"

namespace engine {

class LocalEventAnalyticsClient : public IEventAnalyticsClient,
                                  public IRemoteValueFeed,
                                  public std::enable_shared_from_this<LocalEventAnalyticsClient> {
public:
    LocalEventAnalyticsClient(std::string valuesPath, std::string logPath);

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

    void Reload();

private:
    struct FileValues {
        std::map<std::string, std::string> Values;
        int InitAfterFrames = 1;
        int DeliverAfterFrames = 2;
    };
    FileValues ReadFile() const;
    void Deliver(std::map<std::string, std::string> values);

    std::string _valuesPath;
    JsonLinesLog _log;
    bool _started = false;
    bool _initialized = false;
    bool _delivered = false;
    std::function<void()> _updated;
    std::map<std::string, std::string> _values;
};

}  // namespace engine
