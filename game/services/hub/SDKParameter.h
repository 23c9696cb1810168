#pragma once

// The services' settings: unit ids, keys, app tokens and ids. The repository ships dummy values in
// the resource "SDKParameter"; real values are laid over them from an untracked file (the resource
// "SDKParameter.local", or the file named by the environment variable PUZZLE_SDK_PARAMETER_FILE).
// Nothing here is ever logged: the SDK key and the app tokens are credentials.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace Game {

class SDKParameter {
public:
    static constexpr float DefaultAdCloseTimeoutSeconds = 120.0f;
    struct MAXParameter {
        std::string bannerAdUnitIdAndroid;
        std::string bannerAdUnitIdIos;
        std::string interstitialAdUnitIdAndroid;
        std::string interstitialAdUnitIdIos;
        int interstitialStartLevel = 0;
        float interstitialStartTimer = 0;
        float interstitialTimer = 0;
        std::string privacyPolicy;
        std::string rewardedAdUnitIdAndroid;
        std::string rewardedAdUnitIdIos;
        float rvInterstitialTimer = 0;
        std::string sdkKey;
        std::string termsOfService;
        // How long (unscaled seconds) a displayed ad may stay without reporting its close before
        // the game stops waiting for it. Zero or less, or not a number, means the default.
        float adCloseTimeoutSeconds = DefaultAdCloseTimeoutSeconds;
    };
    struct AdjustParameter {
        std::string android;
        std::string ios;
    };
    struct AdMobParameter {
        std::string android;
        std::string ios;
    };
    struct FacebookParameter {
        std::string appId;
        std::string appName;
    };
    // The bidder's app and slot ids (the Android set is the one used).
    struct AmazonParameter {
        std::string androidAppId, iosAppId;
        std::string androidBannerSlotId, iosBannerSlotId;
        std::string androidTabletBannerSlotId, iosTabletBannerSlotId;
        std::string androidInterSlotId, iosInterSlotId;
        std::string androidInterVideoSlotId, iosInterVideoSlotId;
    };

    static constexpr const char* ResourceName = "SDKParameter";
    static constexpr const char* LocalResourceName = "SDKParameter.local";
    static constexpr const char* LocalFileVariable = "PUZZLE_SDK_PARAMETER_FILE";

    // Reads a settings object. Members not given keep their defaults ("" and 0, the ad close time
    // limit DefaultAdCloseTimeoutSeconds); anything that is not an object, or a member of the
    // wrong type or out of its type's range, throws engine::FormatException naming the field
    // (never its value).
    static SDKParameter FromJson(const nlohmann::json& json);
    // The resource with the untracked values laid over it. A missing resource or file throws
    // engine::IOException; a malformed one (not JSON, a number beyond double, a bad member)
    // engine::FormatException, with a message that says which.
    static SDKParameter Load();
    // The same from text already loaded (the resource's), for the asynchronous load.
    static SDKParameter LoadFromText(const std::string& resourceText);

    const AdjustParameter& Adjust() const { return _adjust; }
    const AdMobParameter& AdMob() const { return _admob; }
    const std::string& AppName() const { return _appName; }
    void SetAppName(std::string value) { _appName = std::move(value); }
    const std::string& BundleIDAndroid() const { return _bundleIdAndroid; }
    void SetBundleIDAndroid(std::string value) { _bundleIdAndroid = std::move(value); }
    const std::string& BundleIDiOS() const { return _bundleIdIOs; }
    void SetBundleIDiOS(std::string value) { _bundleIdIOs = std::move(value); }
    const FacebookParameter& Facebook() const { return _facebook; }
    const MAXParameter& MAX() const { return _max; }
    const std::string& GoogleServicesJson() const { return _googleServivesJson; }
    void SetGoogleServicesJson(std::string value) { _googleServivesJson = std::move(value); }
    const std::string& GoogleServicesInfo() const { return _googleServivesInfo; }
    void SetGoogleServicesInfo(std::string value) { _googleServivesInfo = std::move(value); }
    const AmazonParameter& Amazon() const { return _amazon; }

private:
    static SDKParameter Read(const nlohmann::json& json);

    AdjustParameter _adjust;
    AdMobParameter _admob;
    std::string _appName;
    std::string _bundleIdAndroid;
    std::string _bundleIdIOs;
    FacebookParameter _facebook;
    MAXParameter _max;
    std::string _googleServivesJson;
    std::string _googleServivesInfo;
    AmazonParameter _amazon;
};

}  // namespace Game
