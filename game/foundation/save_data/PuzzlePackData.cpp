/*
 * Keeps a LevelData table for each unlocked pack and forwards level queries and completions to it.
 * Unlocking creates the entry and deleting removes it, so the map itself is the list of unlocked
 * packs. Lookups never add an entry, because that would unlock the pack.
 */
#include "game/foundation/save_data/PuzzlePackData.h"

#include "engine/base/Format.h"
#include "game/foundation/catalogue/PuzzlePackDefinition.h"
#include "game/foundation/core/Logging.h"

namespace Game::SaveData {

namespace {

void LogNotFound(Game::PuzzlePackKey puzzlePackKey) {
    Logging::Warning(engine::Format("PuzzlePackData is not found. (key = {0})", puzzlePackKey));
}

}  // namespace

// Runs for every default-constructed record, including the fallback that SaverBase::Data() passes
// to the store when loading.
PuzzlePackData::PuzzlePackData() {
    for (const auto& info : PuzzlePackDefinition::PuzzlePackInfoList())
        if (info.PuzzlePackUnlockType() == PuzzlePackUnlockType::Owned)
            LevelDataMap.emplace(info.PuzzlePackKey(), LevelData{});
}

// The packs come out in key order, since the map is sorted.
std::vector<Game::PuzzlePackKey> PuzzlePackData::PuzzlePackList() const {
    std::vector<Game::PuzzlePackKey> list;
    for (const auto& [key, data] : LevelDataMap) list.push_back(key);
    return list;
}

bool PuzzlePackData::HasPuzzlePack(Game::PuzzlePackKey puzzlePackKey) const {
    return LevelDataMap.contains(puzzlePackKey);
}

// An existing table is left alone, so creating a pack twice keeps its completions.
void PuzzlePackData::CreateData(Game::PuzzlePackKey puzzlePackKey) { LevelDataMap.try_emplace(puzzlePackKey); }

// The pack's completions go with its entry, and creating it again starts from an empty table.
void PuzzlePackData::DeleteData(Game::PuzzlePackKey puzzlePackKey) {
    if (LevelDataMap.erase(puzzlePackKey) == 0) LogNotFound(puzzlePackKey);
}

// A missing pack gives 1 without a warning, just as an empty table does; HasPuzzlePack tells the
// two apart.
int PuzzlePackData::GetCurrentLevel(Game::PuzzlePackKey puzzlePackKey) const {
    auto it = LevelDataMap.find(puzzlePackKey);
    return it == LevelDataMap.end() ? 1 : it->second.GetCurrentLevel();
}

void PuzzlePackData::SetCompleted(Game::PuzzlePackKey puzzlePackKey, int level, Difficulty difficulty) {
    auto it = LevelDataMap.find(puzzlePackKey);
    if (it == LevelDataMap.end()) {
        LogNotFound(puzzlePackKey);
        return;
    }
    it->second.SetCompleted(level, difficulty);
}

bool PuzzlePackData::IsCompleted(Game::PuzzlePackKey puzzlePackKey, int level, Difficulty difficulty) const {
    auto it = LevelDataMap.find(puzzlePackKey);
    if (it == LevelDataMap.end()) {
        LogNotFound(puzzlePackKey);
        return false;
    }
    return it->second.IsCompleted(level, difficulty);
}

}  // namespace Game::SaveData
