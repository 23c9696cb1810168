#pragma once

// Cloud analytics for running here: typed events and user properties go to a JSON-lines file
// (receiver "C"); while collection is off they are dropped, and the drop is logged. The dependency
// check answers from a worker thread, as the real library does.

#include <atomic>
#include <string>
#include <thread>

#include "engine/clients/analytics/CloudAnalyticsClient.h"
#include "engine/clients/analytics/JsonLinesLog.h"

namespace engine {

class LocalCloudAnalyticsClient : public ICloudAnalyticsClient {
public:
    LocalCloudAnalyticsClient(std::string logPath, bool dependenciesAvailable = true)
        : _log(std::move(logPath)), _available(dependenciesAvailable) {}
    ~LocalCloudAnalyticsClient() override;

    void CheckDependencies(std::function<void(bool)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const ParamList& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    // Blocks until a running dependency check has answered (tests, shutdown).
    void WaitForWorker();

private:
    JsonLinesLog _log;
    bool _available;
    std::atomic<bool> _collectionEnabled{true};
    std::thread _worker;
};

}  // namespace engine
