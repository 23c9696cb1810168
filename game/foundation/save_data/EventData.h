#pragma once

#include <map>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonMapping.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/save_data/LevelData.h"

namespace Game {
class LevelInfo;
}

namespace Game::SaveData {

// One completion table per dated event.
class EventData {
public:
    std::map<Game::EventKey, LevelData> LevelDataMap;

    int GetCurrentLevel(Game::EventKey eventKey) const;
    void SetCompleted(Game::EventKey eventKey, int level, Difficulty difficulty);
    // Adds an empty table for an event not seen yet.
    bool IsCompleted(Game::EventKey eventKey, int level, Difficulty difficulty);
    // Only the event's last level is tested at Normal; Hard and Expert test every level.
    bool IsCompletedNormal(Game::EventKey eventKey);
    bool IsCompletedHard(Game::EventKey eventKey);
    bool IsCompletedExpert(Game::EventKey eventKey);
    // Asked before the clear is recorded: whether this clear completes the whole event at its
    // difficulty.
    bool IsAchievementUnlockedNow(const LevelInfo& clearLevelInfo);
    bool IsAchievementUnlockedNow(GameMode gameMode, Game::EventKey eventKey, int level, Difficulty difficulty);

    friend void ToJson(nlohmann::json& json, const EventData& data) {
        engine::JsonWrite(json, "LevelDataMap", data.LevelDataMap);
    }
    friend void FromJson(const nlohmann::json& json, EventData& data) {
        engine::JsonRead(json, "LevelDataMap", data.LevelDataMap);
    }

private:
    bool IsCompletedAllLevels(Game::EventKey eventKey, Difficulty difficulty);
};

}  // namespace Game::SaveData
