/*
 * Starts the attribution client and passes events, attribution changes and id queries between it
 * and the game. InitializeSDK configures the client from the build type, starts it, waits a frame
 * and then opens the provider for use. Before that, LogEvent drops events and the two queries
 * answer with nullopt at once. The client's answers arrive through callbacks, which either raise
 * OnAttributionChanged or complete the task handed to the caller.
 */
#include "game/services/attribution/AdjustSDKProvider.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Log.h"
#include "game/services/hub/BuildFlags.h"

namespace Game {

engine::Task<void> AdjustSDKProvider::InitializeSDK(SDKParameter::AdjustParameter parameter,
                                                    engine::CancellationToken token) {
    // Stored ahead of both exits below, so AppToken() returns the latest parameter even when the
    // client is not started by this call.
    _parameter = std::move(parameter);
    token.ThrowIfCancellationRequested();
    if (_isInitialized) co_return;
    // Debug builds report to the sandbox, which keeps test events out of the production figures.
    const bool debug = BuildFlags::Current().DebugBuild;
    engine::AttributionConfig config;
    config.AppToken = _parameter.android;
    config.Environment = debug ? engine::AttributionEnvironment::Sandbox : engine::AttributionEnvironment::Production;
    config.LogLevel = debug ? engine::AttributionLogLevel::Verbose : engine::AttributionLogLevel::Info;
    config.SendInBackground = true;
    // The client may call back after this provider is gone; the watch is checked before `this` is
    // used.
    auto alive = _alive.Watch();
    _client->Start(config, [this, alive](const engine::AttributionRecord& record) {
        if (!alive.expired()) AttributionChangedCallback(record);
    });
    co_await engine::NextFrame(token);
    engine::Log::Info(std::string("Adjust. Environment = ") + engine::AttributionEnvironmentName(config.Environment));
    // Set after the frame wait, so events logged between Start and this line are dropped.
    _isInitialized = true;
}

void AdjustSDKProvider::AttributionChangedCallback(const engine::AttributionRecord& r) {
    // The record names the campaign and the network, not the player; the tracker token is an
    // opaque campaign id.
    engine::Log::Info("Adjust Attribution Changed: TrackerToken=" + r.TrackerToken + ", TrackerName=" + r.TrackerName +
                      ", Network=" + r.Network + ", Campaign=" + r.Campaign + ", Adgroup=" + r.Adgroup +
                      ", Creative=" + r.Creative + ", ClickLabel=" + r.ClickLabel);
    if (OnAttributionChanged.HasHandlers()) OnAttributionChanged.Invoke(r);
}

void AdjustSDKProvider::LogEvent(const AnalyticsGameEvent& gameEvent) {
    // Nothing is queued here, unlike in FirebaseSDKProvider; a milestone reached too early is not
    // reported later.
    if (!_isInitialized) return;
    engine::TextParams parameters;
    if (gameEvent.eventParams)
        for (const auto& [key, value] : *gameEvent.eventParams)
            parameters.emplace_back(key, engine::ParamValueToText(value));
    // The event name is the attribution token, as Analytics::Attribution passes it.
    _client->TrackEvent(gameEvent.eventName, parameters);
}

engine::Task<std::optional<engine::AttributionRecord>> AdjustSDKProvider::GetAttributionAsync() {
    engine::TaskCompletionSource<std::optional<engine::AttributionRecord>> done;
    if (!_isInitialized) {
        // Completing the task at once keeps an awaiting caller from hanging on a client that was
        // not started.
        done.TrySetResult(std::nullopt);
        return done.GetTask();
    }
    // The callback holds its own copy of the completion source, since the local one is gone by the
    // time a late answer comes. There is no time limit: the task stays pending until the client
    // answers.
    _client->GetAttribution(
        [done](std::optional<engine::AttributionRecord> record) mutable { done.TrySetResult(record); });
    return done.GetTask();
}

engine::Task<std::optional<std::string>> AdjustSDKProvider::GetAdjustIdAsync() {
    engine::TaskCompletionSource<std::optional<std::string>> done;
    if (!_isInitialized) {
        done.TrySetResult(std::nullopt);
        return done.GetTask();
    }
    _client->GetDeviceId([done](std::optional<std::string> id) mutable { done.TrySetResult(id); });
    return done.GetTask();
}

}  // namespace Game
