/*
 * Sets the life timers of a new player record and maps the record to and from JSON field by field.
 * ToJson and FromJson share one set of field names, which form the stored format, so a name
 * changed on one side alone no longer round-trips. The four date-times go through the helpers of
 * RecordJson.h, and the other fields through the engine's mapping.
 */
#include "game/foundation/save_data/PlayerData.h"

namespace Game::SaveData {

// UnlimitedLifeEndTime copies LifeFullRecoveryTime instead of reading the clock again, so both
// hold the same instant. That relies on LifeFullRecoveryTime being declared first, because members
// are initialised in declaration order.
PlayerData::PlayerData()
    : LifeFullRecoveryTime(engine::DateTime::UtcNow()), UnlimitedLifeEndTime(LifeFullRecoveryTime) {}

// A member added to the class is stored only once it is listed here, and restored only once
// FromJson lists it too.
void ToJson(nlohmann::json& json, const PlayerData& data) {
    engine::JsonWrite(json, "Level", data.Level);
    engine::JsonWrite(json, "LastNewClearedNormalLevel", data.LastNewClearedNormalLevel);
    engine::JsonWrite(json, "LastNewClearedDifficulty", data.LastNewClearedDifficulty);
    engine::JsonWrite(json, "IsWaitingHomePuzzleCheck", data.IsWaitingHomePuzzleCheck);
    engine::JsonWrite(json, "DailyChallengeLevel", data.DailyChallengeLevel);
    engine::JsonWrite(json, "DailyChallengeCheckedDay", data.DailyChallengeCheckedDay);
    engine::JsonWrite(json, "DailyChallengeNotificationDialogShown", data.DailyChallengeNotificationDialogShown);
    engine::JsonWrite(json, "HintNum", data.HintNum);
    engine::JsonWrite(json, "GemNum", data.GemNum);
    engine::JsonWrite(json, "StarNum", data.StarNum);
    engine::JsonWrite(json, "IsFirstOpenDailyChallenge", data.IsFirstOpenDailyChallenge);
    WriteDateTime(json, "DailyBonusLastReceivedAt", data.DailyBonusLastReceivedAt);
    WriteDateTime(json, "DailyChallengeLastClearAt", data.DailyChallengeLastClearAt);
    WriteDateTime(json, "LifeFullRecoveryTime", data.LifeFullRecoveryTime);
    WriteDateTime(json, "UnlimitedLifeEndTime", data.UnlimitedLifeEndTime);
    engine::JsonWrite(json, "SkinData", data.SkinData);
    engine::JsonWrite(json, "ChallengeData", data.ChallengeData);
    engine::JsonWrite(json, "RewardVideoViewingData", data.RewardVideoViewingData);
    engine::JsonWrite(json, "CompleteNum", data.CompleteNum);
    engine::JsonWrite(json, "ConvertedLevelProgressToStar", data.ConvertedLevelProgressToStar);
}

// Fields are read straight into data, so an exception from a later field leaves the earlier ones
// already replaced. SaverBase::Data() builds a new record after a SaveStoreReadException rather
// than using a half-read one.
void FromJson(const nlohmann::json& json, PlayerData& data) {
    engine::JsonRead(json, "Level", data.Level);
    engine::JsonRead(json, "LastNewClearedNormalLevel", data.LastNewClearedNormalLevel);
    engine::JsonRead(json, "LastNewClearedDifficulty", data.LastNewClearedDifficulty);
    engine::JsonRead(json, "IsWaitingHomePuzzleCheck", data.IsWaitingHomePuzzleCheck);
    engine::JsonRead(json, "DailyChallengeLevel", data.DailyChallengeLevel);
    engine::JsonRead(json, "DailyChallengeCheckedDay", data.DailyChallengeCheckedDay);
    engine::JsonRead(json, "DailyChallengeNotificationDialogShown", data.DailyChallengeNotificationDialogShown);
    engine::JsonRead(json, "HintNum", data.HintNum);
    engine::JsonRead(json, "GemNum", data.GemNum);
    engine::JsonRead(json, "StarNum", data.StarNum);
    engine::JsonRead(json, "IsFirstOpenDailyChallenge", data.IsFirstOpenDailyChallenge);
    // When one of these four fields is absent, data keeps the value it came with, which in a new
    // record is MinValue for the first two and the construction time for the life timers.
    ReadDateTime(json, "DailyBonusLastReceivedAt", data.DailyBonusLastReceivedAt);
    ReadDateTime(json, "DailyChallengeLastClearAt", data.DailyChallengeLastClearAt);
    ReadDateTime(json, "LifeFullRecoveryTime", data.LifeFullRecoveryTime);
    ReadDateTime(json, "UnlimitedLifeEndTime", data.UnlimitedLifeEndTime);
    engine::JsonRead(json, "SkinData", data.SkinData);
    engine::JsonRead(json, "ChallengeData", data.ChallengeData);
    engine::JsonRead(json, "RewardVideoViewingData", data.RewardVideoViewingData);
    engine::JsonRead(json, "CompleteNum", data.CompleteNum);
    engine::JsonRead(json, "ConvertedLevelProgressToStar", data.ConvertedLevelProgressToStar);
}

}  // namespace Game::SaveData
