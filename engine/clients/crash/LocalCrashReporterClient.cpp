#include "engine/clients/crash/LocalCrashReporterClient.h"

#include <atomic>

#include "engine/async/Task.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// The reporter whose handler is installed: one that goes after a newer one took over leaves the
// newer one's handler in place.
std::atomic<const void*> s_installed{nullptr};
}  // namespace

class LocalCrashReporterClient::Sink : public LogSink {
public:
    explicit Sink(std::shared_ptr<State> state) : _state(std::move(state)) {}
    void Write(LogLevel level, const std::string& line) override {
        if (level == LogLevel::Exception) _state->Report(UncaughtException, line);
    }

private:
    std::shared_ptr<State> _state;
};

void LocalCrashReporterClient::State::Report(const char* kind, const std::string& message) {
    Log.AppendRecord("X", "crash", kind, nlohmann::json::array({nlohmann::json::array({"message", message})}),
                     nlohmann::json{{"fatal", Fatal.load()}});
}

LocalCrashReporterClient::LocalCrashReporterClient(std::string logPath)
    : _state(std::make_shared<State>(std::move(logPath))), _sink(std::make_shared<Sink>(_state)) {
    engine::Log::AddSink(_sink);
    // The failure is still logged as before; the report comes on top.
    SetUnobservedExceptionHandler([state = _state](std::exception_ptr error) {
        const std::string message = DescribeException(error);
        if (IsCancellation(error)) {
            engine::Log::Debug("Forgotten task canceled: " + message);
            return;
        }
        engine::Log::Error("Unobserved task exception: " + message);
        state->Report(UnobservedTaskFailure, message);
    });
    s_installed = _state.get();
}

LocalCrashReporterClient::~LocalCrashReporterClient() {
    engine::Log::RemoveSink(_sink);
    const void* self = _state.get();
    if (s_installed.compare_exchange_strong(self, nullptr)) ResetUnobservedExceptionHandler();
}

}  // namespace engine
