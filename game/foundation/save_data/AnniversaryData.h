/*
 * Holds anniversary progress as plain fields and maps them to JSON by name. The writing and
 * reading functions must stay in step: a field handled by only one of them would not survive a
 * save and load.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/storage/JsonMapping.h"
#include "game/foundation/save_data/RecordJson.h"

namespace Game::SaveData {

// Progress in one anniversary edition; a record of another edition is replaced by a new one.
class AnniversaryData {
public:
    // Starts at -1, so a new record matches no edition numbered from 0 up.
    int AnniversaryNumber = -1;
    // The earliest date, so a record with no bonus received yet compares as older than a real day.
    engine::DateTime DailyBonusLastReceivedAt = engine::DateTime::MinValue();
    int DailyBonusReceivedCount = 0;
    int ClearLevelCount = 0;
    bool IsClearLevelCountingStarted = false;
    int LimitedLevel = 1;

    // These key strings are the stored format: after a rename, values saved under the old name are
    // no longer looked up.
    friend void ToJson(nlohmann::json& json, const AnniversaryData& data) {
        engine::JsonWrite(json, "AnniversaryNumber", data.AnniversaryNumber);
        WriteDateTime(json, "DailyBonusLastReceivedAt", data.DailyBonusLastReceivedAt);
        engine::JsonWrite(json, "DailyBonusReceivedCount", data.DailyBonusReceivedCount);
        engine::JsonWrite(json, "ClearLevelCount", data.ClearLevelCount);
        engine::JsonWrite(json, "IsClearLevelCountingStarted", data.IsClearLevelCountingStarted);
        engine::JsonWrite(json, "LimitedLevel", data.LimitedLevel);
    }
    friend void FromJson(const nlohmann::json& json, AnniversaryData& data) {
        engine::JsonRead(json, "AnniversaryNumber", data.AnniversaryNumber);
        ReadDateTime(json, "DailyBonusLastReceivedAt", data.DailyBonusLastReceivedAt);
        engine::JsonRead(json, "DailyBonusReceivedCount", data.DailyBonusReceivedCount);
        engine::JsonRead(json, "ClearLevelCount", data.ClearLevelCount);
        engine::JsonRead(json, "IsClearLevelCountingStarted", data.IsClearLevelCountingStarted);
        engine::JsonRead(json, "LimitedLevel", data.LimitedLevel);
    }
};

}  // namespace Game::SaveData
