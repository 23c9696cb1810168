/*
 * Checks the arithmetic that splits the main level list into groups of forty, and the star and
 * completion totals built on it. SetLevelCount has to run first, since the number of groups and
 * the last group's end follow from the list length. The player level then decides which groups are
 * open, and the saved completions supply the stars.
 */
#include <gtest/gtest.h>

#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/level/LevelGroup.h"
#include "tests/game/play/ProgressFixture.h"

using namespace Game;
using namespace Game::SaveData;

namespace {

class LevelGroupTest : public playtest::ProgressTest {};

}  // namespace

TEST_F(LevelGroupTest, GroupsOfFortyOverTheLevelList) {
    SetLevelCount(100);
    EXPECT_EQ(LevelGroup::MaxLevelNum(), 100);
    // 100 levels at 40 a group round up to 3; the last group is cut to 81..100, so its star limit
    // is 20 * 3 = 60.
    EXPECT_EQ(LevelGroup::MaxGroupNum(), 3);
    EXPECT_EQ(LevelGroup::GetLevelBegin(3), 81);
    EXPECT_EQ(LevelGroup::GetLevelEnd(3), 100);
    EXPECT_EQ(LevelGroup::GetMaxStarNumInGroup(3), 60);
    EXPECT_EQ(LevelGroup::GetMaxStarNumInGroup(1), 120);
    struct Case {
        int level;
        int group;
    };
    // Level 121 would land in group 4 and level 0 ahead of group 1; both are held within 1..3.
    for (const Case& c : {Case{100, 3}, Case{121, 3}, Case{41, 2}, Case{40, 1}, Case{0, 1}})
        EXPECT_EQ(LevelGroup::CalcGroupNo(c.level), c.group) << c.level;
    EXPECT_TRUE(LevelGroup::IsLevelInGroup(81, 3));
    EXPECT_FALSE(LevelGroup::IsLevelInGroup(101, 3));

    PlayerDataSaver::Instance().Data().Level = 41;
    // A group opens with its first level: 41 for group 2, 81 for group 3.
    EXPECT_TRUE(LevelGroup::IsOpen(2));
    EXPECT_FALSE(LevelGroup::IsOpen(3));

    auto& levels = LevelDataSaver::Instance().Data();
    for (int level = 81; level <= 100; ++level) levels.SetCompleted(level, Difficulty::Normal);
    levels.SetCompleted(90, Difficulty::Expert);
    levels.SetCompleted(5, Difficulty::Hard);
    // Each completed difficulty is one star: 20 Normal plus Expert on level 90 make 21, and Hard
    // on level 5 adds the 22nd.
    EXPECT_EQ(LevelGroup::CalcStarNumInGroup(3), 21);
    EXPECT_EQ(LevelGroup::CalcStarNumInAllGroup(), 22);
    EXPECT_TRUE(LevelGroup::IsCompletedAllLevelInGroup(3, Difficulty::Normal));
    EXPECT_FALSE(LevelGroup::IsCompletedAllLevelInGroup(3, Difficulty::Hard));
    EXPECT_TRUE(LevelGroup::IsCompletedAllLevelAnyDifficultyInGroup(3));
    EXPECT_FALSE(LevelGroup::IsCompletedAllLevelAnyDifficultyInGroup(1));
    // A group past the end has no levels: all of none are completed.
    EXPECT_TRUE(LevelGroup::IsCompletedAllLevelInGroup(4, Difficulty::Expert));
}

TEST_F(LevelGroupTest, NoLevelsMeansNoGroups) {
    SetLevelCount(0);
    EXPECT_EQ(LevelGroup::MaxGroupNum(), 0);
    // With no groups the number is held down to 0, so callers can't rely on a result of at least
    // 1.
    EXPECT_EQ(LevelGroup::CalcGroupNo(7), 0);
    EXPECT_EQ(LevelGroup::CalcStarNumInAllGroup(), 0);
}
