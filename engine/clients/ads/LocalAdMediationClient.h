#pragma once

// Ad mediation for running here: a simulated network. What it fills, how late it answers and how a
// show ends come from a settings object (the "ads" member of services.local.json). Every call,
// callback and tracked event goes to <data>/ads.jsonl. Without a window a show closes by itself
// after ShowSeconds of unscaled time; a window view can take over closing through Close().

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/clients/ads/AdMediationClient.h"
#include "engine/clients/analytics/JsonLinesLog.h"

namespace engine {

struct LocalAdSettings {
    // How loads of a format end: "always" fill, "never" fill (each load fails), or fail
    // FailCount times and then fill.
    struct Fill {
        std::string Mode = "always";
        int FailCount = 0;
    };
    int InitDelayFrames = 1;
    bool InitSucceeds = true;
    ConsentFlowGeography ConsentGeography = ConsentFlowGeography::Other;
    bool Tablet = false;
    Fill Interstitial, Rewarded, Banner;
    int LoadDelayFrames = 2;
    int DisplayDelayFrames = 1;
    bool DisplayFails = false;
    std::string RewardTiming = "beforeClose";  // "afterClose", "never"
    double ShowSeconds = 3;
    double Revenue = 0.01;
    std::string NetworkName = "LocalNetwork";

    // Unknown members are ignored; a member of the wrong type throws nlohmann's type error.
    static LocalAdSettings FromJson(const nlohmann::json& json);
};

class LocalAdMediationClient : public IAdMediationClient, public std::enable_shared_from_this<LocalAdMediationClient> {
public:
    LocalAdMediationClient(LocalAdSettings settings, std::string logPath);

    void SetCallbacks(AdMediationCallbacks callbacks) override { _callbacks = std::move(callbacks); }
    void SetUserId(const std::string& userId) override;
    void SetVerboseLogging(bool enabled) override;
    void Initialize(const std::vector<std::string>& adUnitIds) override;
    void LoadInterstitial(const std::string& adUnit) override { Load(adUnit, _settings.Interstitial, "INTER"); }
    void LoadRewardedAd(const std::string& adUnit) override { Load(adUnit, _settings.Rewarded, "REWARDED"); }
    void CreateBanner(const std::string& adUnit, BannerPosition position) override;
    void SetBannerCustomData(const std::string& adUnit, const std::string& customData) override;
    void SetLocalExtraParameter(const std::string& adUnit, const std::string& key, const std::string& value) override;
    bool IsInterstitialReady(const std::string& adUnit) override { return _loaded[adUnit]; }
    bool IsRewardedAdReady(const std::string& adUnit) override { return _loaded[adUnit]; }
    void ShowInterstitial(const std::string& adUnit, const std::string& placement,
                          const std::optional<std::string>& customData) override;
    void ShowRewardedAd(const std::string& adUnit, const std::string& placement,
                        const std::optional<std::string>& customData) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;
    void SetBannerBackgroundColor(const std::string& adUnit, Color color) override;
    void SetHasUserConsent(bool consent) override;
    void ShowMediationDebugger() override;
    bool IsTablet() override { return _settings.Tablet; }
    void ShowConsentFlow() override;
    void TrackEvent(const std::string& name, const std::optional<TextParams>& parameters) override;

    // The full-screen ad on show, for a view to draw: none when nothing is on screen.
    struct Showing {
        std::string AdUnit;
        std::string Format;
        std::string Placement;
        int Generation = 0;
        double SecondsLeft = 0;
    };
    std::optional<Showing> CurrentShow() const;
    // The view's close button: ends the ad on show as the player would.
    void Close();
    bool BannerVisible() const { return _bannerVisible; }

private:
    void Load(const std::string& adUnit, LocalAdSettings::Fill& fill, const std::string& format);
    void Show(const std::string& adUnit, const std::string& placement, const std::string& format);
    void FinishShow(int generation);
    AdInfo Info(const std::string& adUnit, const std::string& format, const std::string& placement) const;
    void Record(const std::string& kind, const std::string& name, TextParams params = {});
    template <class F>
    void Later(int frames, F action);

    LocalAdSettings _settings;
    JsonLinesLog _log;
    AdMediationCallbacks _callbacks;
    bool _initialized = false;
    bool _bannerVisible = false;
    std::map<std::string, bool> _loaded;
    std::map<std::string, std::string> _formatOf;
    std::optional<Showing> _showing;
    double _showStartedAt = 0;
    int _generation = 0;
};

}  // namespace engine
