#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonMapping.h"
#include "game/foundation/catalogue/Enums.h"

namespace Game {

// Rewarded videos watched toward unlocking each pack, keyed by the pack's member name.
class RewardVideoViewingData {
public:
    std::map<std::string, int> ViewingCountMap;

    // Adds the pack with 0 when it has no entry.
    int GetPuzzlePackViewingCount(PuzzlePackKey puzzlePackKey);
    void AddPuzzlePackViewingCount(PuzzlePackKey puzzlePackKey);
    void RemovePuzzlePackViewingCount(PuzzlePackKey puzzlePackKey);

    friend void ToJson(nlohmann::json& json, const RewardVideoViewingData& data) {
        engine::JsonWrite(json, "ViewingCountMap", data.ViewingCountMap);
    }
    friend void FromJson(const nlohmann::json& json, RewardVideoViewingData& data) {
        engine::JsonRead(json, "ViewingCountMap", data.ViewingCountMap);
    }
};

}  // namespace Game
