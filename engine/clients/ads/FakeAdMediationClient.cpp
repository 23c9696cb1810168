/*
 * Implements the test double's two sides. The interface methods append a text line to the call
 * list and, apart from a scheduled answer to Initialize, trigger nothing. The Emit methods play
 * the service: they update the unit's readiness where the event implies it, then call the matching
 * callback if one is set. A test thus lets the game make its request, checks the recorded line,
 * and emits the outcome itself.
 */
#include "engine/clients/ads/FakeAdMediationClient.h"

#include "engine/clients/FrameDelivery.h"

namespace engine {

// These strings also appear as literals in the local client, which compares against them, so a
// change here has to be made there as well.
const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::Banner: return "BANNER";
    }
    return "";
}

void FakeAdMediationClient::SetUserId(const std::string& userId) { _calls.push_back("SetUserId " + userId); }
void FakeAdMediationClient::SetVerboseLogging(bool enabled) {
    _calls.push_back(std::string("SetVerboseLogging ") + (enabled ? "true" : "false"));
}
void FakeAdMediationClient::Initialize(const std::vector<std::string>& adUnitIds) {
    std::string line = "Initialize";
    for (const auto& unit : adUnitIds) line += " " + unit;
    // Recorded before the answer is scheduled, because with InitializeAfterFrames at 0 the
    // callback runs inside this call and may already look at the list. AutoGeography is read when
    // the answer fires, so a test can still change it during the wait.
    _calls.push_back(line);
    // The fake lives as long as the test scripting it; the engine reset drops this first.
    if (InitializeAfterFrames >= 0)
        DeliverAfterFrames(InitializeAfterFrames, [this] { EmitInitialized(true, AutoGeography); });
}
void FakeAdMediationClient::LoadInterstitial(const std::string& adUnit) {
    _calls.push_back("LoadInterstitial " + adUnit);
}
void FakeAdMediationClient::LoadRewardedAd(const std::string& adUnit) { _calls.push_back("LoadRewardedAd " + adUnit); }
// The position is left out of the line, so a test cannot check it through the call list.
void FakeAdMediationClient::CreateBanner(const std::string& adUnit, BannerPosition) {
    _calls.push_back("CreateBanner " + adUnit);
}
void FakeAdMediationClient::SetBannerCustomData(const std::string& adUnit, const std::string& customData) {
    _calls.push_back("SetBannerCustomData " + adUnit + " " + customData);
}
void FakeAdMediationClient::SetLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                                   const std::string& value) {
    // The line names only the key; the value goes to _extras, where a later call with the same key
    // replaces it.
    _calls.push_back("SetLocalExtraParameter " + adUnit + " " + key);
    _extras[adUnit][key] = value;
}
// Readiness is neither checked nor changed: showing an unready unit is recorded the same way, and
// the test decides between EmitDisplayed and EmitDisplayFailed. The quotes around the placement
// make an empty one visible.
void FakeAdMediationClient::ShowInterstitial(const std::string& adUnit, const std::string& placement,
                                             const std::optional<std::string>&) {
    _calls.push_back("ShowInterstitial " + adUnit + " placement='" + placement + "'");
}
void FakeAdMediationClient::ShowRewardedAd(const std::string& adUnit, const std::string& placement,
                                           const std::optional<std::string>&) {
    _calls.push_back("ShowRewardedAd " + adUnit + " placement='" + placement + "'");
}
void FakeAdMediationClient::ShowBanner(const std::string& adUnit) { _calls.push_back("ShowBanner " + adUnit); }
void FakeAdMediationClient::HideBanner(const std::string& adUnit) { _calls.push_back("HideBanner " + adUnit); }
void FakeAdMediationClient::SetBannerBackgroundColor(const std::string& adUnit, Color color) {
    _calls.push_back("SetBannerBackgroundColor " + adUnit + " " + std::to_string(color.r) + "," +
                     std::to_string(color.g) + "," + std::to_string(color.b) + "," + std::to_string(color.a));
}
void FakeAdMediationClient::SetHasUserConsent(bool consent) {
    _calls.push_back(std::string("SetHasUserConsent ") + (consent ? "true" : "false"));
}
void FakeAdMediationClient::ShowMediationDebugger() { _calls.push_back("ShowMediationDebugger"); }
void FakeAdMediationClient::ShowConsentFlow() { _calls.push_back("ShowConsentFlow"); }
void FakeAdMediationClient::TrackEvent(const std::string& name, const std::optional<TextParams>& parameters) {
    _calls.push_back("TrackEvent " + name);
    _tracked.emplace_back(name, parameters.value_or(TextParams{}));
}

// A plain text prefix, not a whole word: "ShowInterstitial inter" also finds a call for "inter-2",
// and an empty prefix finds every call.
std::vector<std::string> FakeAdMediationClient::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& call : _calls)
        if (call.compare(0, prefix.size(), prefix) == 0) found.push_back(call);
    return found;
}

// Looks the unit up with find, so asking about an unknown one gives an empty map without adding an
// entry.
std::map<std::string, std::string> FakeAdMediationClient::ExtraParameters(const std::string& adUnit) const {
    auto it = _extras.find(adUnit);
    return it == _extras.end() ? std::map<std::string, std::string>{} : it->second;
}

AdInfo FakeAdMediationClient::Info(const std::string& adUnit, AdInfo info) const {
    // A test may pass an AdInfo with only the revenue set; the unit id is filled in here, while an
    // id given on purpose is kept.
    if (info.AdUnitIdentifier.empty()) info.AdUnitIdentifier = adUnit;
    return info;
}

void FakeAdMediationClient::EmitInitialized(bool success, ConsentFlowGeography geography) {
    if (_callbacks.Initialized) _callbacks.Initialized(MediationConfiguration{success, geography});
}
void FakeAdMediationClient::EmitLoaded(const std::string& adUnit) {
    // Set before the callback, so a handler that asks IsInterstitialReady or IsRewardedAdReady at
    // once gets true.
    _ready[adUnit] = true;
    if (_callbacks.Loaded) _callbacks.Loaded(adUnit, Info(adUnit, {}));
}
void FakeAdMediationClient::EmitLoadFailed(const std::string& adUnit, int code) {
    _ready[adUnit] = false;
    if (_callbacks.LoadFailed) _callbacks.LoadFailed(adUnit, AdError{code, "load failed"});
}
void FakeAdMediationClient::EmitDisplayed(const std::string& adUnit, AdInfo info) {
    // Showing uses the ad up. Clearing the flag first means that a SetReady or EmitLoaded made
    // from within the handler is not overwritten afterwards.
    _ready[adUnit] = false;
    if (_callbacks.Displayed) _callbacks.Displayed(adUnit, Info(adUnit, std::move(info)));
}
void FakeAdMediationClient::EmitDisplayFailed(const std::string& adUnit, int code) {
    // A failed display also costs the loaded ad, so the unit stays unready until it is emitted as
    // loaded or set ready again.
    _ready[adUnit] = false;
    if (_callbacks.DisplayFailed) _callbacks.DisplayFailed(adUnit, AdError{code, "display failed"}, Info(adUnit, {}));
}
// Readiness is left alone here: an ad loaded while the previous one was on screen remains ready
// after the close.
void FakeAdMediationClient::EmitHidden(const std::string& adUnit, AdInfo info) {
    if (_callbacks.Hidden) _callbacks.Hidden(adUnit, Info(adUnit, std::move(info)));
}
// Independent of EmitHidden, so a test can put the reward before the close, after it, or leave it
// out.
void FakeAdMediationClient::EmitReward(const std::string& adUnit, AdInfo info) {
    if (_callbacks.RewardReceived) _callbacks.RewardReceived(adUnit, "reward", Info(adUnit, std::move(info)));
}
void FakeAdMediationClient::EmitRevenuePaid(AdFormat format, const std::string& adUnit, AdInfo info) {
    if (_callbacks.RevenuePaid) _callbacks.RevenuePaid(format, adUnit, Info(adUnit, std::move(info)));
}

}  // namespace engine
