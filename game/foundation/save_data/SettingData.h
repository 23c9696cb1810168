/*
 * Holds the player's options and maps them to and from JSON. ToJson and FromJson go through the
 * same five keys, so a field added or renamed in one must change in the other too, or its value
 * will not survive a save and load. The initialisers are the settings of a fresh object.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/storage/JsonMapping.h"
#include "game/foundation/catalogue/Enums.h"

namespace Game::SaveData {

// The player's settings; only the settings dialog writes them.
class SettingData {
public:
    bool HapticEnabled = true;
    bool SoundEnabled = true;
    Game::Difficulty Difficulty = Game::Difficulty::Normal;
    bool IsRotationMode = false;
    bool IsGrayscaleMode = false;

    friend void ToJson(nlohmann::json& json, const SettingData& data) {
        engine::JsonWrite(json, "HapticEnabled", data.HapticEnabled);
        engine::JsonWrite(json, "SoundEnabled", data.SoundEnabled);
        engine::JsonWrite(json, "Difficulty", data.Difficulty);
        engine::JsonWrite(json, "IsRotationMode", data.IsRotationMode);
        engine::JsonWrite(json, "IsGrayscaleMode", data.IsGrayscaleMode);
    }
    // Writes into an existing object, so the keys must match the strings in ToJson letter for
    // letter.
    friend void FromJson(const nlohmann::json& json, SettingData& data) {
        engine::JsonRead(json, "HapticEnabled", data.HapticEnabled);
        engine::JsonRead(json, "SoundEnabled", data.SoundEnabled);
        engine::JsonRead(json, "Difficulty", data.Difficulty);
        engine::JsonRead(json, "IsRotationMode", data.IsRotationMode);
        engine::JsonRead(json, "IsGrayscaleMode", data.IsGrayscaleMode);
    }
};

}  // namespace Game::SaveData
