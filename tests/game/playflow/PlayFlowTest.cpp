/*
 * Plays one level in each of five modes from start to finish and checks what the clear pays,
 * records and leaves behind. The cases run one after another in a single test on the same player
 * data, so balances carry over and each round compares with the values read just before it. A
 * round goes from Play through dragging to the result, then closes the result and waits for the
 * play's task to end. The ad count and the unobserved errors are checked once, over the whole run.
 */
#include "tests/game/playflow/PlayFlowFixture.h"

#include "game/foundation/levels/LevelInfo.h"
#include "game/foundation/save_data/AnniversaryDataSaver.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/foundation/save_data/DailyChallengeDataSaver.h"
#include "game/foundation/save_data/EventDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PuzzlePackDataSaver.h"

namespace playflowtest {
namespace {

using Game::Difficulty;
using Game::GameMode;
using Game::LevelInfo;
using State = Game::GameController::State;
namespace SaveData = Game::SaveData;

// Every mode, from PlayGameAsync through dragged swaps to the result screen and back home.
TEST_F(PlayFlowTest, EveryModeIsSolvedByDraggingAndPaysItsClearOnce) {
    struct Case {
        const char* Label;
        Game::GameController::LevelInfoPtr Info;
        int Gems;
        int Stars;
        // Asks the mode's own save data whether the clear was noted, since each mode keeps its
        // progress in a different place.
        std::function<bool()> Recorded;
    };
    const std::vector<Case> cases = {
        {"main level 2 at Hard", LevelInfo::LevelMode(2, Difficulty::Hard, false, false, std::nullopt), 40, 1,
         [] {
             return SaveData::LevelDataSaver::Instance().Data().IsCompleted(2, Difficulty::Hard) &&
                    SaveData::PlayerDataSaver::Instance().Data().Level == 3;
         }},
        {"daily challenge", LevelInfo::DailyChallengeMode(1), 50, 0,
         [] {
             return SaveData::DailyChallengeDataSaver::Instance().Data().IsCompleted(1, Difficulty::Normal) &&
                    SaveData::PlayerDataSaver::Instance().Data().DailyChallengeLevel == 2;
         }},
        {"pack", LevelInfo::PuzzlePack(1, Difficulty::Normal, Game::PuzzlePackKey::BabyAnimals, false, false), 30, 1,
         [] {
             return SaveData::PuzzlePackDataSaver::Instance().Data().IsCompleted(Game::PuzzlePackKey::BabyAnimals, 1,
                                                                                 Difficulty::Normal);
         }},
        {"anniversary limited", LevelInfo::AnniversaryLimitedMode(1), 30, 0,
         [] { return SaveData::AnniversaryDataSaver::Instance().Data().LimitedLevel == 2; }},
        {"event at Expert", LevelInfo::Event(1, Difficulty::Expert, Game::EventKey::SummerSunset), 50, 1,
         [] {
             return SaveData::EventDataSaver::Instance().Data().IsCompleted(Game::EventKey::SummerSunset, 1,
                                                                            Difficulty::Expert);
         }},
    };
    // Makes main level 2 the player's current level, so clearing it has to move the level on to 3,
    // as the first case expects.
    Player().Level = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        // Taken before the play starts. Over the five cases the gems rise by 40, 50, 30, 30 and
        // 50, together 200, and the stars by 3.
        int gems = Player().GemNum, stars = Player().StarNum, completed = Player().CompleteNum;
        auto task = Play(c.Info);
        ASSERT_EQ(State(), State::InGame);
        ASSERT_TRUE(Board()->OperationEnabled());
        SolveByDragging();
        ASSERT_TRUE(StepUntil([&] { return _screens->ResultShown; }));
        // The result is given the balance from before the reward and the reward on its own, while
        // the player data already holds the sum.
        EXPECT_EQ(_screens->Result.OwnGem, gems);
        EXPECT_EQ(_screens->Result.RewardGem, c.Gems);
        EXPECT_EQ(_screens->Result.RewardStar, c.Stars);
        EXPECT_EQ(Player().GemNum, gems + c.Gems);
        EXPECT_EQ(Player().StarNum, stars + c.Stars);
        EXPECT_EQ(Player().CompleteNum, completed + 1);
        EXPECT_TRUE(c.Recorded());
        // The saved board must be gone by the time the result shows; one left behind would be
        // there to resume and could pay the clear again.
        EXPECT_FALSE(SaveData::BoardDataSaver::Instance().Exists());
        // What the store holds, not only what is in memory.
        auto stored = engine::SaveStore::Default().LoadOrDefault<SaveData::PlayerData>("PlayerData", {});
        EXPECT_EQ(stored.GemNum, gems + c.Gems);

        // Stands for the player leaving the result; the play's task is expected to finish only
        // after this.
        _screens->ResultShown = false;
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        // Compares pointers: the task hands back the same level info it was started with.
        EXPECT_EQ(task.GetResult(), c.Info);
        EXPECT_EQ(State(), State::None);
        EXPECT_FALSE(_controller->IsPlaying());
        EXPECT_EQ(Board(), nullptr);
    }
    // One interstitial per case, five in all, although InterstitialReady is false throughout.
    EXPECT_EQ(_services.Interstitials, static_cast<int>(cases.size()));
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(_unobserved.empty()) << UnobservedMessages().front();
}

}  // namespace
}  // namespace playflowtest
