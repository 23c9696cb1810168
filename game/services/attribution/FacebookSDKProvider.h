#pragma once

// The social provider: brought up only to report app activations.

#include <memory>

#include "engine/async/Task.h"
#include "engine/clients/attribution/SocialClient.h"
#include "game/services/hub/ServiceWaits.h"

namespace Game {

class FacebookSDKProvider {
public:
    explicit FacebookSDKProvider(std::shared_ptr<engine::ISocialClient> client) : _client(std::move(client)) {}
    ~FacebookSDKProvider() { _lifetime.Cancel(); }
    FacebookSDKProvider(const FacebookSDKProvider&) = delete;
    FacebookSDKProvider& operator=(const FacebookSDKProvider&) = delete;

    // Waits until the library reports itself initialised; the hub bounds that wait.
    engine::Task<void> InitializeSDK(engine::CancellationToken token);
    void InitCallback();
    // The library's screens cover the game (false) or uncover it (true).
    void OnHideGame(bool isGameShown);
    bool IsInitialized() const { return _isInitialized; }

private:
    std::shared_ptr<engine::ISocialClient> _client;
    bool _isInitialized = false;
    AliveFlag _alive;
    engine::CancellationTokenSource _lifetime;
};

}  // namespace Game
