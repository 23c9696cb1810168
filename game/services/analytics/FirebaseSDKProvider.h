#pragma once

// The cloud provider's analytics half: typed game events, the ad-revenue event and user
// properties. The same provider's sign-in, file store and document store are
// FirebaseCloudProvider's.

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/clients/ads/AdMediationClient.h"
#include "engine/clients/analytics/CloudAnalyticsClient.h"
#include "engine/clients/crash/CrashReporterClient.h"
#include "game/services/analytics/AnalyticsGameEvent.h"

namespace Game {

class FirebaseSDKProvider {
public:
    static constexpr const char* AdPlatform = "MAX";

    // The crash reporter is optional; once ready, uncaught exceptions are reported as fatal.
    explicit FirebaseSDKProvider(std::shared_ptr<engine::ICloudAnalyticsClient> client,
                                 std::shared_ptr<engine::ICrashReporterClient> crashReporter = nullptr)
        : _client(std::move(client)), _crashReporter(std::move(crashReporter)) {}

    bool IsInitialized() const { return _isInitialized; }
    // Ready once the client's dependency check has passed; a failed check, or none within 5 s of
    // game time, leaves the provider not ready with a warning.
    engine::Task<void> InitializeSDK(bool analyticsEnabled, engine::CancellationToken token);

    void SetUserProperty(const std::string& name, const std::string& value);
    void LogEvent(const std::string& eventName, const engine::ParamList& parameters);
    // Held until the provider is ready, then sent in order.
    void LogEvent(const AnalyticsGameEvent& gameEvent);
    void CompleteNum(int num);
    void AdTracking(const engine::AdInfo& adInfo);

    std::size_t PendingEventCount() const { return _eventQueue.Count(); }

private:
    std::shared_ptr<engine::ICloudAnalyticsClient> _client;
    std::shared_ptr<engine::ICrashReporterClient> _crashReporter;
    bool _isInitialized = false;
    bool _analyticsEnabled = true;
    EventQueue _eventQueue;
};

}  // namespace Game
