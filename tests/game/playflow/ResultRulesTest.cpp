/*
 * Checks the rules for what a cleared level pays and unlocks, mostly by calling the completion
 * helper directly, with no board or screens. Player, level, pack, event and anniversary records
 * are shared through their savers, so within a test each completion builds on the ones before it,
 * and the order of calls is part of what is tested. Where it matters that a change was saved, the
 * record is loaded again from the store and not taken from memory. The last tests cover
 * neighbouring rules: when an ad is due within a puzzle, how old progress becomes stars and when
 * new templates appear.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/foundation/save_data/AnniversaryDataSaver.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/foundation/save_data/EventDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/foundation/save_data/PuzzlePackDataSaver.h"
#include "game/play/GameController.h"
#include "game/play/GameControllerResultHelper.h"
#include "game/play/PlayPorts.h"
#include "game/play/level/StarDataConverter.h"
#include "game/play/level/TemplateAppearLevel.h"
#include "game/play/level/TemplateAppearLevelListLoader.h"
#include "tests/support/game/PlayTestSupport.h"

namespace {

using Game::Difficulty;
using Game::GameControllerResultHelper;
using Game::LevelInfo;
namespace SaveData = Game::SaveData;

// Each test starts with the real ports except for the anniversary, which is closed unless the test
// opens it.
class ResultRulesTest : public playtest::PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Game::PlayPorts services = Game::PlayPorts::Real();
        // Reads the field at each call, so a test can open the anniversary after SetUp.
        services.IsOpenAnniversary = [this] { return _anniversaryOpen; };
        Game::PlayPorts::Set(std::move(services));
    }
    SaveData::PlayerData& Player() { return SaveData::PlayerDataSaver::Instance().Data(); }
    SaveData::LevelData& Levels() { return SaveData::LevelDataSaver::Instance().Data(); }

    // Runs the engine until the task has finished and only then takes its result, so the queries
    // can be written as plain calls.
    template <class T>
    T Await(engine::Task<T> task) {
        RunUntilDone(task);
        return task.GetResult();
    }

    bool _anniversaryOpen = false;
};

TEST_F(ResultRulesTest, GemsByModeAndDifficultyStarsOnlyForFirstCompletions) {
    struct Case {
        const char* Label;
        std::shared_ptr<LevelInfo> Info;
        int Gems;
        int Stars;
    };
    // Main level 3 lies below the player's level, so the main cases pay without moving it.
    Player().Level = 5;
    // The order matters: a case marked again repeats the one before it and must pay the same gems
    // but no star. Expert of a level already cleared at Hard is a first completion of its own and
    // earns one.
    const std::vector<Case> cases = {
        {"main Hard", LevelInfo::LevelMode(3, Difficulty::Hard, false, false, std::nullopt), 40, 1},
        {"same main Hard again", LevelInfo::LevelMode(3, Difficulty::Hard, false, false, std::nullopt), 40, 0},
        {"main Expert", LevelInfo::LevelMode(3, Difficulty::Expert, false, false, std::nullopt), 50, 1},
        {"daily at any difficulty", LevelInfo::DailyChallengeMode(1), 50, 0},
        {"custom Normal", LevelInfo::CustomPuzzle(Difficulty::Normal, false, false, "x.jpg"), 30, 0},
        {"anniversary", LevelInfo::AnniversaryLimitedMode(1), 30, 0},
        {"pack", LevelInfo::PuzzlePack(1, Difficulty::Normal, Game::PuzzlePackKey::BabyAnimals, false, false), 30, 1},
        {"event Hard", LevelInfo::Event(2, Difficulty::Hard, Game::EventKey::SummerSunset), 40, 1},
        {"event Hard again", LevelInfo::Event(2, Difficulty::Hard, Game::EventKey::SummerSunset), 40, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        int gems = Player().GemNum, stars = Player().StarNum, completed = Player().CompleteNum;
        auto outcome = GameControllerResultHelper::Complete(*c.Info, 2.0f);
        // The outcome holds the balances from before the reward, so the first case reports its old
        // gems and a reward of 40, while the player data has already grown by 40.
        EXPECT_EQ(outcome.OwnGem, gems);
        EXPECT_EQ(outcome.RewardGem, c.Gems);
        EXPECT_EQ(outcome.OwnStar, stars);
        EXPECT_EQ(outcome.RewardStar, c.Stars);
        EXPECT_EQ(Player().GemNum, gems + c.Gems);
        EXPECT_EQ(Player().CompleteNum, completed + 1);
        EXPECT_TRUE(outcome.Saved);
    }
}

TEST_F(ResultRulesTest, MainLevelFrontierAndHomePuzzleCheck) {
    // The frontier is the player's current main level. It moves when that very level is cleared,
    // and the steps below walk it from 4 to 6.
    Player().Level = 4;
    // Below the frontier: completed, frontier unchanged.
    GameControllerResultHelper::Complete(*LevelInfo::LevelMode(2, Difficulty::Normal, false, false, std::nullopt), 1);
    EXPECT_TRUE(Levels().IsCompleted(2, Difficulty::Normal));
    EXPECT_EQ(Player().Level, 4);
    // The frontier at Hard still moves it on, and a first clear in a reached group waits for the home puzzle.
    Player().IsWaitingHomePuzzleCheck = false;
    // Clearing level 4 at Hard moves the frontier to 5, just as clearing it at Normal would.
    GameControllerResultHelper::Complete(*LevelInfo::LevelMode(4, Difficulty::Hard, false, false, std::nullopt), 1);
    EXPECT_EQ(Player().Level, 5);
    // (4, Normal) is the frontier: group 1 at Normal is reached, Hard is not.
    EXPECT_FALSE(Player().IsWaitingHomePuzzleCheck);
    // Level 5 is now the frontier and this is its first clear at Normal, so the frontier goes to
    // 6, the home puzzle check is asked for and 5 is noted as the last newly cleared level.
    GameControllerResultHelper::Complete(*LevelInfo::LevelMode(5, Difficulty::Normal, false, false, std::nullopt), 1);
    EXPECT_TRUE(Player().IsWaitingHomePuzzleCheck);
    EXPECT_EQ(Player().LastNewClearedNormalLevel, 5);
    // A replay gives no home-puzzle check and no frontier move.
    Player().IsWaitingHomePuzzleCheck = false;
    GameControllerResultHelper::Complete(*LevelInfo::LevelMode(5, Difficulty::Normal, false, false, std::nullopt), 1);
    EXPECT_FALSE(Player().IsWaitingHomePuzzleCheck);
    EXPECT_EQ(Player().Level, 6);
    // No completed level may leave a saved board behind, as that would count as a puzzle still in
    // play.
    EXPECT_FALSE(SaveData::BoardDataSaver::Instance().Exists());
}

TEST_F(ResultRulesTest, AnniversaryCountsFirstMainClearsWithTheCommit) {
    _anniversaryOpen = true;
    auto& anniversary = SaveData::AnniversaryDataSaver::Instance();
    // Switched on by hand, so that the clears below take part in the counting.
    anniversary.Data().IsClearLevelCountingStarted = true;
    GameControllerResultHelper::Complete(*LevelInfo::LevelMode(1, Difficulty::Normal, false, false, std::nullopt), 1);
    GameControllerResultHelper::Complete(*LevelInfo::LevelMode(1, Difficulty::Normal, false, false, std::nullopt), 1);
    GameControllerResultHelper::Complete(*LevelInfo::DailyChallengeMode(1), 1);
    // Three completions, but only the first counts: the second repeats level 1 at Normal and the
    // third is no main level.
    EXPECT_EQ(anniversary.Data().ClearLevelCount, 1);
    // The test never saves by itself, so a count of 1 in the store shows that the completion wrote
    // it.
    auto stored = SaveData::SaverStore::Current().LoadOrDefault<SaveData::AnniversaryData>("AnniversaryData", {});
    EXPECT_EQ(stored.ClearLevelCount, 1);
}

TEST_F(ResultRulesTest, AModeOutsideTheSixChangesNothing) {
    auto info = LevelInfo::LevelMode(1, Difficulty::Normal, false, false, std::nullopt);
    // The only way to a bad mode is a damaged saved board.
    SaveData::BoardData bad;
    // The cast puts in a number that the enum has no mode for, as a damaged record would.
    bad.GameMode = static_cast<Game::GameMode>(9);
    bad.Level = 1;
    auto broken = LevelInfo::BoardData(bad);
    // The refusal has to come before anything is paid, so the two checks after it find gems and
    // clears still at zero.
    EXPECT_THROW(GameControllerResultHelper::Complete(*broken, 1), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(Player().GemNum, 0);
    EXPECT_EQ(Player().CompleteNum, 0);
}

TEST_F(ResultRulesTest, InPuzzleAdRuleTable) {
    struct Case {
        bool Pattern, Ready, Complete;
        int Matched;
        float Elapsed;
        bool Due;
    };
    // The first row sits exactly on both limits, 15 matched pieces and 180 seconds, and is due.
    // Each of the others breaks a single condition: one piece short, a tenth of a second short,
    // puzzle complete, wrong pattern, no ad ready. Long play does not make up for missing pieces,
    // as 14 pieces at 500 seconds shows.
    for (const Case& c : {Case{true, true, false, 15, 180.0f, true}, Case{true, true, false, 14, 500.0f, false},
                          Case{true, true, false, 15, 179.9f, false}, Case{true, true, true, 40, 500.0f, false},
                          Case{false, true, false, 15, 180.0f, false}, Case{true, false, false, 15, 180.0f, false}}) {
        // Puts the row's values into the failure message, since the rows have no names.
        SCOPED_TRACE(::testing::Message()
                     << c.Pattern << c.Ready << c.Complete << " " << c.Matched << " " << c.Elapsed);
        EXPECT_EQ(Game::GameController::InPuzzleAdDue(c.Pattern, c.Ready, c.Complete, c.Matched, c.Elapsed), c.Due);
    }
}

TEST_F(ResultRulesTest, StarConversionAddsClearedDifficultiesOnce) {
    Levels().SetCompleted(1, Difficulty::Normal);
    Levels().SetCompleted(1, Difficulty::Hard);
    Levels().SetCompleted(2, Difficulty::Normal);
    auto& packs = SaveData::PuzzlePackDataSaver::Instance().Data();
    // A copy of the list, so deleting packs in the loop does not change what is being walked.
    // Packs the player owns from the start are removed, leaving only the one created below to
    // count.
    auto owned = packs.PuzzlePackList();
    for (auto pack : owned) packs.DeleteData(pack);
    packs.CreateData(Game::PuzzlePackKey::BabyAnimals);
    packs.SetCompleted(Game::PuzzlePackKey::BabyAnimals, 1, Difficulty::Expert);
    // Progress of the daily challenge and of events adds nothing.
    SaveData::EventDataSaver::Instance().Data().SetCompleted(Game::EventKey::SummerSunset, 1, Difficulty::Normal);
    // Stars already earned are kept and added to: three cleared main difficulties and one in the
    // pack make 4, so 7 becomes 11.
    Player().StarNum = 7;
    Game::StarDataConverter::ConvertLevelProgressToStar();
    EXPECT_EQ(Player().StarNum, 11);
    EXPECT_TRUE(Player().ConvertedLevelProgressToStar);
    // The flag set by the first conversion makes this second one do nothing; without it the stars
    // would go up to 15.
    Game::StarDataConverter::ConvertLevelProgressToStar();
    EXPECT_EQ(Player().StarNum, 11);
    auto stored = SaveData::SaverStore::Current().LoadOrDefault<SaveData::PlayerData>("PlayerData", {});
    EXPECT_EQ(stored.StarNum, 11);
}

TEST_F(ResultRulesTest, TemplateAppearanceQueries) {
    // The list is deliberately untidy: a space before a number, a carriage return, blank lines, a
    // plus sign and an extra column all have to be accepted. It must be registered before the
    // first query loads it.
    engine::Resources::Add("TemplateAppearLevelList", std::make_shared<engine::TextAsset>(
                                                          "TemplateAppearLevelList", "A, 10\r\n\n  \nB,+30,x\nC,30\n"));
    // Progress runs up to the level before the next appearance. For A at 10 the span is 1 to 9, so
    // level 5 gives 5/9. For B at 30 it is 10 to 29, twenty levels, so level 10 gives 1/20 and
    // level 29 is full.
    EXPECT_FLOAT_EQ(Await(Game::TemplateAppearLevel::GetProgressForNewAppear(5)), 5.0f / 9.0f);
    EXPECT_FLOAT_EQ(Await(Game::TemplateAppearLevel::GetProgressForNewAppear(10)), 1.0f / 20.0f);
    EXPECT_FLOAT_EQ(Await(Game::TemplateAppearLevel::GetProgressForNewAppear(29)), 1.0f);
    // At the last appearance level there is nothing further to approach, and progress stays full.
    EXPECT_FLOAT_EQ(Await(Game::TemplateAppearLevel::GetProgressForNewAppear(30)), 1.0f);
    // Level 9 is the last one before A appears at 10; from 10 on the next is B, which is listed
    // before C at the same level.
    EXPECT_EQ(Await(Game::TemplateAppearLevel::GetNewTemplateName(9)), "A");
    EXPECT_EQ(Await(Game::TemplateAppearLevel::GetNewTemplateName(10)), "B");
    EXPECT_EQ(Await(Game::TemplateAppearLevel::GetNewTemplateName(30)), "");
    EXPECT_EQ(Await(Game::TemplateAppearLevel::GetMaxAppearLevel()), 30);
    // Tolerance ends where the level is missing or is not a number: the parser throws and does not
    // skip the line.
    EXPECT_THROW(Game::TemplateAppearLevelListLoader::Parse("A\n"), engine::FormatException);
    EXPECT_THROW(Game::TemplateAppearLevelListLoader::Parse("A,x\n"), engine::FormatException);
}

}  // namespace
