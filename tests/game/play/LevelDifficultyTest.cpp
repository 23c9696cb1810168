/*
 * Checks which difficulties of a level count as open and how many count as completed, with
 * completions written straight into the save records. One setup serves the whole test: the player
 * level, the main level record and the Halloween event record come first, then IsOpen is asked
 * under the default settings and again under two A/B groups. The order matters, because abkey
 * stays in force once it is set.
 */
#include <gtest/gtest.h>

#include "engine/base/EnumNames.h"
#include "game/foundation/save_data/EventDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/level/LevelDifficulty.h"
#include "game/services/hub/RemoteSettings.h"
#include "tests/game/play/ProgressFixture.h"

using namespace Game;
using namespace Game::SaveData;

namespace {

class LevelDifficultyTest : public playtest::ProgressTest {};

}  // namespace

TEST_F(LevelDifficultyTest, OpenDifficultiesFollowTheTableAndTheAbGroups) {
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
    // With the player at level 5, Normal is open up to 5. Hard needs Normal completed on the same
    // level and Expert needs Hard, so level 2 opens Hard only, while level 3 opens Expert with
    // Hard still shut.
    const Case plain[] = {
        {5, Difficulty::Normal, true},  {6, Difficulty::Normal, false}, {2, Difficulty::Hard, true},
        {2, Difficulty::Expert, false}, {3, Difficulty::Expert, true},  {3, Difficulty::Hard, false},
        {9, Difficulty::Expert, false},
    };
    for (const auto& c : plain)
        EXPECT_EQ(LevelDifficulty::IsOpen(c.level, c.difficulty), c.open)
            << c.level << " " << engine::EnumName(c.difficulty);
    EXPECT_EQ(LevelDifficulty::CalcCompletedDifficultyNum(3), 1);
    EXPECT_TRUE(LevelDifficulty::IsCompletedAnyDifficulty(3));
    EXPECT_FALSE(LevelDifficulty::IsCompletedAnyDifficulty(4));

    for (const char* group : {"sltdiff", "unlkdiff"}) {
        RemoteSettings::SetRemoteValue(RemoteConfigKey::abkey, group);
        // Level 5 has no completion, so the group alone opens Expert; level 6 stays shut because
        // it lies past the player level.
        EXPECT_TRUE(LevelDifficulty::IsOpen(5, Difficulty::Expert)) << group;
        EXPECT_FALSE(LevelDifficulty::IsOpen(6, Difficulty::Hard)) << group;
        // Events always follow the table.
        EXPECT_FALSE(LevelDifficulty::IsOpen(1, Difficulty::Expert, EventKey::Halloween)) << group;
    }
    EXPECT_TRUE(LevelDifficulty::IsOpen(1, Difficulty::Hard, EventKey::Halloween));
    EXPECT_EQ(LevelDifficulty::CalcCompletedDifficultyNum(1, EventKey::Halloween), 1);
}
