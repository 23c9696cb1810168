/*
 * Checks the rules of level progress against real save records: which difficulties and groups are
 * open, how stars add up, and what a saved board passes on to a LevelInfo. The fixture moves the
 * persistent data to a folder for the test, and the tests then write player, level and event
 * records through the savers before asking the rules. Group tests also need SetLevelCount first,
 * because group limits follow from the list length. The last test needs neither folder nor list,
 * as it fills a record in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "game/foundation/save_data/BoardData.h"
#include "game/foundation/save_data/EventDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/foundation/save_data/PuzzlePackDataSaver.h"
#include "game/play/level/LevelDifficulty.h"
#include "game/play/level/LevelGroup.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/services/hub/RemoteSettings.h"
#include "tests/support/EngineFixture.h"

using namespace Game;
using namespace Game::SaveData;

namespace {

class ProgressRulesTest : public enginetest::EngineTest {
protected:
    // The base setup runs first; the folder must be set before a test touches a saver, so that its
    // records are read and written there.
    void SetUp() override {
        EngineTest::SetUp();
        // name() is the test name without its suite, so tests of the same name in different suites
        // share a path.
        _folder = std::filesystem::temp_directory_path() /
                  ("play-progress-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an earlier test or an interrupted run left under this path; a missing
        // folder is no error for remove_all.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        engine::Application::SetPersistentDataPath(_folder.string());
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Deleting last also catches files written while the base fixture shuts down.
        std::filesystem::remove_all(_folder);
    }
    // Builds a list in which only the number of rows matters to the group rules; each row has the
    // same template and its own picture name.
    static void SetLevelCount(int rows) {
        std::string text;
        for (int i = 0; i < rows; ++i) text += "Pieces_15_A,Picture_" + std::to_string(i) + "\n";
        engine::Resources::Add("Levels_0", std::make_shared<engine::TextAsset>("Levels_0", text));
    }

    std::filesystem::path _folder;
};

}  // namespace

TEST_F(ProgressRulesTest, OpenDifficultiesFollowTheTableAndTheAbGroups) {
    // The player level caps Normal directly; Hard and Expert are also tied to completions on the
    // same level.
    PlayerDataSaver::Instance().Data().Level = 5;
    auto& levels = LevelDataSaver::Instance().Data();
    levels.SetCompleted(3, Difficulty::Hard);  // Hard without Normal
    levels.SetCompleted(2, Difficulty::Normal);
    auto& events = EventDataSaver::Instance().Data();
    events.SetCompleted(EventKey::Halloween, 1, Difficulty::Normal);

    struct Case {
        int level;
        Difficulty difficulty;
        bool open;
    };
    // Level 3 shows that only the step just below counts: Expert is open through Hard, while Hard
    // itself is shut because Normal was never completed. Level 9 has neither completions nor the
    // player level.
    const Case plain[] = {
        {5, Difficulty::Normal, true},  {6, Difficulty::Normal, false}, {2, Difficulty::Hard, true},
        {2, Difficulty::Expert, false}, {3, Difficulty::Expert, true},  {3, Difficulty::Hard, false},
        {9, Difficulty::Expert, false},
    };
    for (const auto& c : plain)
        EXPECT_EQ(LevelDifficulty::IsOpen(c.level, c.difficulty), c.open) << c.level << " " << engine::EnumName(c.difficulty);
    // Counts completed difficulties, not the highest one reached: Hard alone gives 1.
    EXPECT_EQ(LevelDifficulty::CalcCompletedDifficultyNum(3), 1);
    EXPECT_TRUE(LevelDifficulty::IsCompletedAnyDifficulty(3));
    EXPECT_FALSE(LevelDifficulty::IsCompletedAnyDifficulty(4));

    for (const char* group : {"sltdiff", "unlkdiff"}) {
        RemoteSettings::SetRemoteValue(RemoteConfigKey::abkey, group);
        // Level 5 has no completions at all, so both groups lift the completion rule, but neither
        // lifts the player level limit of 5.
        EXPECT_TRUE(LevelDifficulty::IsOpen(5, Difficulty::Expert)) << group;
        EXPECT_FALSE(LevelDifficulty::IsOpen(6, Difficulty::Hard)) << group;
        // Events always follow the table.
        EXPECT_FALSE(LevelDifficulty::IsOpen(1, Difficulty::Expert, EventKey::Halloween)) << group;
    }
    // The event keeps its own record: level 1 was completed on Normal for Halloween, which opens
    // Hard and counts as 1.
    EXPECT_TRUE(LevelDifficulty::IsOpen(1, Difficulty::Hard, EventKey::Halloween));
    EXPECT_EQ(LevelDifficulty::CalcCompletedDifficultyNum(1, EventKey::Halloween), 1);
}

TEST_F(ProgressRulesTest, GroupsOfFortyOverTheLevelList) {
    SetLevelCount(100);
    EXPECT_EQ(LevelGroup::MaxLevelNum(), 100);
    // (100 + 39) / 40 gives 3 groups. The third would run from 81 to 120 but stops at 100, leaving
    // 20 levels and 60 stars against 120 for a full group.
    EXPECT_EQ(LevelGroup::MaxGroupNum(), 3);
    EXPECT_EQ(LevelGroup::GetLevelBegin(3), 81);
    EXPECT_EQ(LevelGroup::GetLevelEnd(3), 100);
    EXPECT_EQ(LevelGroup::GetMaxStarNumInGroup(3), 60);
    EXPECT_EQ(LevelGroup::GetMaxStarNumInGroup(1), 120);
    struct Case {
        int level;
        int group;
    };
    // 40 and 41 are the two sides of a border. Numbers outside the list are held to the nearest
    // group, so 121 gives 3 and 0 gives 1.
    for (const Case& c : {Case{100, 3}, Case{121, 3}, Case{41, 2}, Case{40, 1}, Case{0, 1}})
        EXPECT_EQ(LevelGroup::CalcGroupNo(c.level), c.group) << c.level;
    EXPECT_TRUE(LevelGroup::IsLevelInGroup(81, 3));
    // Unlike CalcGroupNo, this test is strict: 101 is past the list and belongs to no group.
    EXPECT_FALSE(LevelGroup::IsLevelInGroup(101, 3));

    // 41 is the first level of group 2, so reaching it is enough; completing it is not required.
    PlayerDataSaver::Instance().Data().Level = 41;
    EXPECT_TRUE(LevelGroup::IsOpen(2));
    EXPECT_FALSE(LevelGroup::IsOpen(3));

    auto& levels = LevelDataSaver::Instance().Data();
    for (int level = 81; level <= 100; ++level) levels.SetCompleted(level, Difficulty::Normal);
    levels.SetCompleted(90, Difficulty::Expert);
    levels.SetCompleted(5, Difficulty::Hard);
    // Stars count difficulties and not levels: level 90 gives two, so 20 levels yield 21. Level 5
    // in group 1 brings the total to 22.
    EXPECT_EQ(LevelGroup::CalcStarNumInGroup(3), 21);
    EXPECT_EQ(LevelGroup::CalcStarNumInAllGroup(), 22);
    EXPECT_TRUE(LevelGroup::IsCompletedAllLevelInGroup(3, Difficulty::Normal));
    EXPECT_FALSE(LevelGroup::IsCompletedAllLevelInGroup(3, Difficulty::Hard));
    // Any difficulty will do here, but every level of the group needs one; in group 1 only level 5
    // has it.
    EXPECT_TRUE(LevelGroup::IsCompletedAllLevelAnyDifficultyInGroup(3));
    EXPECT_FALSE(LevelGroup::IsCompletedAllLevelAnyDifficultyInGroup(1));
    // A group past the end has no levels: all of none are completed.
    EXPECT_TRUE(LevelGroup::IsCompletedAllLevelInGroup(4, Difficulty::Expert));
}

TEST_F(ProgressRulesTest, NoLevelsMeansNoGroups) {
    SetLevelCount(0);
    EXPECT_EQ(LevelGroup::MaxGroupNum(), 0);
    // The upper limit wins over the lower one: with 0 groups even level 7 gives group 0.
    EXPECT_EQ(LevelGroup::CalcGroupNo(7), 0);
    EXPECT_EQ(LevelGroup::CalcStarNumInAllGroup(), 0);
}

// The values differ from what the factories fill in for unused fields, such as BabyAnimals or
// TropicalParadise, so a field that was not copied would show up.
TEST(LevelInfoFromBoard, CopiesThePuzzleNotTheProgress) {
    BoardData record;
    record.GameMode = GameMode::CustomPuzzle;
    record.Level = 1;
    record.Difficulty = Difficulty::Expert;
    // A custom puzzle uses neither key, yet both are set here: the copy takes them as stored and
    // does not filter by game mode.
    record.PuzzlePackKey = PuzzlePackKey::Dogs;
    record.EventKey = EventKey::NewYear;
    record.IsRotateMode = true;
    record.IsGrayscaleMode = true;
    record.CustomBoardTemplateName = "Pieces_24_C";
    record.CustomBoardTextureFileName = "abc.jpg";
    record.Moves = 12;
    auto info = LevelInfo::BoardData(record);
    EXPECT_EQ(info->GameMode(), GameMode::CustomPuzzle);
    EXPECT_EQ(info->Difficulty(), Difficulty::Expert);
    EXPECT_EQ(info->PuzzlePackKey(), PuzzlePackKey::Dogs);
    EXPECT_EQ(info->EventKey(), EventKey::NewYear);
    EXPECT_TRUE(info->IsRotationMode());
    EXPECT_TRUE(info->IsGrayscaleMode());
    EXPECT_EQ(info->CustomBoardTemplateName(), "Pieces_24_C");
    EXPECT_EQ(info->CustomBoardTextureFileName(), "abc.jpg");
}
