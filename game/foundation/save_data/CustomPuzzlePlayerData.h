#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonMapping.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/save_data/CustomPuzzleData.h"

namespace Game::SaveData {

// The player's own and received custom puzzles, the shared puzzles they reported, and the last
// choices of the custom puzzle dialogs.
class CustomPuzzlePlayerData {
public:
    std::vector<CustomPuzzleData> CustomPuzzleDataList;
    std::vector<std::string> ReportedNameList;
    // Deleted puzzles whose shared copy the cloud did not confirm removed: asked again later,
    // until their copy would have expired anyway.
    std::vector<CustomPuzzleData> PendingCloudDeleteList;
    PieceShapeType SelectedPieceShapeTypeInDialog = PieceShapeType::Circle;
    int SelectedPieceCountInDialog = 12;
    bool IsRotationModeInDialog = false;
    bool IsGrayscaleModeInDialog = false;

    std::vector<CustomPuzzleData>& GetDataList() { return CustomPuzzleDataList; }
    std::vector<std::string> GetNameList() const;
    // nullptr, with an error in the log, when no puzzle has that file name. The pointer is good
    // until the list next changes.
    CustomPuzzleData* GetData(const std::string& fileName);
    bool GetExistData(const std::string& fileName) const;
    int GetCountDataFromWeb() const;
    // Both change nothing (beyond GetData's error) for a name not in the list.
    void RenameFile(const std::string& targetFileName, std::string newFileName);
    void ChangeToUploadedState(const std::string& targetFileName);
    void AddData(CustomPuzzleData data);
    void RemoveData(const std::string& fileName);
    void AddReportedName(const std::string& name);
    bool HasReportedName(const std::string& name) const;
    void ResetReportedNameList();

    friend void ToJson(nlohmann::json& json, const CustomPuzzlePlayerData& data) {
        engine::JsonWrite(json, "CustomPuzzleDataList", data.CustomPuzzleDataList);
        engine::JsonWrite(json, "ReportedNameList", data.ReportedNameList);
        engine::JsonWrite(json, "PendingCloudDeleteList", data.PendingCloudDeleteList);
        engine::JsonWrite(json, "SelectedPieceShapeTypeInDialog", data.SelectedPieceShapeTypeInDialog);
        engine::JsonWrite(json, "SelectedPieceCountInDialog", data.SelectedPieceCountInDialog);
        engine::JsonWrite(json, "IsRotationModeInDialog", data.IsRotationModeInDialog);
        engine::JsonWrite(json, "IsGrayscaleModeInDialog", data.IsGrayscaleModeInDialog);
    }
    friend void FromJson(const nlohmann::json& json, CustomPuzzlePlayerData& data) {
        engine::JsonRead(json, "CustomPuzzleDataList", data.CustomPuzzleDataList);
        engine::JsonRead(json, "ReportedNameList", data.ReportedNameList);
        engine::JsonRead(json, "PendingCloudDeleteList", data.PendingCloudDeleteList);
        engine::JsonRead(json, "SelectedPieceShapeTypeInDialog", data.SelectedPieceShapeTypeInDialog);
        engine::JsonRead(json, "SelectedPieceCountInDialog", data.SelectedPieceCountInDialog);
        engine::JsonRead(json, "IsRotationModeInDialog", data.IsRotationModeInDialog);
        engine::JsonRead(json, "IsGrayscaleModeInDialog", data.IsGrayscaleModeInDialog);
    }
};

}  // namespace Game::SaveData
