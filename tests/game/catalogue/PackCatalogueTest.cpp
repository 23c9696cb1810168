/*
 * Checks the size and first entry of the puzzle pack list, and the lookup of theme keys with and
 * without a matching pack.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "game/foundation/catalogue/PuzzlePackDefinition.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Game;

class PackCatalogueTest : public enginetest::EngineTest {};

TEST_F(PackCatalogueTest, ListAndThemeKeys) {
    const auto& packs = PuzzlePackDefinition::PuzzlePackInfoList();
    EXPECT_EQ(packs.size(), 18u);
    EXPECT_EQ(packs.front().PuzzlePackKey(), PuzzlePackKey::MasterpiecePainting);
    EXPECT_EQ(PuzzlePackDefinition::GetThemeLocalizationKey(PuzzlePackKey::BabyAnimals), "PUZZLE_PACK_ANIMAL_BABY");
    EXPECT_EQ(PuzzlePackDefinition::GetThemeLocalizationKey(PuzzlePackKey::ClassicalComposers),
              "PUZZLE_PACK_CLASSICAL_COMPOSERS");
    // The lookup falls back to an empty text rather than throwing, so the log entry is the only
    // sign of the bad key.
    EXPECT_EQ(PuzzlePackDefinition::GetThemeLocalizationKey(PuzzlePackKey::None), "");
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Error, "PuzzlePackInfo is not found. key = None"));
}

}  // namespace
