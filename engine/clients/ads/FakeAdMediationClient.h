#pragma once

// Scriptable ad mediation client for tests: records every call as a line ("ShowInterstitial
// inter-unit placement=''"), keeps per-unit readiness as the test sets it, and fires each callback
// synchronously when the test calls its Emit method.

#include <map>
#include <string>
#include <vector>

#include "engine/clients/ads/AdMediationClient.h"

namespace engine {

class FakeAdMediationClient : public IAdMediationClient {
public:
    // Replaces the whole set, so functions from an earlier call do not survive.
    void SetCallbacks(AdMediationCallbacks callbacks) override { _callbacks = std::move(callbacks); }
    void SetUserId(const std::string& userId) override;
    void SetVerboseLogging(bool enabled) override;
    void Initialize(const std::vector<std::string>& adUnitIds) override;
    void LoadInterstitial(const std::string& adUnit) override;
    void LoadRewardedAd(const std::string& adUnit) override;
    void CreateBanner(const std::string& adUnit, BannerPosition position) override;
    void SetBannerCustomData(const std::string& adUnit, const std::string& customData) override;
    void SetLocalExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) override;
    // A unit not seen before reads as false, and operator[] adds it to the map. The flag carries
    // no format: a unit made ready answers true here and in IsRewardedAdReady.
    bool IsInterstitialReady(const std::string& adUnit) override { return _ready[adUnit]; }
    bool IsRewardedAdReady(const std::string& adUnit) override { return _ready[adUnit]; }
    void ShowInterstitial(const std::string& adUnit, const std::string& placement,
                          const std::optional<std::string>& customData) override;
    void ShowRewardedAd(const std::string& adUnit, const std::string& placement,
                        const std::optional<std::string>& customData) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void SetBannerBackgroundColor(const std::string& adUnit, Color color) override;
    void SetHasUserConsent(bool consent) override;
    void ShowMediationDebugger() override;
    bool IsTablet() override { return Tablet; }
    void ShowConsentFlow() override;
    void TrackEvent(const std::string& name, const std::optional<TextParams>& parameters) override;

    // Script. InitializeAfterFrames >= 0 answers Initialize by itself that many frames later, with
    // AutoGeography; negative leaves it to EmitInitialized.
    bool Tablet = false;
    int InitializeAfterFrames = -1;
    ConsentFlowGeography AutoGeography = ConsentFlowGeography::Other;
    // Changes the flag silently; use EmitLoaded when the game should also hear about it.
    void SetReady(const std::string& adUnit, bool ready) { _ready[adUnit] = ready; }
    void EmitInitialized(bool success, ConsentFlowGeography geography = ConsentFlowGeography::Other);
    void EmitLoaded(const std::string& adUnit);
    void EmitLoadFailed(const std::string& adUnit, int code = -1);
    void EmitDisplayed(const std::string& adUnit, AdInfo info = {});
    void EmitDisplayFailed(const std::string& adUnit, int code = -1);
    void EmitHidden(const std::string& adUnit, AdInfo info = {});
    void EmitReward(const std::string& adUnit, AdInfo info = {});
    // Unlike the other Emit methods, this one has no default for info, so the test has to state
    // the revenue.
    void EmitRevenuePaid(AdFormat format, const std::string& adUnit, AdInfo info);

    // What was asked, in order.
    const std::vector<std::string>& Calls() const { return _calls; }
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
    int CountCalls(const std::string& prefix) const { return static_cast<int>(CallsStartingWith(prefix).size()); }
    // Empties the call list only: tracked events, extra parameters and readiness carry on.
    void ClearCalls() { _calls.clear(); }
    std::map<std::string, std::string> ExtraParameters(const std::string& adUnit) const;
    // Returns a copy, so a list taken earlier does not grow with later events, unlike the
    // reference from Calls.
    std::vector<std::pair<std::string, TextParams>> TrackedEvents() const { return _tracked; }

private:
    // Fills in a missing unit id before an AdInfo goes to a callback.
    AdInfo Info(const std::string& adUnit, AdInfo info) const;

    AdMediationCallbacks _callbacks;
    // By ad unit; a missing entry counts as not ready.
    std::map<std::string, bool> _ready;
    // Ad unit, then key, then the last value set.
    std::map<std::string, std::map<std::string, std::string>> _extras;
    std::vector<std::string> _calls;
    // Event name with its parameters in insertion order, oldest event first.
    std::vector<std::pair<std::string, TextParams>> _tracked;
};

}  // namespace engine
