/*
 * Holds the attribution client together with its start parameter and ready flag. InitializeSDK
 * must finish before events are accepted or queries reach the client. Attribution changes are
 * announced through a public event that other code can subscribe to.
 */
#pragma once

// The attribution provider: starts the attribution client, reports milestone events under their
// tokens, and hands out the install attribution and the service's device id.

#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/clients/attribution/AttributionClient.h"
#include "game/services/analytics/AnalyticsGameEvent.h"
#include "game/services/hub/SDKParameter.h"
#include "game/services/hub/ServiceEvent.h"
#include "game/services/hub/ServiceWaits.h"

namespace Game {

class AdjustSDKProvider {
public:
    explicit AdjustSDKProvider(std::shared_ptr<engine::IAttributionClient> client) : _client(std::move(client)) {}

    ServiceEvent<const engine::AttributionRecord&> OnAttributionChanged;

    // The parameter is taken by value, so it stays valid while the coroutine is suspended.
    engine::Task<void> InitializeSDK(SDKParameter::AdjustParameter parameter, engine::CancellationToken token);
    void LogEvent(const AnalyticsGameEvent& gameEvent);
    // Gives nullopt before initialization; afterwards it gives whatever the client answers.
    engine::Task<std::optional<engine::AttributionRecord>> GetAttributionAsync();
    engine::Task<std::optional<std::string>> GetAdjustIdAsync();
    const std::string& AppToken() const { return _parameter.android; }
    bool IsInitialized() const { return _isInitialized; }

private:
    void AttributionChangedCallback(const engine::AttributionRecord& record);

    std::shared_ptr<engine::IAttributionClient> _client;
    SDKParameter::AdjustParameter _parameter;
    bool _isInitialized = false;
    // Declared last, so it is destroyed first and watchers see it expire before the other members
    // go.
    AliveFlag _alive;
};

}  // namespace Game
