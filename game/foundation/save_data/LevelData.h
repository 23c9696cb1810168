#pragma once

#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonMapping.h"
#include "game/foundation/catalogue/Enums.h"

namespace Game::SaveData {

// Which levels are completed at which difficulty. Entries are only ever added, and a completion
// is never taken back. Also the per-event and per-pack table of EventData and PuzzlePackData.
class LevelData {
public:
    class DifficultyData {
    public:
        bool IsCompleted = false;

        friend void ToJson(nlohmann::json& json, const DifficultyData& data) {
            engine::JsonWrite(json, "IsCompleted", data.IsCompleted);
        }
        friend void FromJson(const nlohmann::json& json, DifficultyData& data) {
            engine::JsonRead(json, "IsCompleted", data.IsCompleted);
        }
    };

    class Data {
    public:
        std::map<Difficulty, DifficultyData> DifficultyMap;

        friend void ToJson(nlohmann::json& json, const Data& data) {
            engine::JsonWrite(json, "DifficultyMap", data.DifficultyMap);
        }
        friend void FromJson(const nlohmann::json& json, Data& data) {
            engine::JsonRead(json, "DifficultyMap", data.DifficultyMap);
        }
    };

    std::map<int, Data> LevelMap;

    void SetCompleted(int level, Difficulty difficulty);
    bool IsCompleted(int level, Difficulty difficulty) const;
    bool IsCompletedAnyDifficulty(int level) const;

    // Over the main levels 1..N (N = the main level count): the first not completed at
    // `difficulty`, or N + 1.
    int GetNotClearedMinLevel(Difficulty difficulty) const;
    // Normal, then Hard, then Expert: the first difficulty with an uncleared level, with that
    // level; (N + 1, Expert) when everything is cleared.
    std::pair<int, Difficulty> GetNotClearedMinLevelAndDifficulty() const;

    // Only the last main level is looked at, so clearing it at Hard alone makes
    // IsCompletedHard() true.
    bool IsCompletedNormal() const;
    bool IsCompletedHard() const;
    bool IsCompletedExpert() const;

    // The next level to play of an event's or a pack's table: 1 when the table is empty, else
    // 1 + the larger of 1 and the highest level completed at any difficulty.
    int GetCurrentLevel() const;

    friend void ToJson(nlohmann::json& json, const LevelData& data) {
        engine::JsonWrite(json, "LevelMap", data.LevelMap);
    }
    friend void FromJson(const nlohmann::json& json, LevelData& data) {
        engine::JsonRead(json, "LevelMap", data.LevelMap);
    }
};

}  // namespace Game::SaveData
