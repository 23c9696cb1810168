#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/storage/JsonMapping.h"
#include "game/foundation/save_data/RecordJson.h"

namespace Game::SaveData {

// One custom puzzle: the player's own (named by an encoded GUID) or one received from another
// player, and whether a shared copy is in the cloud.
class CustomPuzzleData {
public:
    CustomPuzzleData() = default;
    CustomPuzzleData(std::string fileName, std::string templateName, bool isFromWeb)
        : _fileName(std::move(fileName)), _templateName(std::move(templateName)), _isFromWeb(isFromWeb) {}

    const std::string& FileName() const { return _fileName; }
    const std::string& TemplateName() const { return _templateName; }
    bool IsFromWeb() const { return _isFromWeb; }

    void RenameFile(std::string newFileName) { _fileName = std::move(newFileName); }
    // Shared copies live 14 days from the upload.
    void ChangeToUploadedState();
    // A copy expiring exactly now still counts.
    bool HasValidFileInWebStorage() const;

private:
    std::string _fileName;
    std::string _templateName = "Pieces_15_A";
    bool _isFromWeb = false;
    bool _uploadedToWeb = false;
    engine::DateTime _expireAt = engine::DateTime::MinValue();

    friend void ToJson(nlohmann::json& json, const CustomPuzzleData& data) {
        engine::JsonWrite(json, "_fileName", data._fileName);
        engine::JsonWrite(json, "_templateName", data._templateName);
        engine::JsonWrite(json, "_isFromWeb", data._isFromWeb);
        engine::JsonWrite(json, "_uploadedToWeb", data._uploadedToWeb);
        WriteDateTime(json, "_expireAt", data._expireAt);
    }
    friend void FromJson(const nlohmann::json& json, CustomPuzzleData& data) {
        engine::JsonRead(json, "_fileName", data._fileName);
        engine::JsonRead(json, "_templateName", data._templateName);
        engine::JsonRead(json, "_isFromWeb", data._isFromWeb);
        engine::JsonRead(json, "_uploadedToWeb", data._uploadedToWeb);
        ReadDateTime(json, "_expireAt", data._expireAt);
    }
};

}  // namespace Game::SaveData
