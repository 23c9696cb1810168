/*
 * Records completed daily challenge levels in nested maps, by level and then by difficulty, and
 * stores them as JSON. Marking a level creates the entries it needs, while asking creates none.
 */
#pragma once

#include <map>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonMapping.h"
#include "game/foundation/save_data/LevelData.h"

namespace Game::SaveData {

// Which daily challenge levels are completed; the same table shape as LevelData's.
class DailyChallengeData {
public:
    std::map<int, LevelData::Data> LevelMap;

    void SetCompleted(int level, Difficulty difficulty) {
        LevelMap[level].DifficultyMap[difficulty].IsCompleted = true;
    }
    bool IsCompleted(int level, Difficulty difficulty) const {
        // Uses find because operator[] would insert and is not allowed in a const method. An
        // absent level or difficulty means not completed.
        auto levelIt = LevelMap.find(level);
        if (levelIt == LevelMap.end()) return false;
        auto it = levelIt->second.DifficultyMap.find(difficulty);
        return it != levelIt->second.DifficultyMap.end() && it->second.IsCompleted;
    }

    friend void ToJson(nlohmann::json& json, const DailyChallengeData& data) {
        engine::JsonWrite(json, "LevelMap", data.LevelMap);
    }
    friend void FromJson(const nlohmann::json& json, DailyChallengeData& data) {
        engine::JsonRead(json, "LevelMap", data.LevelMap);
    }
};

}  // namespace Game::SaveData
