/*
 * Drives the mediation client through start, loading, showing and closing of ads. InitializeSDK
 * installs the callbacks, starts the client and waits for its answer; LoadAds then requests the
 * formats, and a call made too early is repeated once the client is ready. A show stores the
 * caller's callbacks in members, and whichever comes first, the client's close, a display failure
 * or a watchdog, takes the close callback out and runs it. Closed and failed ads trigger the next
 * load, and failed loads are retried with growing delays.
 */
#include "game/services/ads/MaxSdkProvider.h"

#include <algorithm>
#include <cmath>

#include "engine/async/FrameWaits.h"
#include "engine/base/Guid.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "game/foundation/core/DeviceUtilities.h"
#include "game/foundation/core/Logging.h"

namespace Game {

namespace {

constexpr const char* NotInitialized = "MaxSdk is not initialized";

// The action is taken by value so that the coroutine owns it while suspended; callers forget the
// task and their own copy is gone by then.
engine::Task<void> ExecuteWithDelayAsync(float seconds, std::function<void()> action, engine::CancellationToken token) {
    co_await engine::Delay(seconds, engine::DelayType::DeltaTime, token);
    action();
}

}  // namespace

MaxSdkProvider::MaxSdkProvider(std::shared_ptr<engine::IAdMediationClient> client, AmazonSDKProvider& amazon,
                               ByteBrewSDKProvider& byteBrew)
    : _client(std::move(client)), _amazon(amazon), _byteBrew(byteBrew) {}

MaxSdkProvider::~MaxSdkProvider() {
    // Pending retries and watchdogs wait on this token. The client is shared and may outlive the
    // provider, so its callbacks are removed as well, but only if this provider installed them.
    _lifetime.Cancel();
    if (_subscribed) _client->SetCallbacks({});
}

double MaxSdkProvider::Now() const { return engine::Time::GameTime(); }

void MaxSdkProvider::CallAndClear(std::function<void()>& callback) {
    // The callback leaves the member before it runs. It may start another show, which stores a new
    // callback in the same member, and clearing afterwards would erase that one. A second call
    // finds the member empty and does nothing, which keeps each close to a single report. The
    // explicit null is needed because a moved-from std::function has no specified content.
    auto taken = std::move(callback);
    callback = nullptr;
    if (taken) taken();
}

std::string MaxSdkProvider::ReadOrCreateUserId() {
    std::string id = engine::Preferences::GetString(MaxSdkUserIdKey);
    if (id.empty()) {
        // A random id per installation: no hardware identifier goes to the ad network.
        id = engine::Guid::NewGuid().ToString();
        engine::Preferences::SetString(MaxSdkUserIdKey, id);
        engine::Preferences::Save();
    }
    return id;
}

void MaxSdkProvider::ExecuteWithDelay(float seconds, std::function<void()> action) {
    ExecuteWithDelayAsync(seconds, std::move(action), {}).Forget();
}

void MaxSdkProvider::SubscribeClient() {
    auto alive = _alive.Watch();
    // Wraps each handler so that a call arriving after this provider was destroyed is dropped
    // before it touches any member.
    auto guard = [alive](auto fn) {
        return [alive, fn](auto&&... args) {
            if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
        };
    };
    engine::AdMediationCallbacks callbacks;
    callbacks.Initialized = guard([this](const engine::MediationConfiguration& c) { OnMaxInitialized(c); });
    callbacks.Loaded = guard([this](const std::string& unit, const engine::AdInfo&) { OnAdLoaded(unit); });
    callbacks.LoadFailed = guard([this](const std::string& unit, const engine::AdError& e) { OnAdLoadFail(unit, e); });
    callbacks.Displayed = guard([this](const std::string& unit, const engine::AdInfo& i) { OnAdDisplayed(unit, i); });
    // Banner expansion and collapse share the full-screen handlers, which act only on the
    // interstitial and rewarded units.
    callbacks.BannerExpanded = callbacks.Displayed;
    callbacks.DisplayFailed = guard([this](const std::string& unit, const engine::AdError& e, const engine::AdInfo& i) {
        OnAdDisplayFailed(unit, e, i);
    });
    callbacks.Hidden = guard([this](const std::string& unit, const engine::AdInfo& i) { OnAdHidden(unit, i); });
    callbacks.BannerCollapsed = callbacks.Hidden;
    callbacks.RewardReceived = guard(
        [this](const std::string& unit, const std::string&, const engine::AdInfo& i) { OnAdReceivedReward(unit, i); });
    callbacks.RevenuePaid = guard([this](engine::AdFormat format, const std::string& unit, const engine::AdInfo& i) {
        switch (format) {
            case engine::AdFormat::Rewarded: OnRewardAdRevenuePaidEvent.Invoke(unit, i); break;
            case engine::AdFormat::Interstitial: OnInterstitialAdRevenuePaidEvent.Invoke(unit, i); break;
            case engine::AdFormat::Banner: OnBannerAdRevenuePaidEvent.Invoke(unit, i); break;
        }
    });
    _client->SetCallbacks(std::move(callbacks));
    _subscribed = true;
}

engine::Task<void> MaxSdkProvider::InitializeSDK(SDKParameter::MAXParameter parameter,
                                                 engine::CancellationToken token) {
    // Stored first, because the ad unit getters used below read from it.
    _parameter = std::move(parameter);
    token.ThrowIfCancellationRequested();
    // Callbacks go in before Initialize, so that an answer given during that call is not missed.
    SubscribeClient();
    _client->SetUserId(ReadOrCreateUserId());
    _client->SetVerboseLogging(false);
    _client->Initialize({InterstitialAdUnit(), RewardedAdUnit(), BannerAdUnit()});
    // Start of the iStartTimer pause that IsInterstitialReady checks.
    _interstitialInitializeTime = Now();
    token.ThrowIfCancellationRequested();
    // The wait ends on success, or when either the caller's token or the provider's lifetime is
    // cancelled. A failed start leaves _isInitialized false and does not end it.
    auto linked = engine::CancellationTokenSource::CreateLinkedTokenSource(token, _lifetime.Token());
    std::function<bool()> ready = [this] { return _isInitialized; };
    auto waiting = engine::WaitUntil(std::move(ready), linked.Token());
    co_await waiting;
    linked.Dispose();
}

void MaxSdkProvider::OnMaxInitialized(const engine::MediationConfiguration& configuration) {
    if (!configuration.IsSuccessfullyInitialized) {
        Logging::Warning("Failed to init MaxSDK");
        return;
    }
    _consentGeography = configuration.ConsentGeography;
    // Must be set before LoadAds, which would otherwise only note the request again and return.
    _isInitialized = true;
    if (_bLoadAdsWasCalledBeforeInitialized) {
        LoadAds();
        _bLoadAdsWasCalledBeforeInitialized = false;
        Logging::Info("MaxSDK init Complete. LoadAds was called before initialized. Calling LoadAds again.", "#Info#");
    }
}

void MaxSdkProvider::LoadAds() {
    if (!_isInitialized) {
        // However many calls come before the start, they lead to one load.
        _bLoadAdsWasCalledBeforeInitialized = true;
        return;
    }
    LoadInterstitial();
    LoadReward();
    LoadBanner();
}

void MaxSdkProvider::LoadInterstitial() { LoadInterstitialAsync().Forget(); }

engine::Task<void> MaxSdkProvider::LoadInterstitialAsync() {
    const std::string unit = InterstitialAdUnit();
    if (unit.empty()) co_return;
    auto bid = _amazon.LoadInterstitialVideoAsync(unit);
    // The bid has to be attached to the unit before the load request goes out. After the first
    // interstitial the bidder returns at once, so reloads are not held up.
    co_await bid;
    _client->LoadInterstitial(unit);
}

void MaxSdkProvider::LoadReward() {
    if (!RewardedAdUnit().empty()) _client->LoadRewardedAd(RewardedAdUnit());
}

void MaxSdkProvider::LoadBanner() {
    // One banner for the process: it refreshes itself, so asking again would only pile them up.
    if (_bannerCreated) return;
    LoadBannerAsync().Forget();
}

engine::Task<void> MaxSdkProvider::LoadBannerAsync() {
    const std::string unit = BannerAdUnit();
    if (unit.empty()) co_return;
    // Set before the wait, so a second LoadBanner during the bid does not create another banner.
    // With an empty unit it stays false and a later call may try again.
    _bannerCreated = true;
    auto bid = _amazon.LoadBannerAsync(unit);
    co_await bid;
    if (_customData && !_customData->empty()) _client->SetBannerCustomData(unit, *_customData);
    _client->CreateBanner(unit, engine::BannerPosition::BottomCenter);
}

void MaxSdkProvider::OnAdLoaded(const std::string& adUnit) {
    // A format without a configured unit has an empty id, so an empty name would match it by
    // mistake. The other handlers check for the same reason.
    if (adUnit.empty()) return;
    if (adUnit == InterstitialAdUnit()) _interstitialLoadFailures = 0;
    if (adUnit == RewardedAdUnit()) _rewardedLoadFailures = 0;
}

void MaxSdkProvider::OnAdLoadFail(const std::string& adUnit, const engine::AdError&) {
    if (adUnit.empty()) return;
    if (adUnit == InterstitialAdUnit()) ScheduleRetry(false);
    if (adUnit == RewardedAdUnit()) ScheduleRetry(true);
}

void MaxSdkProvider::ScheduleRetry(bool rewarded) {
    bool& pending = rewarded ? _rewardedRetryPending : _interstitialRetryPending;
    int& failures = rewarded ? _rewardedLoadFailures : _interstitialLoadFailures;
    // One retry per format at a time; a further failure while one is waiting neither adds a timer
    // nor lengthens the delay.
    if (pending) return;
    pending = true;
    ++failures;
    // The delay is 2 to the power of failures - 1: the first failure waits 1 s, the sixth 32 s,
    // and the seventh would wait 64 s but is cut to 60. Limiting the exponent to 16 keeps the
    // power small however long the failures go on. A successful load sets the count back to zero.
    const double delay = std::min(MaxRetryDelaySeconds, std::ldexp(1.0, std::min(failures - 1, 16)));
    auto alive = _alive.Watch();
    ExecuteWithDelayAsync(
        static_cast<float>(delay),
        [this, alive, rewarded] {
            // Checked before any member is used. The pending mark is then cleared before the load,
            // so that a failure of this new load can schedule the next retry.
            if (alive.expired()) return;
            (rewarded ? _rewardedRetryPending : _interstitialRetryPending) = false;
            if (rewarded)
                LoadReward();
            else
                LoadInterstitial();
        },
        _lifetime.Token())
        .Forget();
}

void MaxSdkProvider::OnAdDisplayed(const std::string& adUnit, const engine::AdInfo& info) {
    if (adUnit.empty()) return;
    if (adUnit == InterstitialAdUnit()) {
        // Only the first display report of a show starts the close watchdog, and only if someone
        // is waiting for the close. Setting the flag also makes the shorter WatchdogAsync stand
        // down.
        if (!_bInterstitialDisplayed && _onCloseInterstitial)
            CloseWatchdogAsync(false, _interstitialShowGeneration).Forget();
        _bInterstitialDisplayed = true;
        OnInterstitialDisplayedEvent.Invoke(info);
    } else if (adUnit == RewardedAdUnit()) {
        if (!_bRewardDisplayed && _onCloseRewarded) CloseWatchdogAsync(true, _rewardedShowGeneration).Forget();
        _bRewardDisplayed = true;
        OnRewardedDisplayedEvent.Invoke(info);
    }
}

void MaxSdkProvider::OnAdDisplayFailed(const std::string& adUnit, const engine::AdError&, const engine::AdInfo&) {
    if (adUnit.empty()) return;
    if (adUnit == InterstitialAdUnit()) {
        // The pacing times stay untouched here, so an ad that failed to display does not delay the
        // next interstitial.
        LoadInterstitial();
        CallAndClear(_onCloseInterstitial);
    } else if (adUnit == RewardedAdUnit()) {
        LoadReward();
        CallAndClear(_onCloseRewarded);
    }
}

void MaxSdkProvider::OnAdHidden(const std::string& adUnit, const engine::AdInfo&) {
    if (adUnit.empty()) return;
    if (adUnit == InterstitialAdUnit()) {
        // Recorded before the close callback runs, so a readiness check made inside that callback
        // already sees the pause.
        _lastInterstitialShowTime = Now();
        LoadInterstitial();
        CallAndClear(_onCloseInterstitial);
    } else if (adUnit == RewardedAdUnit()) {
        // Kept apart from the interstitial time because a rewarded ad holds interstitials back by
        // its own setting, iRvTimer.
        _lastRvInterstitialShowTime = Now();
        LoadReward();
        CallAndClear(_onCloseRewarded);
    }
}

void MaxSdkProvider::OnAdReceivedReward(const std::string& adUnit, const engine::AdInfo& info) {
    if (adUnit.empty()) return;
    OnAdReceivedRewardEvent.Invoke(info);
    // Taken out on first use, so a repeated reward report for the same show does not reach the
    // caller twice.
    CallAndClear(_onRewarded);
}

bool MaxSdkProvider::IsInterstitialReady(std::optional<int> level) {
    if (!_isInitialized) {
        Logging::Warning(NotInitialized);
        return false;
    }
    // Without a level this gate is skipped. With iStartLevel at 5, level 4 is refused and level 5
    // passes.
    if (level && *level < _byteBrew.GetRemoteValueInt(RemoteConfigKey::iStartLevel)) return false;
    if (!_client->IsInterstitialReady(InterstitialAdUnit())) return false;
    // All three pauses must have run out. With iTimer at 30 and the last close at 100 s, 129 s is
    // refused and 130 s passes. The show times start at the lowest float value, so before the
    // first ad of either kind their pauses count as long over.
    const double now = Now();
    if (now - _interstitialInitializeTime < _byteBrew.GetRemoteValueInt(RemoteConfigKey::iStartTimer)) return false;
    if (now - _lastRvInterstitialShowTime < _byteBrew.GetRemoteValueInt(RemoteConfigKey::iRvTimer)) return false;
    if (now - _lastInterstitialShowTime < _byteBrew.GetRemoteValueInt(RemoteConfigKey::iTimer)) return false;
    return true;
}

void MaxSdkProvider::ShowInterstitial(std::optional<int> level, std::function<void()> onClosed) {
    if (!_isInitialized) {
        Logging::Warning(NotInitialized);
        if (onClosed) onClosed();
        return;
    }
    if (!IsInterstitialReady(level)) {
        if (onClosed) onClosed();
        return;
    }
    // Callback, flag and generation are all set before the client is asked to show, because its
    // reports rely on them and may come during that call.
    _onCloseInterstitial = std::move(onClosed);
    _bInterstitialDisplayed = false;
    // Raising the number retires the watchdogs of earlier shows: one started for show 1 wakes,
    // finds 2 and returns.
    WatchdogAsync(false, ++_interstitialShowGeneration).Forget();
    OnInterstitialBeforeDisplayedEvent.Invoke();
    _client->ShowInterstitial(InterstitialAdUnit(), "", _customData);
}

bool MaxSdkProvider::IsRewardReady() {
    if (!_isInitialized) {
        Logging::Warning(NotInitialized);
        return false;
    }
    return _client->IsRewardedAdReady(RewardedAdUnit());
}

void MaxSdkProvider::ShowReward(const std::string& logName, int, std::function<void()> onClosed,
                                std::function<void()> onRewarded) {
    if (!_isInitialized) {
        Logging::Warning(NotInitialized);
        if (onClosed) onClosed();
        return;
    }
    if (!IsRewardReady()) {
        // Without an ad only the close is reported; onRewarded is dropped without being called.
        if (onClosed) onClosed();
        return;
    }
    _onCloseRewarded = std::move(onClosed);
    _onRewarded = std::move(onRewarded);
    _bRewardDisplayed = false;
    WatchdogAsync(true, ++_rewardedShowGeneration).Forget();
    OnRewardedBeforeDisplayedEvent.Invoke();
    _client->ShowRewardedAd(RewardedAdUnit(), logName, _customData);
}

engine::Task<void> MaxSdkProvider::WatchdogAsync(bool rewarded, int generation) {
    auto waiting = engine::Delay(WatchdogSeconds, engine::DelayType::DeltaTime, _lifetime.Token());
    co_await waiting;
    if (rewarded) {
        // Nothing to do if a newer show has begun, the ad did appear, or the close has already
        // been reported.
        if (generation != _rewardedShowGeneration || _bRewardDisplayed || !_onCloseRewarded) co_return;
        // Dropped before the close is reported, so a reward arriving later cannot reach a caller
        // who was told the show is over.
        _onRewarded = nullptr;
        CallAndClear(_onCloseRewarded);
    } else {
        if (generation != _interstitialShowGeneration || _bInterstitialDisplayed || !_onCloseInterstitial) co_return;
        CallAndClear(_onCloseInterstitial);
    }
}

double MaxSdkProvider::AdCloseTimeoutSeconds() const {
    const double seconds = _parameter.adCloseTimeoutSeconds;
    // Zero, negative, infinite and NaN settings fall back to the default, so the close watchdog
    // always gets a finite, positive limit.
    return std::isfinite(seconds) && seconds > 0 ? seconds : SDKParameter::DefaultAdCloseTimeoutSeconds;
}

// An ad that was displayed and never reports its close would hold whoever waits on it for good
// (the result screen, a hint): past the limit the show counts as closed.
engine::Task<void> MaxSdkProvider::CloseWatchdogAsync(bool rewarded, int generation) {
    const double limit = AdCloseTimeoutSeconds();
    // Counted in unscaled time, so slowing or stopping game time during the ad does not stretch
    // the limit.
    auto waiting = engine::Delay(limit, engine::DelayType::UnscaledDeltaTime, _lifetime.Token());
    co_await waiting;
    // Read after the wait, since a newer show may have started meanwhile. onClose refers to the
    // member itself, so CallAndClear below empties it and a late close report finds nothing left
    // to call.
    const int current = rewarded ? _rewardedShowGeneration : _interstitialShowGeneration;
    auto& onClose = rewarded ? _onCloseRewarded : _onCloseInterstitial;
    if (generation != current || !onClose) co_return;
    Logging::Warning(std::string(rewarded ? "Rewarded" : "Interstitial") +
                     " ad was displayed but did not report its close within " +
                     std::to_string(static_cast<int>(limit)) + " s; going on without it");
    // The ad was on screen, so it counts for pacing just as in OnAdHidden, and again before the
    // callback runs.
    if (rewarded)
        _lastRvInterstitialShowTime = Now();
    else
        _lastInterstitialShowTime = Now();
    CallAndClear(onClose);
}

void MaxSdkProvider::ShowBanner(engine::Color color) {
    if (!_isInitialized) {
        Logging::Warning(NotInitialized);
        return;
    }
    if (BannerAdUnit().empty()) return;
    _client->ShowBanner(BannerAdUnit());
    _client->SetBannerBackgroundColor(BannerAdUnit(), color);
}

void MaxSdkProvider::HideBanner() { _client->HideBanner(BannerAdUnit()); }

void MaxSdkProvider::SetCustomData(const std::string& customData) {
    Logging::Info("Max.SetCustomData=" + customData, "#Info#");
    // Kept here and passed along with each later interstitial and rewarded show.
    _customData = customData;
}

void MaxSdkProvider::SetHasUserConsent(bool flg) {
    // Consent given before the client is ready is not remembered; the caller has to pass it again
    // after the start.
    if (!_isInitialized) {
        Logging::Warning(NotInitialized);
        return;
    }
    _client->SetHasUserConsent(flg);
}

void MaxSdkProvider::ShowMediationDebugger() {
    // In any orientation but portrait the call does nothing.
    if (DeviceUtilities::IsPortrait()) _client->ShowMediationDebugger();
}

}  // namespace Game
