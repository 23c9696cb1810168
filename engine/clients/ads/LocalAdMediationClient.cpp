/*
 * Simulates an ad service inside the process, with outcomes, delays and revenue taken from
 * LocalAdSettings. A request is recorded, then its answer is scheduled through Later, which drops
 * it if the client has gone by then. Load marks a unit as loaded; Show uses that mark up, opens a
 * Showing after the display delay and starts a timer. The timer and Close both end in FinishShow,
 * which reports the reward and the close. The generation number ties a timer to the show that
 * started it.
 */
#include "engine/clients/ads/LocalAdMediationClient.h"

#include "engine/base/Log.h"
#include "engine/clients/FrameDelivery.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Accepts a short and a long form: "rewarded": "always", or "rewarded": {"mode": "fail",
// "failCount": 2}. A missing key keeps the defaults of Fill; a value that is neither an object nor
// a string makes get throw.
LocalAdSettings::Fill ReadFill(const nlohmann::json& json, const char* key) {
    LocalAdSettings::Fill fill;
    if (!json.contains(key)) return fill;
    const auto& value = json.at(key);
    if (value.is_object()) {
        fill.Mode = value.value("mode", fill.Mode);
        fill.FailCount = value.value("failCount", 0);
    } else {
        fill.Mode = value.get<std::string>();
    }
    return fill;
}

}  // namespace

LocalAdSettings LocalAdSettings::FromJson(const nlohmann::json& json) {
    LocalAdSettings s;
    // Anything but an object, such as null, gives the default settings. Within an object, a
    // missing key keeps its default, while a value of an unconvertible type throws.
    if (!json.is_object()) return s;
    s.InitDelayFrames = json.value("initDelayFrames", s.InitDelayFrames);
    s.InitSucceeds = json.value("initSucceeds", s.InitSucceeds);
    // Only the exact text "gdpr" selects Gdpr; a missing key or any other text gives Other.
    s.ConsentGeography = json.value("consentGeography", std::string("other")) == "gdpr" ? ConsentFlowGeography::Gdpr
                                                                                        : ConsentFlowGeography::Other;
    s.Tablet = json.value("isTablet", s.Tablet);
    s.Interstitial = ReadFill(json, "interstitial");
    s.Rewarded = ReadFill(json, "rewarded");
    s.Banner = ReadFill(json, "banner");
    s.LoadDelayFrames = json.value("loadDelayFrames", s.LoadDelayFrames);
    s.DisplayDelayFrames = json.value("displayDelayFrames", s.DisplayDelayFrames);
    s.DisplayFails = json.value("displayFails", s.DisplayFails);
    s.RewardTiming = json.value("reward", s.RewardTiming);
    s.ShowSeconds = json.value("showSeconds", s.ShowSeconds);
    s.Revenue = json.value("revenue", s.Revenue);
    s.NetworkName = json.value("networkName", s.NetworkName);
    return s;
}

LocalAdMediationClient::LocalAdMediationClient(LocalAdSettings settings, std::string logPath)
    : _settings(std::move(settings)), _log(std::move(logPath)) {}

// Runs the action on this client after the given frames, holding only a weak pointer meanwhile, so
// a pending answer does not keep the client alive. The client must be owned by a std::shared_ptr:
// otherwise weak_from_this is empty and no action ever runs. Actions take the client as a
// parameter and must not capture this.
template <class F>
void LocalAdMediationClient::Later(int frames, F action) {
    std::weak_ptr<LocalAdMediationClient> weak = weak_from_this();
    DeliverAfterFrames(frames, [weak, action] {
        if (auto self = weak.lock()) action(*self);
    });
}

void LocalAdMediationClient::Record(const std::string& kind, const std::string& name, TextParams params) {
    _log.Append("M", kind, name, params);
}

AdInfo LocalAdMediationClient::Info(const std::string& adUnit, const std::string& format,
                                    const std::string& placement) const {
    // Filled by position, so the order has to match the fields of AdInfo: swapping two of its
    // strings there would still compile and mix up their values here.
    return AdInfo{adUnit, format, _settings.NetworkName, placement, _settings.Revenue};
}

void LocalAdMediationClient::SetUserId(const std::string&) {
    // The id itself stays out of the record: it is the player's identifier at the network.
    Record("call", "SetUserId");
}

void LocalAdMediationClient::SetVerboseLogging(bool enabled) {
    Record("call", "SetVerboseLogging", {{"enabled", enabled ? "true" : "false"}});
}

void LocalAdMediationClient::Initialize(const std::vector<std::string>& adUnitIds) {
    TextParams units;
    // The same key repeats for each unit, which works because TextParams is a list of pairs and
    // not a map.
    for (const auto& unit : adUnitIds) units.emplace_back("adUnit", unit);
    Record("call", "Initialize", units);
    Later(_settings.InitDelayFrames, [](LocalAdMediationClient& self) {
        // Set before the callback, so the client's state already agrees with what the handler is
        // told.
        self._initialized = self._settings.InitSucceeds;
        const char* geography = self._settings.ConsentGeography == ConsentFlowGeography::Gdpr ? "gdpr" : "other";
        self.Record("callback", "Initialized",
                    {{"success", self._initialized ? "true" : "false"}, {"consentGeography", geography}});
        if (self._callbacks.Initialized)
            self._callbacks.Initialized(MediationConfiguration{self._initialized, self._settings.ConsentGeography});
    });
}

// Common path for loads. The fill is taken by reference because the failure countdown has to
// persist in the settings from one load to the next.
void LocalAdMediationClient::Load(const std::string& adUnit, LocalAdSettings::Fill& fill, const std::string& format) {
    _formatOf[adUnit] = format;
    Record("call", "Load", {{"adUnit", adUnit}, {"format", format}});
    // Decided before the countdown below and at the time of the call, not of the answer. With
    // "fail" and a FailCount of 2, the first load fails and leaves 1, the second fails and leaves
    // 0, and the third and later ones fill. Any mode other than "always" and "fail" never fills.
    bool fills = fill.Mode == "always" || (fill.Mode == "fail" && fill.FailCount <= 0);
    if (fill.Mode == "fail" && fill.FailCount > 0) --fill.FailCount;
    // The outcome travels in the capture, so overlapping loads each report their own result. With
    // a delay of 0 the answer arrives inside this call.
    Later(_settings.LoadDelayFrames, [adUnit, format, fills](LocalAdMediationClient& self) {
        if (fills) {
            self._loaded[adUnit] = true;
            self.Record("callback", "Loaded", {{"adUnit", adUnit}});
            if (self._callbacks.Loaded) self._callbacks.Loaded(adUnit, self.Info(adUnit, format, ""));
            // A banner is on screen as soon as it has loaded, so its impression is paid then.
            if (format == "BANNER" && self._callbacks.RevenuePaid)
                self._callbacks.RevenuePaid(AdFormat::Banner, adUnit, self.Info(adUnit, format, ""));
        } else {
            // A failed load also clears a mark left by an earlier successful one.
            self._loaded[adUnit] = false;
            self.Record("callback", "LoadFailed", {{"adUnit", adUnit}, {"code", "204"}});
            if (self._callbacks.LoadFailed) self._callbacks.LoadFailed(adUnit, AdError{204, "No fill"});
        }
    });
}

// Creating a banner is what loads it; the requested position is ignored.
void LocalAdMediationClient::CreateBanner(const std::string& adUnit, BannerPosition) {
    Load(adUnit, _settings.Banner, "BANNER");
}

void LocalAdMediationClient::SetBannerCustomData(const std::string& adUnit, const std::string&) {
    Record("call", "SetBannerCustomData", {{"adUnit", adUnit}});
}

// Only the key is recorded, not the value.
void LocalAdMediationClient::SetLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                                    const std::string&) {
    Record("call", "SetLocalExtraParameter", {{"adUnit", adUnit}, {"key", key}});
}

void LocalAdMediationClient::ShowInterstitial(const std::string& adUnit, const std::string& placement,
                                              const std::optional<std::string>&) {
    Show(adUnit, placement, "INTER");
}

void LocalAdMediationClient::ShowRewardedAd(const std::string& adUnit, const std::string& placement,
                                            const std::optional<std::string>&) {
    Show(adUnit, placement, "REWARDED");
}

// Common path for full-screen ads; custom data has already been dropped by the callers.
void LocalAdMediationClient::Show(const std::string& adUnit, const std::string& placement, const std::string& format) {
    Record("call", "Show", {{"adUnit", adUnit}, {"format", format}, {"placement", placement}});
    // Reading and clearing come together: the attempt uses the ad up even if it fails below, so
    // the unit needs a new load either way. A unit never loaded reads as false.
    const bool loaded = _loaded[adUnit];
    _loaded[adUnit] = false;
    // Numbers every attempt, failed ones included; the values need only differ, not run without
    // gaps.
    const int generation = ++_generation;
    if (!loaded || _settings.DisplayFails || _showing) {
        // The failure comes one frame later, not from within the show call, so the caller has
        // returned before its handler runs.
        Later(1, [adUnit, format, placement](LocalAdMediationClient& self) {
            self.Record("callback", "DisplayFailed", {{"adUnit", adUnit}});
            if (self._callbacks.DisplayFailed)
                self._callbacks.DisplayFailed(adUnit, AdError{-23, "Ad not ready"},
                                              self.Info(adUnit, format, placement));
        });
        return;
    }
    Later(_settings.DisplayDelayFrames, [adUnit, format, placement, generation](LocalAdMediationClient& self) {
        // Stored before the Displayed callback, so CurrentShow and Close already work from inside
        // the handler.
        self._showing = Showing{adUnit, format, placement, generation, self._settings.ShowSeconds};
        self._showStartedAt = Time::UnscaledTime();
        AdInfo info = self.Info(adUnit, format, placement);
        self.Record("callback", "Displayed", {{"adUnit", adUnit}, {"placement", placement}});
        if (self._callbacks.Displayed) self._callbacks.Displayed(adUnit, info);
        // std::to_string keeps six decimals, so a revenue of 0.01 is recorded as "0.010000"; the
        // callback gets the unrounded double.
        self.Record("callback", "RevenuePaid", {{"adUnit", adUnit}, {"revenue", std::to_string(info.Revenue)}});
        if (self._callbacks.RevenuePaid)
            self._callbacks.RevenuePaid(format == "INTER" ? AdFormat::Interstitial : AdFormat::Rewarded, adUnit, info);
        std::weak_ptr<LocalAdMediationClient> weak = self.weak_from_this();
        // Counts unscaled time, so the ad still ends when the game sets its time scale to 0 during
        // it. A new weak pointer is needed because self is valid only while this action runs.
        DeliverAfterUnscaledSeconds(self._settings.ShowSeconds, [weak, generation] {
            if (auto client = weak.lock()) client->FinishShow(generation);
        });
    });
}

// Returns a copy with the remaining time worked out afresh; the stored Showing keeps the full
// length it was opened with.
std::optional<LocalAdMediationClient::Showing> LocalAdMediationClient::CurrentShow() const {
    if (!_showing) return std::nullopt;
    Showing showing = *_showing;
    // With ShowSeconds at 5, a start at 100 and the clock at 103.5, 1.5 seconds are left. The
    // clamp keeps the result at 0 if the clock passes the end before the timer has run.
    showing.SecondsLeft = std::max(0.0, _settings.ShowSeconds - (Time::UnscaledTime() - _showStartedAt));
    return showing;
}

// Ends the show early with the same callbacks as the timer; without a show it does nothing.
void LocalAdMediationClient::Close() {
    if (_showing) FinishShow(_showing->Generation);
}

void LocalAdMediationClient::FinishShow(int generation) {
    // The timer of a show the player already closed must not end the next one.
    if (!_showing || _showing->Generation != generation) return;
    // Copied out because the reset destroys the original. The reset comes before the callbacks, so
    // a Hidden handler can show the next ad without being refused for one still on screen.
    Showing ended = *_showing;
    _showing.reset();
    AdInfo info = Info(ended.AdUnit, ended.Format, ended.Placement);
    // Captures locals by reference, which holds only because it is called before this function
    // returns.
    auto reward = [this, &ended, &info] {
        Record("callback", "RewardReceived", {{"adUnit", ended.AdUnit}});
        if (_callbacks.RewardReceived) _callbacks.RewardReceived(ended.AdUnit, "reward", info);
    };
    // Only rewarded ads pay out, on one side of Hidden or the other; a RewardTiming that is
    // neither of the two texts gives no reward at all.
    const bool rewarded = ended.Format == "REWARDED";
    if (rewarded && _settings.RewardTiming == "beforeClose") reward();
    Record("callback", "Hidden", {{"adUnit", ended.AdUnit}});
    if (_callbacks.Hidden) _callbacks.Hidden(ended.AdUnit, info);
    if (rewarded && _settings.RewardTiming == "afterClose") reward();
}

// One flag serves all banner units, and it is set whether or not the banner has loaded.
void LocalAdMediationClient::ShowBanner(const std::string& adUnit) {
    _bannerVisible = true;
    Record("call", "ShowBanner", {{"adUnit", adUnit}});
}

void LocalAdMediationClient::HideBanner(const std::string& adUnit) {
    _bannerVisible = false;
    Record("call", "HideBanner", {{"adUnit", adUnit}});
}

void LocalAdMediationClient::SetBannerBackgroundColor(const std::string& adUnit, Color color) {
    Record("call", "SetBannerBackgroundColor",
           {{"adUnit", adUnit},
            {"color", std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b) + "," +
                          std::to_string(color.a)}});
}

void LocalAdMediationClient::SetHasUserConsent(bool consent) {
    Record("call", "SetHasUserConsent", {{"consent", consent ? "true" : "false"}});
}

// Writes to the general log only, without adding to the record. The list covers each unit with a
// finished load or an attempted show; one whose first load is still pending does not appear yet.
void LocalAdMediationClient::ShowMediationDebugger() {
    std::string state = std::string("LocalAdMediationClient: initialized=") + (_initialized ? "true" : "false");
    for (const auto& [unit, loaded] : _loaded) state += ", " + unit + (loaded ? " loaded" : " empty");
    state += std::string(", banner ") + (_bannerVisible ? "shown" : "hidden");
    Log::Info(state);
}

void LocalAdMediationClient::ShowConsentFlow() {
    Log::Info("LocalAdMediationClient: consent flow opened (nothing to ask here)");
    Record("call", "ShowConsentFlow");
}

// Recorded under the kind "track" with the event's own name, which sets these entries apart from
// "call" and "callback" ones.
void LocalAdMediationClient::TrackEvent(const std::string& name, const std::optional<TextParams>& parameters) {
    Record("track", name, parameters.value_or(TextParams{}));
}

}  // namespace engine
