/*
 * Describes a board in play as plain records that can be written to JSON and read back. The board
 * holds which level is played, its modes and move count, a list of pieces and a list of swaps.
 * Swaps refer to pieces by name, not by pointer or position in the list, so they keep their
 * meaning across a save and load. Each record has its own pair of friend functions, visible only
 * through argument-dependent lookup, and both functions of a pair must use the same keys.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Math.h"
#include "engine/storage/JsonMapping.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/save_data/RecordJson.h"

namespace Game::SaveData {

// One piece of the board in play: where it lies now and at which angle of its list.
class PieceData {
public:
    std::string Name;
    engine::Vector3 CurrentPosition;
    // An index, not an amount in degrees; 0 is the first angle.
    int AngleIndex = 0;

    friend void ToJson(nlohmann::json& json, const PieceData& data) {
        engine::JsonWrite(json, "Name", data.Name);
        // The position has its own helper, and FromJson must use the matching reader, as the two
        // share one stored shape.
        WriteVector3(json, "CurrentPosition", data.CurrentPosition);
        engine::JsonWrite(json, "AngleIndex", data.AngleIndex);
    }
    friend void FromJson(const nlohmann::json& json, PieceData& data) {
        engine::JsonRead(json, "Name", data.Name);
        ReadVector3(json, "CurrentPosition", data.CurrentPosition);
        engine::JsonRead(json, "AngleIndex", data.AngleIndex);
    }
};

// The two pieces of one swap.
class HistoryOfSwapData {
public:
    std::string Name1;
    std::string Name2;

    friend void ToJson(nlohmann::json& json, const HistoryOfSwapData& data) {
        engine::JsonWrite(json, "Name1", data.Name1);
        engine::JsonWrite(json, "Name2", data.Name2);
    }
    friend void FromJson(const nlohmann::json& json, HistoryOfSwapData& data) {
        engine::JsonRead(json, "Name1", data.Name1);
        engine::JsonRead(json, "Name2", data.Name2);
    }
};

// The board in play. A new record has no lists and no strings at all, not empty ones: an absent
// piece list is what tells "nothing to resume".
class BoardData {
public:
    // The member has the same name as its type, so the type is written with its namespace to keep
    // the two apart. The cast gives the enum's zero value without naming an enumerator.
    Game::GameMode GameMode = static_cast<Game::GameMode>(0);
    int Level = 0;
    Game::Difficulty Difficulty = static_cast<Game::Difficulty>(0);
    Game::PuzzlePackKey PuzzlePackKey = static_cast<Game::PuzzlePackKey>(0);
    Game::EventKey EventKey = static_cast<Game::EventKey>(0);
    int Moves = 0;
    // Absent and empty are different states: a list that is present may still hold no pieces. Test
    // for a value before reading it.
    std::optional<std::vector<PieceData>> PieceDataList;
    // A new record has no vector here, so one must be created before the first swap can be
    // appended.
    std::optional<std::vector<HistoryOfSwapData>> HistoryOfSwapDataList;
    bool IsGrayscaleMode = false;
    bool IsRotateMode = false;
    // This and the next two strings are absent until set; dereferencing one without a value is
    // undefined behaviour.
    std::optional<std::string> CustomBoardTemplateName;
    std::optional<std::string> CustomBoardTextureFileName;
    std::optional<std::string> SavedVersion;

    friend void ToJson(nlohmann::json& json, const BoardData& data) {
        engine::JsonWrite(json, "GameMode", data.GameMode);
        engine::JsonWrite(json, "Level", data.Level);
        engine::JsonWrite(json, "Difficulty", data.Difficulty);
        engine::JsonWrite(json, "PuzzlePackKey", data.PuzzlePackKey);
        engine::JsonWrite(json, "EventKey", data.EventKey);
        engine::JsonWrite(json, "Moves", data.Moves);
        // The optional is passed whole. Unwrapping it here, or replacing an absent list by an
        // empty one, would lose the difference a resume depends on.
        engine::JsonWrite(json, "PieceDataList", data.PieceDataList);
        engine::JsonWrite(json, "HistoryOfSwapDataList", data.HistoryOfSwapDataList);
        engine::JsonWrite(json, "IsGrayscaleMode", data.IsGrayscaleMode);
        engine::JsonWrite(json, "IsRotateMode", data.IsRotateMode);
        engine::JsonWrite(json, "CustomBoardTemplateName", data.CustomBoardTemplateName);
        engine::JsonWrite(json, "CustomBoardTextureFileName", data.CustomBoardTextureFileName);
        engine::JsonWrite(json, "SavedVersion", data.SavedVersion);
    }
    friend void FromJson(const nlohmann::json& json, BoardData& data) {
        engine::JsonRead(json, "GameMode", data.GameMode);
        engine::JsonRead(json, "Level", data.Level);
        engine::JsonRead(json, "Difficulty", data.Difficulty);
        engine::JsonRead(json, "PuzzlePackKey", data.PuzzlePackKey);
        engine::JsonRead(json, "EventKey", data.EventKey);
        engine::JsonRead(json, "Moves", data.Moves);
        engine::JsonRead(json, "PieceDataList", data.PieceDataList);
        engine::JsonRead(json, "HistoryOfSwapDataList", data.HistoryOfSwapDataList);
        engine::JsonRead(json, "IsGrayscaleMode", data.IsGrayscaleMode);
        engine::JsonRead(json, "IsRotateMode", data.IsRotateMode);
        engine::JsonRead(json, "CustomBoardTemplateName", data.CustomBoardTemplateName);
        engine::JsonRead(json, "CustomBoardTextureFileName", data.CustomBoardTextureFileName);
        engine::JsonRead(json, "SavedVersion", data.SavedVersion);
    }
};

}  // namespace Game::SaveData
