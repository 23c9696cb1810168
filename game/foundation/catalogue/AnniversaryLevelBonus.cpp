/*
 * Keeps the bonus in two saved records: the counter and its started flag in the anniversary
 * record, the reward frame in the player record. Clears are ignored until StartCounting has set
 * the flag. Reaching the goal unlocks nothing by itself; CanUnlockSkin reports it and UnlockSkin
 * grants the frame.
 */
#include "game/foundation/catalogue/AnniversaryLevelBonus.h"

#include "engine/core/UniformRandom.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/levels/LevelCounts.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/foundation/save_data/AnniversaryDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"

namespace Game {

namespace {

SaveData::AnniversaryData& Record() { return SaveData::AnniversaryDataSaver::Instance().Data(); }

}  // namespace

bool AnniversaryLevelBonus::AddClearCount(SaveData::AnniversaryData& anniversary, const SaveData::LevelData& levels,
                                          GameMode gameMode, int level, Difficulty difficulty) {
    if (gameMode != GameMode::Level || !anniversary.IsClearLevelCountingStarted ||
        anniversary.ClearLevelCount >= GoalClearLevelCount)
        return false;
    // With 100 levels, a lowest uncleared level of 37 means replays do not count. A result of 101
    // means nothing is left to clear, and then replays count too.
    const bool unclearedRemain = levels.GetNotClearedMinLevelAndDifficulty().first <= LevelCounts::GetLevelNum();
    if (unclearedRemain && levels.IsCompleted(level, difficulty)) return false;
    ++anniversary.ClearLevelCount;
    return true;
}

void AnniversaryLevelBonus::AddClearCountAndSaveIfNeed(const LevelInfo& clearLevelInfo) {
    AddClearCountAndSaveIfNeed(clearLevelInfo.GameMode(), clearLevelInfo.Level(), clearLevelInfo.Difficulty());
}

void AnniversaryLevelBonus::AddClearCountAndSaveIfNeed(GameMode gameMode, int level, Difficulty difficulty) {
    auto& saver = SaveData::AnniversaryDataSaver::Instance();
    if (AddClearCount(saver.Data(), SaveData::LevelDataSaver::Instance().Data(), gameMode, level, difficulty))
        saver.Save();
}

// Later calls return early, so repeated visits write nothing.
void AnniversaryLevelBonus::StartCounting() {
    auto& saver = SaveData::AnniversaryDataSaver::Instance();
    if (saver.Data().IsClearLevelCountingStarted) return;
    saver.Data().IsClearLevelCountingStarted = true;
    saver.Save();
}

bool AnniversaryLevelBonus::IsCountingStarted() { return Record().IsClearLevelCountingStarted; }
int AnniversaryLevelBonus::GetClearLevelCount() { return Record().ClearLevelCount; }
bool AnniversaryLevelBonus::IsGoalArrived() { return Record().ClearLevelCount >= GoalClearLevelCount; }

// The count stays at the goal after the reward, so ownership is what stops a second offer.
bool AnniversaryLevelBonus::CanUnlockSkin() {
    auto& player = SaveData::PlayerDataSaver::Instance().Data();
    return !player.SkinData.HasSkin(Global::AnniversaryLevelBonusRewardKey) && IsGoalArrived();
}

// Does not test the goal itself; ask CanUnlockSkin first.
void AnniversaryLevelBonus::UnlockSkin() {
    auto& players = SaveData::PlayerDataSaver::Instance();
    players.Data().SkinData.UnlockAndSelectSkin(Global::AnniversaryLevelBonusRewardKey);
    players.Save();
}

std::pair<int, Difficulty> AnniversaryLevelBonus::GetTargetLevelAndDifficulty() {
    const int levelNum = LevelCounts::GetLevelNum();
    const int playerLevel = SaveData::PlayerDataSaver::Instance().Data().Level;
    // With 100 levels, player level 100 still gives level 100 at Normal; 101 falls through to the
    // uncleared ones.
    if (playerLevel <= levelNum) return {playerLevel, Difficulty::Normal};
    const auto lowest = SaveData::LevelDataSaver::Instance().Data().GetNotClearedMinLevelAndDifficulty();
    if (lowest.first <= levelNum) return lowest;
    // With no levels the range below would be empty, so level 1 is the fallback.
    if (levelNum < 1) return {1, Difficulty::Normal};
    auto& random = engine::UniformRandom::Shared();
    // The +1 lets the last level be drawn too.
    const int level = random.Range(1, levelNum + 1);
    // The 3 matches the Difficulty values 0 to 2 and must follow if one is added.
    return {level, static_cast<Difficulty>(random.Index(3))};
}

}  // namespace Game
