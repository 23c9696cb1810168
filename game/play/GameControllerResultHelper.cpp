/*
 * Turns a finished puzzle into changes to the in-memory save records, then stores those records in
 * one batch. Complete runs the steps in a fixed order, and the order matters: the star,
 * home-puzzle and event-achievement steps read the completion records as they stood before this
 * clear, so they come before ProceedLevel marks the level as completed. The records are shared
 * through the saver singletons, so each step sees what earlier steps changed. CommitResult comes
 * last because it writes whatever those records then hold.
 */
#include "game/play/GameControllerResultHelper.h"

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/storage/SaveStore.h"
#include "game/foundation/catalogue/AnniversaryLevelBonus.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/levels/LevelCounts.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/foundation/save_data/AnniversaryDataSaver.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/foundation/save_data/DailyChallengeDataSaver.h"
#include "game/foundation/save_data/EventDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/foundation/save_data/PuzzlePackDataSaver.h"
#include "game/play/PlayPorts.h"
#include "game/play/level/LevelGroup.h"
#include "game/services/analytics/Analytics.h"

namespace Game {

using namespace SaveData;

namespace {

// A function-local static is built on first use, so the load callback and the setter find a
// constructed hook whatever the order of static initialisation.
std::function<void(GameControllerResultHelper::Step)>& Hook() {
    static std::function<void(GameControllerResultHelper::Step)> hook;
    return hook;
}

// Clears the hook at application load, so one set before the load is not called after it.
ENGINE_ON_APPLICATION_LOAD("Game::GameControllerResultHelper", [] { Hook() = nullptr; });

// Calling an empty std::function throws, so the hook is tested first. A hook that throws ends
// Complete at that step; before Step::Commit, the rewards given so far are then in memory only.
void Reached(GameControllerResultHelper::Step step) {
    if (Hook()) Hook()(step);
}

// Accepts 0 to 5, so -1 and 6 both throw. Complete calls this before paying anything; without it a
// bad mode would be caught only in ProceedLevel, after the gems had been added. A new mode with a
// value above 5 needs the bound raised here as well as a case in ProceedLevel.
void CheckMode(GameMode mode) {
    int value = static_cast<int>(mode);
    if (value < 0 || value > 5) throw engine::ArgumentOutOfRangeException("GameMode");
}

}  // namespace

void GameControllerResultHelper::SetStepHookForTests(std::function<void(Step)> hook) { Hook() = std::move(hook); }

// Nothing here checks for an earlier clear, so each call pays again and replays earn gems too;
// call it once per clear.
std::pair<int, int> GameControllerResultHelper::GiveResultRewardGem(const LevelInfo& levelInfo) {
    // The daily challenge pays one flat amount whatever its difficulty; every other mode, custom
    // puzzles included, pays by difficulty.
    const int reward = levelInfo.GameMode() == GameMode::DailyChallenge ? Global::DailyReward
                                                                        : Global::ClearReward(levelInfo.Difficulty());
    auto& player = PlayerDataSaver::Instance().Data();
    // Read before the addition, so the caller gets the old total: with 120 gems and a reward of 10
    // the pair is {120, 10} and the record holds 130.
    int own = player.GemNum;
    player.GemNum += reward;
    Analytics::AcquiredGemsFromClear(reward, levelInfo.GameMode(), levelInfo.PuzzlePackKey());
    return {own, reward};
}

// Must run before ProceedLevel, whose SetCompleted call would make a first clear look like a
// repeat. A first clear with 7 stars returns {7, 1} and leaves 8; clearing the same level and
// difficulty again returns {8, 0}.
std::pair<int, int> GameControllerResultHelper::GiveResultRewardStar(const LevelInfo& levelInfo) {
    CheckMode(levelInfo.GameMode());
    int reward = 0;
    switch (levelInfo.GameMode()) {
        case GameMode::Level:
            reward = LevelDataSaver::Instance().Data().IsCompleted(levelInfo.Level(), levelInfo.Difficulty()) ? 0 : 1;
            break;
        case GameMode::PuzzlePack:
            reward = PuzzlePackDataSaver::Instance().Data().IsCompleted(levelInfo.PuzzlePackKey(), levelInfo.Level(),
                                                                        levelInfo.Difficulty())
                         ? 0
                         : 1;
            break;
        case GameMode::Event:
            reward = EventDataSaver::Instance().Data().IsCompleted(levelInfo.EventKey(), levelInfo.Level(),
                                                                   levelInfo.Difficulty())
                         ? 0
                         : 1;
            break;
        // Daily challenge, custom puzzle and limited anniversary levels keep the reward at 0.
        default: break;
    }
    auto& player = PlayerDataSaver::Instance().Data();
    int own = player.StarNum;
    player.StarNum += reward;
    return {own, reward};
}

void GameControllerResultHelper::PrepareForHomePuzzle(const LevelInfo& levelInfo) {
    if (levelInfo.GameMode() != GameMode::Level) return;
    // A repeated clear leaves the pending check alone. This also needs the completion record from
    // before ProceedLevel.
    if (LevelDataSaver::Instance().Data().IsCompleted(levelInfo.Level(), levelInfo.Difficulty())) return;
    // The port is asked while player.Level still has its value from before this clear.
    if (!PlayPorts::Current().ReachedHomePuzzle(LevelGroup::CalcGroupNo(levelInfo.Level()), levelInfo.Difficulty()))
        return;
    auto& player = PlayerDataSaver::Instance().Data();
    player.LastNewClearedNormalLevel = levelInfo.Level();
    player.LastNewClearedDifficulty = levelInfo.Difficulty();
    // The flag is set together with the level and difficulty it refers to; all three are in the
    // player record, which CommitResult always writes.
    player.IsWaitingHomePuzzleCheck = true;
}

bool GameControllerResultHelper::AdvanceAnniversaryProgress(const LevelInfo& levelInfo) {
    // While the event is closed no count changes, and the false result keeps the anniversary
    // record out of the commit unless the mode itself needs it.
    if (!PlayPorts::Current().IsOpenAnniversary()) return false;
    // The bonus's own rule, without its save: the count reaches the store in the same commit as
    // the clear it counts.
    return AnniversaryLevelBonus::AddClearCount(AnniversaryDataSaver::Instance().Data(),
                                                LevelDataSaver::Instance().Data(), levelInfo.GameMode(),
                                                levelInfo.Level(), levelInfo.Difficulty());
}

bool GameControllerResultHelper::ProceedLevel(const LevelInfo& levelInfo, float playtime) {
    auto& player = PlayerDataSaver::Instance().Data();
    bool advanced = false;
    switch (levelInfo.GameMode()) {
        case GameMode::Level:
            LevelDataSaver::Instance().Data().SetCompleted(levelInfo.Level(), levelInfo.Difficulty());
            // Only a clear of the frontier level moves it. With player.Level at 12, clearing 12
            // gives 13 and true, while clearing 5 leaves 12 and gives false, though its completion
            // is still recorded.
            if (levelInfo.Level() == player.Level) {
                player.Level += 1;
                advanced = true;
            }
            break;
        case GameMode::DailyChallenge:
            // Only the frontier day is ever offered for play, so a clear is always the frontier's.
            player.DailyChallengeLevel += 1;
            player.DailyChallengeLastClearAt = engine::DateTime::UtcNow();
            // Daily completions are stored under Normal whatever difficulty levelInfo carries, so
            // lookups have to use Normal too.
            DailyChallengeDataSaver::Instance().Data().SetCompleted(levelInfo.Level(), Difficulty::Normal);
            advanced = true;
            break;
        case GameMode::PuzzlePack: {
            auto& packs = PuzzlePackDataSaver::Instance().Data();
            // Read before SetCompleted, since recording the clear can change which level is
            // current and the comparison below needs the old one.
            int current = packs.GetCurrentLevel(levelInfo.PuzzlePackKey());
            packs.SetCompleted(levelInfo.PuzzlePackKey(), levelInfo.Level(), levelInfo.Difficulty());
            advanced = levelInfo.Level() == current;
            break;
        }
        // Custom puzzles have no frontier to move, but the clear still counts in CompleteNum
        // below.
        case GameMode::CustomPuzzle: break;
        case GameMode::AnniversaryLimited:
            // As with the daily challenge, only the next limited level is ever offered.
            AnniversaryDataSaver::Instance().Data().LimitedLevel += 1;
            advanced = true;
            break;
        case GameMode::Event: {
            auto& events = EventDataSaver::Instance().Data();
            int current = events.GetCurrentLevel(levelInfo.EventKey());
            events.SetCompleted(levelInfo.EventKey(), levelInfo.Level(), levelInfo.Difficulty());
            advanced = levelInfo.Level() == current;
            break;
        }
        default: throw engine::ArgumentOutOfRangeException("GameMode");
    }
    // Counts every clear, replays included, and is raised before it is reported, so a stored 41 is
    // sent as 42. The throw above skips both the count and the analytics.
    player.CompleteNum += 1;
    Analytics::CompleteNum(player.CompleteNum);
    Analytics::LevelComplete(levelInfo, playtime);
    return advanced;
}

bool GameControllerResultHelper::CommitResult(const LevelInfo& levelInfo, bool anniversaryChanged) {
    std::vector<engine::SaveStore::BatchWrite> writes;
    // Gems, stars, the home-puzzle flag and CompleteNum are all in this record, so it is written
    // for every mode.
    writes.push_back(PlayerDataSaver::Instance().BatchWrite());
    switch (levelInfo.GameMode()) {
        case GameMode::Level: writes.push_back(LevelDataSaver::Instance().BatchWrite()); break;
        case GameMode::DailyChallenge: writes.push_back(DailyChallengeDataSaver::Instance().BatchWrite()); break;
        case GameMode::PuzzlePack: writes.push_back(PuzzlePackDataSaver::Instance().BatchWrite()); break;
        // LimitedLevel is in the anniversary record, so this mode always needs it written. Setting
        // the flag instead of pushing here keeps the record from entering the batch twice.
        case GameMode::AnniversaryLimited: anniversaryChanged = true; break;
        case GameMode::Event: writes.push_back(EventDataSaver::Instance().BatchWrite()); break;
        default: break;
    }
    if (anniversaryChanged) writes.push_back(AnniversaryDataSaver::Instance().BatchWrite());

    // The board's key is passed with the writes so that its removal belongs to the same batch as
    // the rewards.
    const bool saved = SaveRecordsTogether(writes, {BoardDataSaver::Key()});
    // Drops the cached board in play (and removes it, when the batch could not).
    BoardDataSaver::Instance().Delete();
    return saved;
}

GameControllerResultHelper::Outcome GameControllerResultHelper::Complete(const LevelInfo& levelInfo, float playtime) {
    CheckMode(levelInfo.GameMode());
    Outcome outcome;
    std::tie(outcome.OwnGem, outcome.RewardGem) = GiveResultRewardGem(levelInfo);
    Reached(Step::Gem);
    std::tie(outcome.OwnStar, outcome.RewardStar) = GiveResultRewardStar(levelInfo);
    Reached(Step::Star);
    PrepareForHomePuzzle(levelInfo);
    Reached(Step::HomePuzzle);
    bool anniversaryChanged = AdvanceAnniversaryProgress(levelInfo);
    Reached(Step::Anniversary);
    // Asked before ProceedLevel records this clear in the same event data.
    outcome.EventAchieved = EventDataSaver::Instance().Data().IsAchievementUnlockedNow(levelInfo);
    Reached(Step::EventAchievement);
    ProceedLevel(levelInfo, playtime);
    Reached(Step::Proceed);
    if (levelInfo.GameMode() == GameMode::DailyChallenge) PlayPorts::Current().RegisterDailyChallengeNotification();
    Reached(Step::Notification);
    // The flag from the anniversary step is carried down to here because that step changes the
    // record without saving it.
    outcome.Saved = CommitResult(levelInfo, anniversaryChanged);
    Reached(Step::Commit);
    return outcome;
}

}  // namespace Game
