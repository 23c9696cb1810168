/*
 * Declares static functions only, so callers need no instance and no set-up call of their own.
 * Level flow, gem flow, ads, downloads, logins and free-form events each have their operations,
 * and the services behind them are reached through the SDK hub. The order of calls matters for
 * LevelStart, which sets the time that LevelStartTime returns.
 */
#pragma once

// The one analytics facade of the game: each operation sends its event to the receivers that want
// it, in a fixed order: event analytics (text parameters), cloud analytics (typed parameters),
// attribution (milestone tokens), mediation tracking and the partner. Nothing here throws.

#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/clients/ads/AdMediationClient.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/services/analytics/AnalyticsGameEvent.h"
#include "game/services/analytics/PictureRating.h"

namespace Game {

class LevelInfo;

class Analytics {
public:
    static void LevelStart(const LevelInfo& levelInfo);
    // The playtime is rounded to a whole number before it is sent.
    static void LevelComplete(const LevelInfo& levelInfo, float playtime);
    static void LevelSkip(int level);
    static void LevelReload();
    static void LevelExit();
    static void TutorialComplete();
    static void MaxLevelComplete(int level);
    // Call it for every new count; the milestones are picked out inside.
    static void CompleteNum(int num);
    static void PictureRating(const LevelInfo& levelInfo, Game::PictureRating pictureRating);
    static void ProductReview();
    static void UseHint(const std::string& usedBy);
    static void UsedGemsFromHint();
    // Sends nothing but a log warning when the skin key is not in the catalogue.
    static void UsedGemsFromUnlockSkin(int gemCount, SkinKey skinKey);
    static void SkinUnlock(SkinType skinType, SkinKey skinKey, SkinUnlockType skinUnlockType);
    // packKey is read only when mode is PuzzlePack.
    static void AcquiredGemsFromClear(int gemCount, GameMode mode, PuzzlePackKey packKey);
    static void AcquiredGemsFromCalendarGiftBox(int gemCount);
    static void AcquiredGemsFromAd(int gemCount, const std::string& itemId);
    static void AcquiredGemsFromAnniversaryLogin(int gemCount, const std::string& itemId);
    // The level is ignored; only logName is sent.
    static void ReceiveReward(int level, const std::string& logName);
    // This hook and the next send nothing; the display events are sent by AdInterDisplay and
    // AdRewardDisplay.
    static void AdInterBeforeDisplay() {}
    static void AdRewardBeforeDisplay() {}
    static void AdInterDisplay(const engine::AdInfo& adInfo);
    static void AdRewardDisplay(const engine::AdInfo& adInfo);
    // The revenue event, separate from the display event above; it goes to Firebase alone.
    static void AdTrackingInter(const engine::AdInfo& adInfo);
    static void AdTrackingReward(const engine::AdInfo& adInfo);
    static void AdTrackingBanner(const engine::AdInfo& adInfo);
    static void LoadBundleError(const std::string& type, const std::string& shortMsg);
    static void DownloadError(const std::string& type, const std::string& shortMsg);
    static void DownloadPicture(float downloadTime);
    // The picture name is not sent.
    static void DownloadSamePicture(const std::string& pictureName);
    static void UnlockRoomProp(RoomKey roomKey, int propIndex);
    static void PlayFriendCustomPuzzle(const std::string& puzzleId);
    static void UploadCustomPuzzle(const std::string& puzzleId);
    static void ConsecutiveLoginCount(int count);
    static void TotalLoginCount(int count);
    static void SetUserProperty(const std::string& name, const std::string& val);
    static void AppOpen();
    // The LogEvent overloads reach Firebase alone, not the other receivers.
    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const engine::ParamList& eventParams);
    static void LogEvent(const AnalyticsGameEvent& gameEvent);

    // The mode name of the level events: a pack level is "PuzzlePack_<key>".
    static std::string LevelModeName(const LevelInfo& levelInfo);
    // UTC time of the latest LevelStart, or a default DateTime when no level has started since
    // application load.
    static engine::DateTime LevelStartTime();

private:
    // Does nothing for an empty token.
    static void Attribution(const std::string& token);
};

}  // namespace Game
