/*
 * Sets the contract between the game and an ad mediation service. Requests go in through
 * IAdMediationClient, and their outcome comes back through the functions in AdMediationCallbacks,
 * matched to the request by ad unit id. Loading and showing return nothing, so a caller learns of
 * success or failure from the callbacks alone. SetCallbacks therefore belongs before Initialize
 * and the first load.
 */
#pragma once

// The ad mediation service's client library, by role. Every callback reaches the game on the main
// thread through the frame loop.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/clients/ServiceParams.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner };
// A value outside the enum gives an empty string; the pointer refers to a literal, so nobody frees
// it.
const char* AdFormatName(AdFormat format);

// What the service tells about one ad with each callback.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string Format;
    std::string NetworkName;
    // The local client leaves this empty for loads and fills it in for shows.
    std::string Placement;
    double Revenue = 0;  // US dollars
};

// Goes with failed loads and failed displays alike; the local client uses 204 for no fill and -23
// for an ad that is not ready.
struct AdError {
    int Code = 0;
    std::string Message;
};

enum class ConsentFlowGeography { Unknown, Gdpr, Other };

struct MediationConfiguration {
    // Initialized can report a failed start too, so its arrival alone does not mean success:
    // receivers have to read this flag.
    bool IsSuccessfullyInitialized = false;
    ConsentFlowGeography ConsentGeography = ConsentFlowGeography::Unknown;
};

enum class BannerPosition { BottomCenter, TopCenter };

// Any function may be left empty: the fake and the local client test each one before calling it.
struct AdMediationCallbacks {
    std::function<void(const MediationConfiguration&)> Initialized;
    std::function<void(const std::string& adUnit, const AdInfo&)> Loaded;
    std::function<void(const std::string& adUnit, const AdError&)> LoadFailed;
    std::function<void(const std::string& adUnit, const AdInfo&)> Displayed;
    std::function<void(const std::string& adUnit, const AdError&, const AdInfo&)> DisplayFailed;
    std::function<void(const std::string& adUnit, const AdInfo&)> Hidden;
    std::function<void(const std::string& adUnit, const AdInfo&)> BannerExpanded;
    std::function<void(const std::string& adUnit, const AdInfo&)> BannerCollapsed;
    // May come before or after Hidden: the local client can be set to either order, so a receiver
    // must not settle the reward on Hidden alone.
    std::function<void(const std::string& adUnit, const std::string& reward, const AdInfo&)> RewardReceived;
    // The local client pays a banner on load and a full-screen ad on display.
    std::function<void(AdFormat, const std::string& adUnit, const AdInfo&)> RevenuePaid;
};

class IAdMediationClient {
public:
    virtual ~IAdMediationClient() = default;

    virtual void SetCallbacks(AdMediationCallbacks callbacks) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void Initialize(const std::vector<std::string>& adUnitIds) = 0;

    virtual void LoadInterstitial(const std::string& adUnit) = 0;
    virtual void LoadRewardedAd(const std::string& adUnit) = 0;
    virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void SetBannerCustomData(const std::string& adUnit, const std::string& customData) = 0;
    virtual void SetLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                        const std::string& value) = 0;

    virtual bool IsInterstitialReady(const std::string& adUnit) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnit) = 0;
    virtual void ShowInterstitial(const std::string& adUnit, const std::string& placement,
                                  const std::optional<std::string>& customData) = 0;
    virtual void ShowRewardedAd(const std::string& adUnit, const std::string& placement,
                                const std::optional<std::string>& customData) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, Color color) = 0;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void ShowMediationDebugger() = 0;
    // Answers before Initialize too: start-up fixes the screen orientation first.
    virtual bool IsTablet() = 0;
    virtual void ShowConsentFlow() = 0;
    // Both the fake and the local client treat std::nullopt like an empty list.
    virtual void TrackEvent(const std::string& name, const std::optional<TextParams>& parameters) = 0;
};

}  // namespace engine
