/*
 * Starts the cloud analytics client and sends typed events to it. InitializeSDK asks the client
 * whether its dependencies are present, waits for the answer with a time limit, and only then
 * marks the provider ready. Until that point LogEvent puts events in the queue, and the end of
 * InitializeSDK drains it in order. CompleteNum and AdTracking build their events and go through
 * LogEvent, so they are held in the same way; user properties are not.
 */
#include "game/services/analytics/FirebaseSDKProvider.h"

#include "engine/async/MainThreadDispatcher.h"
#include "game/foundation/core/Logging.h"
#include "game/services/hub/BuildFlags.h"
#include "game/services/hub/ServiceWaits.h"

namespace Game {

namespace {

constexpr const char* NotInitialized = "Firebase is not initialized";

// Touched on the main thread only: the client's answer is posted there first.
struct DependencyAnswer {
    bool Answered = false;
    bool Available = false;
};

}  // namespace

engine::Task<void> FirebaseSDKProvider::InitializeSDK(bool analyticsEnabled, engine::CancellationToken token) {
    if (_isInitialized) co_return;
    token.ThrowIfCancellationRequested();
    // Shared with the callbacks, because an answer may come after the wait has timed out and this
    // coroutine has ended.
    auto answer = std::make_shared<DependencyAnswer>();
    _client->CheckDependencies([answer](bool available) {
        engine::MainThreadDispatcher::Post([answer, available] {
            answer->Answered = true;
            answer->Available = available;
        });
    });
    std::function<bool()> isAnswered = [answer] { return answer->Answered; };
    auto waiting = WaitUntilOrTimeoutAsync(std::move(isAnswered), StartupWaitTimeoutSeconds, token);
    const bool answered = co_await waiting;
    // Leaving here keeps the provider uninitialized and its queue intact, so a later InitializeSDK
    // call can try again.
    if (!answered) {
        Logging::Warning("Firebase dependency check did not answer within 5 s; Firebase stays off");
        co_return;
    }
    if (!answer->Available) {
        Logging::Warning("Firebase dependencies are not available; Firebase stays off");
        co_return;
    }
    _analyticsEnabled = analyticsEnabled;
    _client->SetAnalyticsCollectionEnabled(analyticsEnabled);
    if (_crashReporter) _crashReporter->SetReportUncaughtExceptionsAsFatal(true);
    // Set before the queue is drained, so an event logged during the drain goes to the client
    // instead of back into the queue.
    _isInitialized = true;
    if (!analyticsEnabled && _eventQueue.Count() > 0)
        Logging::Info("Analytics collection is off; " + std::to_string(_eventQueue.Count()) + " held events dropped",
                      "#Info#");
    _eventQueue.ProcessEventQueue([this](const AnalyticsGameEvent& gameEvent) {
        // Dereferenced without a check because Enqueue gives every held event a list. With
        // collection off, the events are still taken out but not sent.
        if (_analyticsEnabled) _client->LogEvent(gameEvent.eventName, *gameEvent.eventParams);
    });
}

void FirebaseSDKProvider::SetUserProperty(const std::string& name, const std::string& value) {
    // A property set too early is dropped with a warning, so callers must set it after
    // initialization.
    if (!_isInitialized) {
        Logging::Warning(NotInitialized);
        return;
    }
    _client->SetUserProperty(name, value);
}

void FirebaseSDKProvider::LogEvent(const std::string& eventName, const engine::ParamList& parameters) {
    LogEvent(AnalyticsGameEvent(eventName, std::make_shared<engine::ParamList>(parameters)));
}

void FirebaseSDKProvider::LogEvent(const AnalyticsGameEvent& gameEvent) {
    if (!_isInitialized) {
        _eventQueue.Enqueue(gameEvent);
        return;
    }
    // An event that skips the queue may still have a null list, which is sent as no parameters.
    _client->LogEvent(gameEvent.eventName, gameEvent.eventParams ? *gameEvent.eventParams : engine::ParamList{});
}

void FirebaseSDKProvider::CompleteNum(int num) {
    LogEvent(AnalyticsGameEvent("complete_num",
                                std::make_shared<engine::ParamList>(engine::ParamList{{"num", std::int64_t{num}}})));
}

void FirebaseSDKProvider::AdTracking(const engine::AdInfo& adInfo) {
    // Returns before LogEvent, so editor runs don't even queue revenue events.
    if (BuildFlags::Current().InEditor) return;
    LogEvent(AnalyticsGameEvent("ad_impression", std::make_shared<engine::ParamList>(engine::ParamList{
                                                     {"ad_platform", std::string(AdPlatform)},
                                                     {"ad_source", adInfo.NetworkName},
                                                     {"ad_unit_name", adInfo.AdUnitIdentifier},
                                                     {"ad_format", adInfo.Format},
                                                     {"value", adInfo.Revenue},
                                                     {"currency", std::string("USD")},
                                                 })));
}

}  // namespace Game
