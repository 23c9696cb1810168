#pragma once

// The ad mediation provider: starts the mediation client, keeps one ad of each format loaded,
// paces interstitials by remote values, and ends every show in exactly one close callback: a show
// that is not displayed within WatchdogSeconds (game time), or that is displayed and does not
// report its close within the settings' ad close time limit (unscaled time), is closed by the
// provider. Pacing times are game time. Main thread only.

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/clients/ads/AdMediationClient.h"
#include "game/services/ads/AmazonSDKProvider.h"
#include "game/services/hub/ByteBrewSDKProvider.h"
#include "game/services/hub/SDKParameter.h"
#include "game/services/hub/ServiceEvent.h"
#include "game/services/hub/ServiceWaits.h"

namespace Game {

class MaxSdkProvider {
public:
    static constexpr const char* MaxSdkUserIdKey = "MaxSdkUserId";
    static constexpr double WatchdogSeconds = 5.0;
    // A failed load is asked again after 1 s, then twice as long each further time, up to this.
    static constexpr double MaxRetryDelaySeconds = 60.0;

    MaxSdkProvider(std::shared_ptr<engine::IAdMediationClient> client, AmazonSDKProvider& amazon,
                   ByteBrewSDKProvider& byteBrew);
    ~MaxSdkProvider();
    MaxSdkProvider(const MaxSdkProvider&) = delete;
    MaxSdkProvider& operator=(const MaxSdkProvider&) = delete;

    ServiceEvent<> OnInterstitialBeforeDisplayedEvent;
    ServiceEvent<> OnRewardedBeforeDisplayedEvent;
    ServiceEvent<const engine::AdInfo&> OnInterstitialDisplayedEvent;
    ServiceEvent<const engine::AdInfo&> OnRewardedDisplayedEvent;
    ServiceEvent<const engine::AdInfo&> OnAdReceivedRewardEvent;
    ServiceEvent<const std::string&, const engine::AdInfo&> OnRewardAdRevenuePaidEvent;
    ServiceEvent<const std::string&, const engine::AdInfo&> OnInterstitialAdRevenuePaidEvent;
    ServiceEvent<const std::string&, const engine::AdInfo&> OnBannerAdRevenuePaidEvent;

    engine::Task<void> InitializeSDK(SDKParameter::MAXParameter parameter, engine::CancellationToken token);
    bool IsInitialized() const { return _isInitialized; }
    // The consent-flow geography the client reported at its start (Unknown before).
    engine::ConsentFlowGeography ConsentGeography() const { return _consentGeography; }

    void LoadAds();
    bool IsInterstitialReady(std::optional<int> level = std::nullopt);
    void ShowInterstitial(std::optional<int> level, std::function<void()> onClosed);
    bool IsRewardReady();
    void ShowReward(const std::string& logName, int level, std::function<void()> onClosed,
                    std::function<void()> onRewarded);
    void ShowBanner(engine::Color color);
    void HideBanner();
    void SetCustomData(const std::string& customData);
    void SetHasUserConsent(bool flg);
    void ShowMediationDebugger();
    void SetVerboseLogging(bool enabled) { _client->SetVerboseLogging(enabled); }
    // Answers before the client has started too.
    bool IsTablet() { return _client->IsTablet(); }
    void ShowConsentFlow() { _client->ShowConsentFlow(); }
    void TrackEvent(const std::string& name, const std::optional<engine::TextParams>& parameters) {
        _client->TrackEvent(name, parameters);
    }

    const std::string& InterstitialAdUnit() const { return _parameter.interstitialAdUnitIdAndroid; }
    const std::string& RewardedAdUnit() const { return _parameter.rewardedAdUnitIdAndroid; }
    const std::string& BannerAdUnit() const { return _parameter.bannerAdUnitIdAndroid; }

    // A random id for this installation, kept under "MaxSdkUserId".
    static std::string ReadOrCreateUserId();
    static void ExecuteWithDelay(float seconds, std::function<void()> action);

private:
    void SubscribeClient();
    void OnMaxInitialized(const engine::MediationConfiguration& configuration);
    void OnAdLoaded(const std::string& adUnit);
    void OnAdLoadFail(const std::string& adUnit, const engine::AdError& error);
    void OnAdDisplayed(const std::string& adUnit, const engine::AdInfo& info);
    void OnAdDisplayFailed(const std::string& adUnit, const engine::AdError& error, const engine::AdInfo& info);
    void OnAdHidden(const std::string& adUnit, const engine::AdInfo& info);
    void OnAdReceivedReward(const std::string& adUnit, const engine::AdInfo& info);
    void LoadInterstitial();
    void LoadReward();
    void LoadBanner();
    engine::Task<void> LoadInterstitialAsync();
    engine::Task<void> LoadBannerAsync();
    engine::Task<void> WatchdogAsync(bool rewarded, int generation);
    engine::Task<void> CloseWatchdogAsync(bool rewarded, int generation);
    double AdCloseTimeoutSeconds() const;
    void ScheduleRetry(bool rewarded);
    static void CallAndClear(std::function<void()>& callback);
    double Now() const;

    std::shared_ptr<engine::IAdMediationClient> _client;
    AmazonSDKProvider& _amazon;
    ByteBrewSDKProvider& _byteBrew;

    double _interstitialInitializeTime = std::numeric_limits<float>::lowest();
    double _lastInterstitialShowTime = std::numeric_limits<float>::lowest();
    double _lastRvInterstitialShowTime = std::numeric_limits<float>::lowest();
    std::function<void()> _onCloseInterstitial;
    std::function<void()> _onCloseRewarded;
    std::function<void()> _onRewarded;
    SDKParameter::MAXParameter _parameter;
    bool _bInterstitialDisplayed = false;
    bool _bRewardDisplayed = false;
    std::optional<std::string> _customData;
    bool _bLoadAdsWasCalledBeforeInitialized = false;
    bool _isInitialized = false;
    bool _subscribed = false;
    engine::ConsentFlowGeography _consentGeography = engine::ConsentFlowGeography::Unknown;

    // Each show gets a number; a watchdog acts only on the show it was started for.
    int _interstitialShowGeneration = 0;
    int _rewardedShowGeneration = 0;
    int _interstitialLoadFailures = 0;
    int _rewardedLoadFailures = 0;
    bool _interstitialRetryPending = false;
    bool _rewardedRetryPending = false;
    bool _bannerCreated = false;

    AliveFlag _alive;
    engine::CancellationTokenSource _lifetime;
};

}  // namespace Game
