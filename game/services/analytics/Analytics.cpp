/*
 * Implements the analytics facade by translating game values into the names, numbers and token
 * lookups that the receivers take. Most operations go straight through Hub() to one or more
 * providers; mediation events go through MaxTrackingSDKProvider. Milestone operations first look
 * up an attribution token, where an empty token means that attribution gets nothing while the
 * other receivers still do. The one piece of state is the level start time, written by LevelStart
 * and read through LevelStartTime. Whether an event is held, dropped or sent before a service is
 * ready is decided by the provider, not here.
 */
#include "game/services/analytics/Analytics.h"

#include "engine/core/Application.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/catalogue/SkinDefinition.h"
#include "game/foundation/core/Logging.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/services/ads/MaxTrackingSDKProvider.h"
#include "game/services/attribution/AdjustEventToken.h"
#include "game/services/hub/SDKProvider.h"

namespace Game {

namespace {

// A function-local static is built on first use, so the load hook below can write to it whatever
// the order of static initialization.
engine::DateTime& LevelStartTimeSlot() {
    static engine::DateTime time;
    return time;
}

// Puts the slot back to a default DateTime on application load, so no start time is carried over
// from an earlier run.
ENGINE_ON_APPLICATION_LOAD("Game::Analytics", [] { LevelStartTimeSlot() = engine::DateTime(); });

SDKProvider& Hub() { return SDKProvider::Instance(); }

// The enumerator's name becomes part of the reported data, so renaming an enumerator splits its
// statistics.
std::string Name(auto value) { return std::string(engine::EnumName(value)); }

// A missing token table is a build fault; the other receivers must still get the event.
template <class F>
std::string TokenOrEmpty(F lookup) {
    try {
        return lookup();
    } catch (const std::exception& e) {
        Logging::Error(std::string("Attribution token table is not usable: ") + e.what());
        // Attribution() ignores an empty token, so a failed lookup ends as "no attribution event".
        return "";
    }
}

}  // namespace

engine::DateTime Analytics::LevelStartTime() { return LevelStartTimeSlot(); }

std::string Analytics::LevelModeName(const LevelInfo& levelInfo) {
    if (levelInfo.GameMode() == GameMode::PuzzlePack) return "PuzzlePack_" + Name(levelInfo.PuzzlePackKey());
    return Name(levelInfo.GameMode());
}

// The token stands in the place of the event name, and the event has an empty parameter list.
// Empty is the normal case for a count that is no milestone.
void Analytics::Attribution(const std::string& token) {
    if (token.empty()) return;
    Hub().Adjust().LogEvent(AnalyticsGameEvent(token));
}

void Analytics::LevelStart(const LevelInfo& levelInfo) {
    // Every start overwrites the slot, a restart of the same level included. The time is UTC, so
    // compare it with UTC times.
    LevelStartTimeSlot() = engine::DateTime::UtcNow();
    const std::string mode = LevelModeName(levelInfo);
    Hub().ByteBrew().LevelStart(mode, levelInfo.Level(), Name(levelInfo.Difficulty()));
    Hub().Firebase().LogEvent("level_start", {{"level", std::int64_t{levelInfo.Level()}}, {"mode", mode}});
    // The mediation event carries a bare level number without a mode, so other modes are left out;
    // their numbers could not be told apart from those of normal levels.
    if (levelInfo.GameMode() == GameMode::Level) MaxTrackingSDKProvider::Gaming::TrackLevelStart(levelInfo.Level());
}

void Analytics::LevelComplete(const LevelInfo& levelInfo, float playtime) {
    // Rounded once, so that ByteBrew's score and Firebase's "time" are the same whole number.
    const int score = ByteBrewSDKProvider::RoundHalfToEven(playtime);
    const std::string mode = LevelModeName(levelInfo);
    Hub().ByteBrew().LevelComplete(mode, levelInfo.Level(), Name(levelInfo.Difficulty()), score);
    Hub().Firebase().LogEvent(
        "level_complete", {{"level", std::int64_t{levelInfo.Level()}}, {"mode", mode}, {"time", std::int64_t{score}}});
    if (levelInfo.GameMode() == GameMode::Level) MaxTrackingSDKProvider::Gaming::TrackLevelComplete(levelInfo.Level());
}

void Analytics::LevelSkip(int level) { Hub().ByteBrew().LevelSkip(level); }
void Analytics::LevelReload() { Hub().ByteBrew().LevelReload(); }
void Analytics::LevelExit() { Hub().ByteBrew().LevelExit(); }
void Analytics::TutorialComplete() { MaxTrackingSDKProvider::Gaming::TrackTutorialComplete(); }
void Analytics::MaxLevelComplete(int level) { Hub().ByteBrew().MaxLevelComplete(level); }

void Analytics::CompleteNum(int num) {
    // With num 20 the lookup may give a token and attribution is told; with 25 it gives "" and
    // only the two calls below have an effect.
    Attribution(TokenOrEmpty([num] { return AdjustEventToken::GetCompleteNumToken(num); }));
    Hub().Firebase().CompleteNum(num);
    Hub().ByteBrew().CompleteNum(num);
}

// Sends the plain mode name, without the pack key that LevelModeName adds for puzzle packs.
void Analytics::PictureRating(const LevelInfo& levelInfo, Game::PictureRating pictureRating) {
    Hub().ByteBrew().PictureRating(Name(levelInfo.GameMode()), levelInfo.Level(), Name(levelInfo.Difficulty()),
                                   Name(pictureRating));
}

void Analytics::ProductReview() { MaxTrackingSDKProvider::Generic::TrackProductReview(); }

void Analytics::UseHint(const std::string& usedBy) {
    MaxTrackingSDKProvider::Gaming::TrackUseProp();
    Hub().ByteBrew().UseHint(usedBy);
}

// The amount is the catalogue constant and not an argument, so it matches the gems spent only
// while hints are charged at that constant.
void Analytics::UsedGemsFromHint() { Hub().ByteBrew().UseGems(Global::HintNeedGemCount, "Hint", "Hint"); }

void Analytics::UsedGemsFromUnlockSkin(int gemCount, SkinKey skinKey) {
    // The skin type is part of the item id and comes from the catalogue, so a key without a
    // definition sends no event and leaves a warning.
    if (const auto* info = SkinDefinition::Find(skinKey)) {
        Hub().ByteBrew().UseGems(gemCount, "UnlockSkin", "Unlock_" + Name(info->SkinType()));
        return;
    }
    Logging::Warning("skinInfo is not found.");
}

// The unlock type is accepted but not sent.
void Analytics::SkinUnlock(SkinType skinType, SkinKey skinKey, SkinUnlockType) {
    Hub().ByteBrew().SkinUnlock(Name(skinType), Name(skinKey));
}

void Analytics::AcquiredGemsFromClear(int gemCount, GameMode mode, PuzzlePackKey packKey) {
    // Builds the same text as LevelModeName, from a mode and key instead of a LevelInfo. Change
    // both together, or gem rewards and level events will name a pack differently.
    const std::string itemId = mode == GameMode::PuzzlePack ? "PuzzlePack_" + Name(packKey) : Name(mode);
    Hub().ByteBrew().AcquiredGems(gemCount, "ClearReward", itemId);
}

void Analytics::AcquiredGemsFromCalendarGiftBox(int gemCount) {
    Hub().ByteBrew().AcquiredGems(gemCount, "ClearReward", "CalendarGiftBox");
}

void Analytics::AcquiredGemsFromAd(int gemCount, const std::string& itemId) {
    Hub().ByteBrew().AcquiredGems(gemCount, "AdReward", itemId);
}

void Analytics::AcquiredGemsFromAnniversaryLogin(int gemCount, const std::string& itemId) {
    Hub().ByteBrew().AcquiredGems(gemCount, "AnniversaryLogin", itemId);
}

void Analytics::ReceiveReward(int, const std::string& logName) { Hub().ByteBrew().ReceiveReward(logName); }

void Analytics::AdInterDisplay(const engine::AdInfo& adInfo) {
    Hub().ByteBrew().AdInterDisplay(adInfo);
    Hub().Lumadex().ReportInterstitialView(adInfo.Revenue, adInfo.NetworkName, adInfo.Placement);
    // An interstitial adds 1 to the ad score and a rewarded ad 1.5. The value is an integer here
    // and a floating-point number there.
    Hub().Firebase().LogEvent("ad_score", {{"value", std::int64_t{1}}});
}

void Analytics::AdRewardDisplay(const engine::AdInfo& adInfo) {
    Hub().ByteBrew().AdRewardDisplay(adInfo);
    Hub().Lumadex().ReportRewardedView(adInfo.Revenue, adInfo.NetworkName, adInfo.Placement);
    Hub().Firebase().LogEvent("ad_score", {{"value", 1.5}});
}

// The three formats share one call; the event tells them apart by the ad's own Format field.
void Analytics::AdTrackingInter(const engine::AdInfo& adInfo) { Hub().Firebase().AdTracking(adInfo); }
void Analytics::AdTrackingReward(const engine::AdInfo& adInfo) { Hub().Firebase().AdTracking(adInfo); }
void Analytics::AdTrackingBanner(const engine::AdInfo& adInfo) { Hub().Firebase().AdTracking(adInfo); }

void Analytics::LoadBundleError(const std::string& type, const std::string& shortMsg) {
    Hub().ByteBrew().LoadBundleError(type, shortMsg);
}

void Analytics::DownloadError(const std::string& type, const std::string& shortMsg) {
    Hub().ByteBrew().DownloadError(type, shortMsg);
}

void Analytics::DownloadPicture(float downloadTime) { Hub().ByteBrew().DownloadPicture(downloadTime); }
void Analytics::DownloadSamePicture(const std::string&) { Hub().ByteBrew().DownloadSamePicture(); }

void Analytics::UnlockRoomProp(RoomKey roomKey, int propIndex) {
    Hub().ByteBrew().UnlockRoomProp(Name(roomKey), propIndex);
}

void Analytics::PlayFriendCustomPuzzle(const std::string& puzzleId) {
    Hub().ByteBrew().PlayFriendCustomPuzzle(puzzleId);
}
void Analytics::UploadCustomPuzzle(const std::string& puzzleId) { Hub().ByteBrew().UploadCustomPuzzle(puzzleId); }

void Analytics::ConsecutiveLoginCount(int count) {
    // Only counts 3 to 7 have a token, so day 8 reaches ByteBrew but not attribution.
    Attribution(TokenOrEmpty([count] { return AdjustEventToken::GetConsecutiveLoginCountToken(count); }));
    Hub().ByteBrew().ConsecutiveLoginCount(count);
}

void Analytics::TotalLoginCount(int count) {
    Attribution(TokenOrEmpty([count] { return AdjustEventToken::GetTotalLoginCountToken(count); }));
    Hub().ByteBrew().TotalLoginCount(count);
}

void Analytics::SetUserProperty(const std::string& name, const std::string& val) {
    Hub().Firebase().SetUserProperty(name, val);
}

void Analytics::AppOpen() { MaxTrackingSDKProvider::Generic::TrackAppOpen(); }

void Analytics::LogEvent(const std::string& eventName) { Hub().Firebase().LogEvent(AnalyticsGameEvent(eventName)); }

// The list is copied into the event by the provider, so the caller may change or drop its own
// afterwards.
void Analytics::LogEvent(const std::string& eventName, const engine::ParamList& eventParams) {
    Hub().Firebase().LogEvent(eventName, eventParams);
}

void Analytics::LogEvent(const AnalyticsGameEvent& gameEvent) { Hub().Firebase().LogEvent(gameEvent); }

}  // namespace Game
