#pragma once

// The event-analytics provider: remote values with the A/B group, and the game's events with text
// parameters. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/EnumNames.h"
#include "engine/clients/ads/AdMediationClient.h"
#include "engine/clients/analytics/EventAnalyticsClient.h"
#include "game/services/hub/ServiceWaits.h"

namespace Game {

// The member name is the remote key.
ENGINE_ENUM(RemoteConfigKey, int, iStartLevel, iStartTimer, iRvTimer, iTimer, appear_animation, hint, notification,
            abkey, review_lv, share_enable)

// The A/B groups, as `abkey` names them.
ENGINE_ENUM(AbKeys, int, none, unlkdiff, dc_rv, intlv7, intlv9, replay, picrating, initframe, intbfrslt, inttimer70,
            sltdiff, resultshare, offline5, offline30)

class ByteBrewSDKProvider {
public:
    explicit ByteBrewSDKProvider(std::shared_ptr<engine::IEventAnalyticsClient> client);
    ~ByteBrewSDKProvider();
    ByteBrewSDKProvider(const ByteBrewSDKProvider&) = delete;
    ByteBrewSDKProvider& operator=(const ByteBrewSDKProvider&) = delete;

    // Called each time the service has delivered remote values.
    std::function<void()> OnInitializedLazy;

    void InitializeSDK();
    engine::Task<void> InitializeLazy();

    void SetCustomUserDataAttribute(const std::string& key, const std::string& val);
    std::string GetRemoteValue(RemoteConfigKey key);
    // The value as a decimal integer; 0 when it does not parse.
    int GetRemoteValueInt(RemoteConfigKey key);
    int GetInterstitialStartLevel() { return GetRemoteValueInt(RemoteConfigKey::iStartLevel); }
    int GetInterstitialStartTimer() { return GetRemoteValueInt(RemoteConfigKey::iStartTimer); }
    int GetInterstitialRvTimer() { return GetRemoteValueInt(RemoteConfigKey::iRvTimer); }
    int GetInterstitialTimer() { return GetRemoteValueInt(RemoteConfigKey::iTimer); }
    // Honoured in development builds only; std::nullopt removes the override.
    void SetRemoteDebugValue(RemoteConfigKey key, std::optional<std::string> value);
    void ClearRemoteDebugValues() { _debugValueMap.clear(); }
    bool IsAbKey(AbKeys key, AbKeys orKey1 = AbKeys::none, AbKeys orKey2 = AbKeys::none);
    // 1 in the sltdiff group, else 0: it picks the level list pattern.
    int GetLevelPattern();
    static std::string DefaultValue(RemoteConfigKey key);

    // Events (the analytics facade calls these).
    void LevelStart(const std::string& mode, int level, const std::string& difficulty);
    void LevelComplete(const std::string& mode, int level, const std::string& difficulty, int score);
    void LevelFailed(const std::string& mode, int level, const std::string& reason);
    void LevelRetry(const std::string& mode, int level);
    void LevelSkip(int level);
    void LevelReload();
    void LevelExit();
    void LevelStatus(const std::string& status);
    static std::string GetEnvironmentName(const std::string& mode, const std::string& difficulty);
    void SkinUnlock(const std::string& skinType, const std::string& skinKey);
    void ReceiveReward(const std::string& logName);
    void AdInterDisplay(const engine::AdInfo& adInfo);
    void AdRewardDisplay(const engine::AdInfo& adInfo);
    void UseHint(const std::string& usedBy);
    void AcquiredGems(int count, const std::string& itemType, const std::string& itemId);
    void UseGems(int count, const std::string& itemType, const std::string& itemId);
    void LoadBundleError(const std::string& type, const std::string& shortMsg);
    void DownloadError(const std::string& type, const std::string& shortMsg);
    void DownloadPicture(float downloadTime);
    void DownloadSamePicture();
    void MaxLevelComplete(int level);
    void UnlockRoomProp(const std::string& roomKey, int propIndex);
    void CompleteNum(int completeNum);
    void ConsecutiveLoginCount(int count);
    void TotalLoginCount(int count);
    void PictureRating(const std::string& mode, int level, const std::string& difficulty,
                       const std::string& pictureRating);
    void PlayFriendCustomPuzzle(const std::string& puzzleId);
    void UploadCustomPuzzle(const std::string& puzzleId);
    void ErrorEvent(const std::string& message);

    // Blanks removed, then cut to 15 characters.
    static std::string ShortMessage(const std::string& text);
    // To the nearest integer, halves to even.
    static int RoundHalfToEven(double value);

    engine::IEventAnalyticsClient& Client() { return *_client; }

private:
    void Custom(const std::string& name, engine::TextParams parameters);

    std::shared_ptr<engine::IEventAnalyticsClient> _client;
    std::map<RemoteConfigKey, std::string> _remoteConfigParameters;
    std::map<RemoteConfigKey, std::string> _debugValueMap;
    int _level = 0;
    std::string _mode;
    std::string _difficulty;
    AliveFlag _alive;
    engine::CancellationTokenSource _lifetime;
};

}  // namespace Game
