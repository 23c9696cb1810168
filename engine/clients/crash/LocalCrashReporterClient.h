#pragma once

// The crash reporter for running here: from construction until destruction it catches the
// exceptions the engine logs at the exception level (a frame callback or system that threw) and
// the task failures nobody observed, and appends each as one JSON line (receiver "X", kind
// "crash", name the report's kind, params [["message", ...]], and "fatal") to its file. Forgotten
// work that was cancelled is not a crash and is not reported. Reports may come from any thread.

#include <atomic>
#include <memory>
#include <string>

#include "engine/clients/analytics/JsonLinesLog.h"
#include "engine/clients/crash/CrashReporterClient.h"

namespace engine {

class LocalCrashReporterClient : public ICrashReporterClient {
public:
    explicit LocalCrashReporterClient(std::string logPath);
    ~LocalCrashReporterClient() override;
    LocalCrashReporterClient(const LocalCrashReporterClient&) = delete;
    LocalCrashReporterClient& operator=(const LocalCrashReporterClient&) = delete;

    void SetReportUncaughtExceptionsAsFatal(bool fatal) override { _state->Fatal = fatal; }
    bool ReportUncaughtExceptionsAsFatal() const override { return _state->Fatal; }

    const std::string& Path() const { return _state->Log.Path(); }

private:
    struct State {
        explicit State(std::string path) : Log(std::move(path)) {}
        void Report(const char* kind, const std::string& message);
        JsonLinesLog Log;
        std::atomic<bool> Fatal{false};
    };
    class Sink;

    // Shared with the log sink and the unobserved-failure handler, which may outlive a report in
    // flight on another thread.
    std::shared_ptr<State> _state;
    std::shared_ptr<Sink> _sink;
};

}  // namespace engine
