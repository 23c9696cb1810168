/*
 * Declares the player record, whose member initialisers and constructor together define the state
 * a new player starts in. SaverBase falls back on that state when the stored record cannot be
 * read.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/storage/JsonMapping.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/save_data/ChallengeData.h"
#include "game/foundation/save_data/RecordJson.h"
#include "game/foundation/save_data/RewardVideoViewingData.h"
#include "game/foundation/save_data/SkinData.h"

namespace Game::SaveData {

// The player's progress markers, currencies, timers and flags.
class PlayerData {
public:
    // Both life times start at the moment the record is made.
    PlayerData();

    int Level = 1;
    int LastNewClearedNormalLevel = 1;
    Game::Difficulty LastNewClearedDifficulty = Game::Difficulty::Normal;
    bool IsWaitingHomePuzzleCheck = false;
    int DailyChallengeLevel = 1;
    int DailyChallengeCheckedDay = 1;
    bool DailyChallengeNotificationDialogShown = false;
    int HintNum = 3;
    int GemNum = 0;
    int StarNum = 0;
    bool IsFirstOpenDailyChallenge = true;
    // MinValue is the earliest date-time, so in a new record both times lie before any real one.
    engine::DateTime DailyBonusLastReceivedAt = engine::DateTime::MinValue();
    engine::DateTime DailyChallengeLastClearAt = engine::DateTime::MinValue();
    // Must stay declared before UnlimitedLifeEndTime, which the constructor initialises from it.
    engine::DateTime LifeFullRecoveryTime;
    engine::DateTime UnlimitedLifeEndTime;
    // The type is written in full because the member has the same name and hides it inside the
    // class.
    Game::SaveData::SkinData SkinData;
    Game::SaveData::ChallengeData ChallengeData;
    Game::RewardVideoViewingData RewardVideoViewingData;
    int CompleteNum = 0;
    bool ConvertedLevelProgressToStar = false;

    friend void ToJson(nlohmann::json& json, const PlayerData& data);
    friend void FromJson(const nlohmann::json& json, PlayerData& data);
};

}  // namespace Game::SaveData
