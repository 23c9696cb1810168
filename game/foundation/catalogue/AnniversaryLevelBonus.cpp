#include "game/foundation/catalogue/AnniversaryLevelBonus.h"

#include "game/foundation/levels/LevelCounts.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/foundation/save_data/AnniversaryDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"

namespace Game {

void AnniversaryLevelBonus::AddClearCountAndSaveIfNeed(const LevelInfo& clearLevelInfo) {
    AddClearCountAndSaveIfNeed(clearLevelInfo.GameMode(), clearLevelInfo.Level(), clearLevelInfo.Difficulty());
}

void AnniversaryLevelBonus::AddClearCountAndSaveIfNeed(GameMode gameMode, int level, Difficulty difficulty) {
    auto& saver = SaveData::AnniversaryDataSaver::Instance();
    auto& anniversary = saver.Data();
    if (gameMode != GameMode::Level || !anniversary.IsClearLevelCountingStarted ||
        anniversary.ClearLevelCount >= GoalClearLevelCount)
        return;
    const auto& levels = SaveData::LevelDataSaver::Instance().Data();
    auto [minLevel, minDifficulty] = levels.GetNotClearedMinLevelAndDifficulty();
    (void)minDifficulty;
    bool unclearedRemain = minLevel <= LevelCounts::GetLevelNum();
    if (unclearedRemain && levels.IsCompleted(level, difficulty)) return;
    ++anniversary.ClearLevelCount;
    saver.Save();
}

}  // namespace Game
