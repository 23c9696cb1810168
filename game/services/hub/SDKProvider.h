#pragma once

// The provider hub: one provider per outside service, the services' settings, and the start-up
// order that brings them up. One per process, main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "game/services/ads/AmazonSDKProvider.h"
#include "game/services/ads/MaxSdkProvider.h"
#include "game/services/analytics/FirebaseSDKProvider.h"
#include "game/services/attribution/AdjustSDKProvider.h"
#include "game/services/attribution/FacebookSDKProvider.h"
#include "game/services/consent/GDPRProvider.h"
#include "game/services/hub/ByteBrewSDKProvider.h"
#include "game/services/hub/FirebaseRemoteConfigSDKProvider.h"
#include "game/services/hub/SDKParameter.h"
#include "game/services/hub/ServiceClients.h"
#include "game/services/partner/LumadexSDKProvider.h"

namespace Game {

class SDKProvider {
public:
    // Created on first use, from the clients given to UseClients (else the local stand-ins in the
    // persistent data folder); dropped when the application loads.
    static SDKProvider& Instance();
    // The clients of the next instance; drops the current one.
    static void UseClients(ServiceClients clients);

    explicit SDKProvider(ServiceClients clients);
    ~SDKProvider();
    SDKProvider(const SDKProvider&) = delete;
    SDKProvider& operator=(const SDKProvider&) = delete;

    MaxSdkProvider& Max() { return *_max; }
    AdjustSDKProvider& Adjust() { return *_adjust; }
    FacebookSDKProvider& Facebook() { return *_facebook; }
    FirebaseSDKProvider& Firebase() { return *_firebase; }
    FirebaseRemoteConfigSDKProvider& FirebaseRemoteConfig() { return *_firebaseRemoteConfig; }
    GDPRProvider& GDPR() { return *_gdpr; }
    ByteBrewSDKProvider& ByteBrew() { return *_byteBrew; }
    LumadexSDKProvider& Lumadex() { return *_lumadex; }
    FirebaseCloudProvider& FirebaseCloud() { return *_firebaseCloud; }
    AmazonSDKProvider& Amazon() { return *_amazon; }
    const ServiceClients& Clients() const { return _clients; }

    // The settings, none until Initialize has loaded them.
    const std::optional<Game::SDKParameter>& Parameter() const { return _sdkParameter; }
    bool IsInitialized() const { return _isInitialized; }

    // Brings every service up in the fixed order. A call while one runs gets the running one.
    // Every wait is bounded: a service that does not answer within 5 s of game time is logged as a
    // warning and start-up goes on without it. Any exception, cancellation included, ends the order
    // and leaves the hub uninitialised.
    engine::Task<void> Initialize(std::string installVersion, std::string installTime,
                                  engine::CancellationToken token = {});
    void OnByteBrewInitializedLazy();

    float TimeoutTimer() const { return _timeoutTimer; }

    std::function<void()> OnStartAmazonInitializing;
    std::function<void()> OnStartByteBrewInitializing;
    std::function<void()> OnStartMaxInitializing;
    std::function<void()> OnStartAdjustInitializing;
    std::function<void()> OnStartFacebookInitializing;
    std::function<void()> OnStartGDPRInitializing;
    std::function<void()> OnStartGameAnalyticsInitializing;
    std::function<void()> OnStartFirebaseInitializing;

private:
    engine::Task<void> RunInitialize(std::string installVersion, std::string installTime,
                                     engine::CancellationToken token);
    engine::Task<void> LoopAsync(engine::CancellationToken token);
    engine::Task<void> WaitForAttributionAsync(engine::CancellationToken token);
    static void Invoke(const std::function<void()>& action) {
        if (action) action();
    }

    ServiceClients _clients;
    std::unique_ptr<MaxSdkProvider> _max;
    std::unique_ptr<AdjustSDKProvider> _adjust;
    std::unique_ptr<FacebookSDKProvider> _facebook;
    std::unique_ptr<FirebaseSDKProvider> _firebase;
    std::unique_ptr<FirebaseRemoteConfigSDKProvider> _firebaseRemoteConfig;
    std::unique_ptr<GDPRProvider> _gdpr;
    std::unique_ptr<ByteBrewSDKProvider> _byteBrew;
    std::unique_ptr<LumadexSDKProvider> _lumadex;
    std::unique_ptr<FirebaseCloudProvider> _firebaseCloud;
    std::unique_ptr<AmazonSDKProvider> _amazon;

    std::optional<Game::SDKParameter> _sdkParameter;
    bool _isInitialized = false;
    float _timeoutTimer = 0;
    bool _isByteBrewInitializedLazy = false;
    // The A/B pattern that arrived before the cloud analytics was up; handed to it once it is.
    std::optional<std::string> _pendingCloudAbPattern;
    std::optional<engine::Task<void>> _running;
    engine::CancellationTokenSource _lifetime;
};

}  // namespace Game
