#pragma once

// The crash reporter's client library, by role: it catches what the game did not (exceptions
// that escaped a frame callback, task failures nobody observed) and sends each as a report. It
// reports them as non-fatal until told to treat them as fatal.

#include <string>

namespace engine {

struct CrashReport {
    // "uncaught_exception" or "unobserved_task_failure".
    std::string Kind;
    // The exception's type and message.
    std::string Message;
    bool Fatal = false;
};

class ICrashReporterClient {
public:
    static constexpr const char* UncaughtException = "uncaught_exception";
    static constexpr const char* UnobservedTaskFailure = "unobserved_task_failure";

    virtual ~ICrashReporterClient() = default;
    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
    virtual bool ReportUncaughtExceptionsAsFatal() const = 0;
};

}  // namespace engine
