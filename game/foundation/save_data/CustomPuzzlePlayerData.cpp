/*
 * Manages the puzzle list and the reported names, both plain vectors searched from the front.
 * Puzzles are identified by file name, and changes to a single puzzle go through GetData, so a
 * missing name is logged there and the change is skipped. Changes are made in memory only; nothing
 * here writes to storage.
 */
#include "game/foundation/save_data/CustomPuzzlePlayerData.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/foundation/core/Logging.h"

namespace Game::SaveData {

std::vector<std::string> CustomPuzzlePlayerData::GetNameList() const {
    std::vector<std::string> names;
    for (const auto& data : CustomPuzzleDataList) names.push_back(data.FileName());
    return names;
}

CustomPuzzleData* CustomPuzzlePlayerData::GetData(const std::string& fileName) {
    // The loop variable must be a reference: the address returned is that of the stored puzzle, so
    // callers change the list's own element.
    for (auto& data : CustomPuzzleDataList)
        if (data.FileName() == fileName) return &data;
    engine::Log::Error("CustomPuzzleData is not found. fileName = " + fileName);
    return nullptr;
}

// Logs nothing, unlike GetData, so it suits places where a missing name is a normal answer.
bool CustomPuzzlePlayerData::GetExistData(const std::string& fileName) const {
    return std::any_of(CustomPuzzleDataList.begin(), CustomPuzzleDataList.end(),
                       [&](const CustomPuzzleData& data) { return data.FileName() == fileName; });
}

int CustomPuzzlePlayerData::GetCountDataFromWeb() const {
    return static_cast<int>(std::count_if(CustomPuzzleDataList.begin(), CustomPuzzleDataList.end(),
                                          [](const CustomPuzzleData& data) { return data.IsFromWeb(); }));
}

void CustomPuzzlePlayerData::RenameFile(const std::string& targetFileName, std::string newFileName) {
    if (auto* data = GetData(targetFileName)) data->RenameFile(std::move(newFileName));
}

void CustomPuzzlePlayerData::ChangeToUploadedState(const std::string& targetFileName) {
    if (auto* data = GetData(targetFileName)) data->ChangeToUploadedState();
}

// Does not look for an equal file name; with two alike, GetData and RemoveData act on the first.
void CustomPuzzlePlayerData::AddData(CustomPuzzleData data) { CustomPuzzleDataList.push_back(std::move(data)); }

void CustomPuzzlePlayerData::RemoveData(const std::string& fileName) {
    // Searches by itself instead of calling GetData because erase needs an iterator.
    auto it = std::find_if(CustomPuzzleDataList.begin(), CustomPuzzleDataList.end(),
                           [&](const CustomPuzzleData& data) { return data.FileName() == fileName; });
    if (it == CustomPuzzleDataList.end()) {
        Logging::Error("CustomPuzzleContent(" + fileName + ") is not found.");
        return;
    }
    CustomPuzzleDataList.erase(it);
}

void CustomPuzzlePlayerData::AddReportedName(const std::string& name) {
    // Keeps each name in the list once; a repeated report only logs a warning.
    if (HasReportedName(name)) {
        Logging::Warning("Already registered.");
        return;
    }
    ReportedNameList.push_back(name);
}

bool CustomPuzzlePlayerData::HasReportedName(const std::string& name) const {
    return std::find(ReportedNameList.begin(), ReportedNameList.end(), name) != ReportedNameList.end();
}

void CustomPuzzlePlayerData::ResetReportedNameList() { ReportedNameList.clear(); }

}  // namespace Game::SaveData
