/*
 * Starts the social client and polls `_isInitialized` until its init callback sets it, reporting
 * an app activation whether or not the client was already up. The client's cover and uncover
 * events stop and resume game time through the time scale.
 */
#include "game/services/attribution/FacebookSDKProvider.h"

#include "engine/async/FrameWaits.h"
#include "engine/core/Time.h"

namespace Game {

engine::Task<void> FacebookSDKProvider::InitializeSDK(engine::CancellationToken token) {
    if (_client->IsInitialized()) {
        _isInitialized = true;
        _client->ActivateApp();
        co_return;
    }
    // The client may call back after this object is gone, so both callbacks test this watch before
    // touching `this`.
    auto alive = _alive.Watch();
    _client->Init(
        [this, alive] {
            if (!alive.expired()) InitCallback();
        },
        [this, alive](bool isGameShown) {
            if (!alive.expired()) OnHideGame(isGameShown);
        });
    token.ThrowIfCancellationRequested();
    // Either the caller's token or the destructor's cancel of `_lifetime` ends the wait.
    auto linked = engine::CancellationTokenSource::CreateLinkedTokenSource(token, _lifetime.Token());
    std::function<bool()> ready = [this] { return _isInitialized; };
    auto waiting = engine::WaitUntil(std::move(ready), linked.Token());
    co_await waiting;
    linked.Dispose();
}

void FacebookSDKProvider::InitCallback() {
    if (!_client->IsInitialized()) return;
    _client->ActivateApp();
    _isInitialized = true;
}

void FacebookSDKProvider::OnHideGame(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

}  // namespace Game
