/*
 * Turns game events into named events with text parameters for one analytics client, and reads
 * remote values from the same client. Level start, completion and failure also log a progression.
 * LevelStart remembers level, mode and difficulty, and LevelStatus stamps them on the status event
 * that follows each step of a level, so LevelStart has to run first. Remote reads go through
 * GetRemoteValue, on which the integer getters and the A/B checks build.
 */
#include "game/services/hub/ByteBrewSDKProvider.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/Utf.h"
#include "game/services/hub/BuildFlags.h"

namespace Game {

namespace {

// Integer text as the remote service sends it: surrounding blanks and a leading sign are fine;
// anything else (decimals, words, out of range) counts as 0.
int ParseIntOrZero(const std::string& raw) {
    std::string text = engine::Trim(raw);
    // std::from_chars accepts a leading minus but not a plus, so one plus is removed: "+5" gives
    // 5.
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed. "2.5" parses as 2 and stops at the dot, so ptr falls
    // short of the end and the result is 0; a number too large for int is reported through ec.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return 0;
    return value;
}

std::string Text(int value) { return std::to_string(value); }

}  // namespace

ByteBrewSDKProvider::ByteBrewSDKProvider(std::shared_ptr<engine::IEventAnalyticsClient> client)
    : _client(std::move(client)) {
    // Every enum member gets an entry, so a key added to RemoteConfigKey also needs a case in
    // DefaultValue; without one its default is an empty text, which reads as 0 through
    // GetRemoteValueInt.
    for (auto key : engine::EnumValues<RemoteConfigKey>()) _remoteConfigParameters[key] = DefaultValue(key);
}

// Ends a wait still pending in InitializeLazy, whose code after the wait uses members of this
// object.
ByteBrewSDKProvider::~ByteBrewSDKProvider() { _lifetime.Cancel(); }

std::string ByteBrewSDKProvider::DefaultValue(RemoteConfigKey key) {
    switch (key) {
        case RemoteConfigKey::iStartLevel: return "5";
        case RemoteConfigKey::iStartTimer:
        case RemoteConfigKey::iRvTimer:
        case RemoteConfigKey::iTimer: return "60";
        case RemoteConfigKey::appear_animation: return "1";
        case RemoteConfigKey::hint: return "0";
        case RemoteConfigKey::notification: return "0";
        case RemoteConfigKey::abkey: return "none";
        case RemoteConfigKey::review_lv: return "3";
        case RemoteConfigKey::share_enable: return "0";
    }
    return "";
}

void ByteBrewSDKProvider::InitializeSDK() {
    _client->Start();
    // The routine is left to run by itself, so returning from here does not mean that remote
    // values have arrived.
    InitializeLazy().Forget();
}

engine::Task<void> ByteBrewSDKProvider::InitializeLazy() {
    // Inside the editor the callback fires without waiting for the client, so OnInitializedLazy
    // has to be assigned before the routine runs.
    if (BuildFlags::Current().InEditor) {
        if (OnInitializedLazy) OnInitializedLazy();
        co_return;
    }
    auto client = _client;
    // The condition holds the client through its own shared pointer, not through `this`, so
    // polling does not depend on the provider's lifetime.
    std::function<bool()> ready = [client] { return client->IsInitialized(); };
    auto waiting = engine::WaitUntil(std::move(ready), _lifetime.Token());
    co_await waiting;
    // The client is shared and may outlive this provider while still holding the callback; the
    // watch lets the callback return before it touches a destroyed `this`.
    auto alive = _alive.Watch();
    _client->SetRemoteValuesUpdatedCallback([this, alive] {
        if (alive.expired()) return;
        if (OnInitializedLazy) OnInitializedLazy();
    });
}

void ByteBrewSDKProvider::SetCustomUserDataAttribute(const std::string& key, const std::string& val) {
    _client->SetCustomUserAttribute(key, val);
}

// A debug override wins in development builds; otherwise the client is asked, with the built-in
// default passed along. Overrides set in other builds stay in the map but are not read.
std::string ByteBrewSDKProvider::GetRemoteValue(RemoteConfigKey key) {
    if (BuildFlags::Current().DevelopmentBuild) {
        if (auto it = _debugValueMap.find(key); it != _debugValueMap.end()) return it->second;
    }
    auto it = _remoteConfigParameters.find(key);
    if (it == _remoteConfigParameters.end()) return "";
    return _client->GetRemoteValue(engine::EnumName(key), it->second);
}

int ByteBrewSDKProvider::GetRemoteValueInt(RemoteConfigKey key) { return ParseIntOrZero(GetRemoteValue(key)); }

void ByteBrewSDKProvider::SetRemoteDebugValue(RemoteConfigKey key, std::optional<std::string> value) {
    if (value)
        _debugValueMap[key] = std::move(*value);
    else
        _debugValueMap.erase(key);
}

// An alternative left at none is skipped, so it cannot match by accident: with the value "none",
// IsAbKey(sltdiff) is false, though both alternatives are none. Passing none as the first key does
// match "none".
bool ByteBrewSDKProvider::IsAbKey(AbKeys key, AbKeys orKey1, AbKeys orKey2) {
    const std::string value = GetRemoteValue(RemoteConfigKey::abkey);
    if (orKey1 != AbKeys::none && value == engine::EnumName(orKey1)) return true;
    if (orKey2 != AbKeys::none && value == engine::EnumName(orKey2)) return true;
    return value == engine::EnumName(key);
}

int ByteBrewSDKProvider::GetLevelPattern() { return IsAbKey(AbKeys::sltdiff, AbKeys::none, AbKeys::none) ? 1 : 0; }

// ---- events ----

void ByteBrewSDKProvider::Custom(const std::string& name, engine::TextParams parameters) {
    _client->LogCustomEvent(name, parameters);
}

std::string ByteBrewSDKProvider::GetEnvironmentName(const std::string& mode, const std::string& difficulty) {
    return mode + "_" + difficulty;
}

// Only the space character is dropped; tabs and line breaks stay and count towards the limit.
std::string ByteBrewSDKProvider::ShortMessage(const std::string& text) {
    std::string result;
    for (char c : text)
        if (c != ' ') result += c;
    // Cut by UTF-16 units as the services count them, without splitting a character.
    std::size_t units = 0, i = 0;
    while (i < result.size()) {
        unsigned char c = static_cast<unsigned char>(result[i]);
        // The lead byte gives the UTF-8 length, and a four-byte character takes two UTF-16 units.
        // After 14 letters an emoji would make 16 units, so the cut falls before it and 14 remain.
        // A stray continuation byte counts as one, which keeps the loop advancing.
        std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        std::size_t width = length == 4 ? 2 : 1;
        if (units + width > 15) break;
        units += width;
        i += length;
    }
    // An incomplete last character can carry i past the end, hence the cap.
    return result.substr(0, std::min(i, result.size()));
}

int ByteBrewSDKProvider::RoundHalfToEven(double value) {
    // So 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
    // NaN and the infinities give 0. The clamp then keeps the value within int, because casting a
    // double outside that range is undefined behaviour.
    if (!std::isfinite(rounded)) return 0;
    return static_cast<int>(std::clamp(rounded, -2147483648.0, 2147483647.0));
}

void ByteBrewSDKProvider::LevelStart(const std::string& mode, int level, const std::string& difficulty) {
    // Stored before LevelStatus below reads them, and kept until the next LevelStart.
    _level = level;
    _mode = mode;
    _difficulty = difficulty;
    _client->LogProgression(engine::ProgressionStatus::Started, GetEnvironmentName(mode, difficulty), Text(level), "");
    LevelStatus("start");
}

// The progression carries the arguments, while the status event carries what LevelStart stored.
// After LevelStart with level 5, a call with level 6 logs 6 in the first and 5 in the second.
void ByteBrewSDKProvider::LevelComplete(const std::string& mode, int level, const std::string& difficulty, int score) {
    _client->LogProgression(engine::ProgressionStatus::Completed, GetEnvironmentName(mode, difficulty), Text(level),
                            Text(score));
    LevelStatus("complete");
}

// The reason serves twice, as the last progression field and as the status text.
void ByteBrewSDKProvider::LevelFailed(const std::string& mode, int level, const std::string& reason) {
    _client->LogProgression(engine::ProgressionStatus::Failed, mode, Text(level), reason);
    LevelStatus(reason);
}

void ByteBrewSDKProvider::LevelRetry(const std::string& mode, int level) {
    Custom("level_retry", {{"mode", mode}, {"level", Text(level)}});
    LevelStatus("retry");
}

void ByteBrewSDKProvider::LevelSkip(int level) {
    Custom("level_skip", {{"level", Text(level)}});
    LevelStatus("retry");
}

void ByteBrewSDKProvider::LevelReload() {
    Custom("level_reload", {});
    LevelStatus("reload");
}

void ByteBrewSDKProvider::LevelExit() {
    Custom("level_exit", {});
    LevelStatus("exit");
}

// Before the first LevelStart this sends level 0 with empty mode and difficulty.
void ByteBrewSDKProvider::LevelStatus(const std::string& status) {
    Custom("Level", {{"mode", _mode}, {"level", Text(_level)}, {"difficulty", _difficulty}, {"status", status}});
}

void ByteBrewSDKProvider::SkinUnlock(const std::string& skinType, const std::string& skinKey) {
    Custom("unlock_skin", {{"skinType", skinType}, {"skinKey", skinKey}});
}

void ByteBrewSDKProvider::ReceiveReward(const std::string& logName) {
    Custom("ad_receive_reward", {{"logName", logName}});
}

void ByteBrewSDKProvider::AdInterDisplay(const engine::AdInfo& adInfo) {
    // Empty names are replaced so that both parameters carry a readable value.
    Custom("ad_impression_inter", {{"networkName", adInfo.NetworkName.empty() ? "unknown" : adInfo.NetworkName},
                                   {"placement", adInfo.Placement.empty() ? "unknown" : adInfo.Placement}});
}

void ByteBrewSDKProvider::AdRewardDisplay(const engine::AdInfo& adInfo) {
    Custom("ad_impression_reward", {{"networkName", adInfo.NetworkName.empty() ? "unknown" : adInfo.NetworkName},
                                    {"placement", adInfo.Placement.empty() ? "unknown" : adInfo.Placement}});
}

void ByteBrewSDKProvider::UseHint(const std::string& usedBy) { Custom("use_hint", {{"usedBy", usedBy}}); }

void ByteBrewSDKProvider::AcquiredGems(int count, const std::string& itemType, const std::string& itemId) {
    Custom("acquired_gems", {{"count", Text(count)}, {"itemType", itemType}, {"itemId", itemId}});
}

void ByteBrewSDKProvider::UseGems(int count, const std::string& itemType, const std::string& itemId) {
    Custom("use_gems", {{"count", Text(count)}, {"itemType", itemType}, {"itemId", itemId}});
}

void ByteBrewSDKProvider::LoadBundleError(const std::string& type, const std::string& shortMsg) {
    Custom("bundle_error", {{"type", type}, {"shortMsg", ShortMessage(shortMsg)}});
}

void ByteBrewSDKProvider::DownloadError(const std::string& type, const std::string& shortMsg) {
    Custom("download_error", {{"type", type}, {"shortMsg", ShortMessage(shortMsg)}});
}

void ByteBrewSDKProvider::DownloadPicture(float downloadTime) {
    // NaN is handled first because std::clamp would pass it through. The range is 0 to 60: 75.2 is
    // sent as 60, -1 as 0 and 2.5 as 2.
    double clamped = std::isnan(downloadTime) ? 0.0 : std::clamp(static_cast<double>(downloadTime), 0.0, 60.0);
    Custom("download_picture", {{"time", Text(RoundHalfToEven(clamped))}});
}

void ByteBrewSDKProvider::DownloadSamePicture() { Custom("download_same_picture", {}); }

void ByteBrewSDKProvider::MaxLevelComplete(int level) { Custom("max_level_complete", {{"level", Text(level)}}); }

void ByteBrewSDKProvider::UnlockRoomProp(const std::string& roomKey, int propIndex) {
    Custom("unlock_room_prop", {{"roomKey", roomKey}, {"propIndex", Text(propIndex)}});
}

void ByteBrewSDKProvider::CompleteNum(int completeNum) {
    // Sends at 20, 40, 60 and so on; the first test keeps out 0, which is also divisible by 20.
    if (completeNum > 0 && completeNum % 20 == 0) Custom("complete_num", {{"completeNum", Text(completeNum)}});
}

void ByteBrewSDKProvider::ConsecutiveLoginCount(int count) {
    // Zero and negative counts send nothing.
    if (count > 0) Custom("consecutive_login_count", {{"count", Text(count)}});
}

void ByteBrewSDKProvider::TotalLoginCount(int count) {
    if (count > 0) Custom("total_login_count", {{"count", Text(count)}});
}

void ByteBrewSDKProvider::PictureRating(const std::string& mode, int level, const std::string& difficulty,
                                        const std::string& pictureRating) {
    Custom("picture_rating",
           {{"mode", mode}, {"level", Text(level)}, {"difficulty", difficulty}, {"pictureRating", pictureRating}});
}

void ByteBrewSDKProvider::PlayFriendCustomPuzzle(const std::string& puzzleId) {
    Custom("play_friend_custom_puzzle", {{"puzzleId", puzzleId}});
}

void ByteBrewSDKProvider::UploadCustomPuzzle(const std::string& puzzleId) {
    Custom("upload_custom_puzzle", {{"puzzleId", puzzleId}});
}

void ByteBrewSDKProvider::ErrorEvent(const std::string& message) {
    Custom("Level", {{"message", ShortMessage(message)}});
}

}  // namespace Game
