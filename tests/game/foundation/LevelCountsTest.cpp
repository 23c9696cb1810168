/*
 * Puts small text assets under list names such as Levels_0 and checks that LevelCounts counts
 * their rows with text, picks the list by pattern number and keeps the first count.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Exceptions.h"
#include "engine/core/Resources.h"
#include "game/foundation/levels/LevelCounts.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Game;

class LevelCountsTest : public enginetest::EngineTest {};

TEST_F(LevelCountsTest, CountNonBlankRowsOnce) {
    auto add = [](const std::string& name, const std::string& text) {
        engine::Resources::Add(name, std::make_shared<engine::TextAsset>(name, text));
    };
    // Empty and space-only rows are skipped and \r\n ends a row too, so three of the five rows
    // count.
    add("Levels_0", "a,b\n\n  \nc,d\r\ne,f");
    add("Levels_1", "a,b\n");
    add("PuzzlePack_BabyAnimals_0", "a,b\nc,d\n");
    add("Event_TropicalParadise_0", "");
    EXPECT_EQ(LevelCounts::GetLevelNum(), 3);
    EXPECT_EQ(LevelCounts::GetPuzzlePackLevelNum(PuzzlePackKey::BabyAnimals), 2);
    EXPECT_EQ(LevelCounts::GetEventLevelNum(EventKey::TropicalParadise), 0);
    try {
        LevelCounts::GetEventLevelNum(EventKey::None);
        ADD_FAILURE() << "no list";
    } catch (const engine::Exception& e) {
        EXPECT_STREQ(e.what(), "Pattern not found. Event_None_0");
    }
    LevelCounts::SetLevelPatternProvider([] { return 1; });
    EXPECT_EQ(LevelCounts::GetLevelNum(), 1);

    // This replaces the text after Levels_0 was counted; the answer stays 3, not 1.
    add("Levels_0", "only one");
    LevelCounts::SetLevelPatternProvider(nullptr);
    EXPECT_EQ(LevelCounts::GetLevelNum(), 3) << "counted once per list";
}

}  // namespace
