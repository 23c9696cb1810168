#pragma once

// Crash reporter for tests: keeps the fatal setting and the reports a test hands it, and catches
// nothing by itself.

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/clients/crash/CrashReporterClient.h"

namespace engine {

class FakeCrashReporterClient : public ICrashReporterClient {
public:
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override { _fatal = fatal; }
    bool ReportUncaughtExceptionsAsFatal() const override { return _fatal; }

    // As the library would report an exception it caught.
    void Catch(const std::string& kind, const std::string& message) {
        std::lock_guard lock(_mutex);
        _reports.push_back(CrashReport{kind, message, _fatal.load()});
    }
    std::vector<CrashReport> Reports() const {
        std::lock_guard lock(_mutex);
        return _reports;
    }

private:
    std::atomic<bool> _fatal{false};
    mutable std::mutex _mutex;
    std::vector<CrashReport> _reports;
};

}  // namespace engine
