#pragma once

#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonMapping.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/save_data/LevelData.h"

namespace Game::SaveData {

// One completion table per unlocked pack: a pack is unlocked exactly when it has an entry.
class PuzzlePackData {
public:
    // Holds an empty table for each pack owned from the start.
    PuzzlePackData();

    std::map<Game::PuzzlePackKey, LevelData> LevelDataMap;

    std::vector<Game::PuzzlePackKey> PuzzlePackList() const;
    bool HasPuzzlePack(Game::PuzzlePackKey puzzlePackKey) const;
    void CreateData(Game::PuzzlePackKey puzzlePackKey);
    void DeleteData(Game::PuzzlePackKey puzzlePackKey);
    int GetCurrentLevel(Game::PuzzlePackKey puzzlePackKey) const;
    // A pack without an entry logs a warning; nothing is stored and nothing is completed.
    void SetCompleted(Game::PuzzlePackKey puzzlePackKey, int level, Difficulty difficulty);
    bool IsCompleted(Game::PuzzlePackKey puzzlePackKey, int level, Difficulty difficulty) const;

    friend void ToJson(nlohmann::json& json, const PuzzlePackData& data) {
        engine::JsonWrite(json, "LevelDataMap", data.LevelDataMap);
    }
    friend void FromJson(const nlohmann::json& json, PuzzlePackData& data) {
        engine::JsonRead(json, "LevelDataMap", data.LevelDataMap);
    }
};

}  // namespace Game::SaveData
