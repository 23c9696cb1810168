/*
 * Walks the skin list once, counting rows by kind and by way of unlocking while it checks each
 * key's number, then compares the counts with fixed totals.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "game/foundation/catalogue/SkinDefinition.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Game;

class SkinCatalogueTest : public enginetest::EngineTest {};

TEST_F(SkinCatalogueTest, Totals) {
    std::map<SkinType, int> byType;
    std::map<SkinUnlockType, int> byUnlock;
    for (const auto& info : SkinDefinition::SkinInfoList()) {
        ++byType[info.SkinType()];
        ++byUnlock[info.SkinUnlockType()];
        int key = static_cast<int>(info.SkinKey());
        // The kind decides where the key's block starts. A trail must lie between 401 and 498, so
        // one numbered 305 would fail.
        int first = info.SkinType() == SkinType::Background ? 201
                    : info.SkinType() == SkinType::Frame    ? 301
                    : info.SkinType() == SkinType::Trail    ? 401
                                                            : 501;
        EXPECT_TRUE(key >= first && key <= first + 97) << engine::EnumName(info.SkinKey());
    }
    EXPECT_EQ(SkinDefinition::SkinInfoList().size(), 58u);
    // Looking up a kind that never occurred adds it with 0, so a missing kind shows as a wrong
    // count.
    EXPECT_EQ(byType[SkinType::Frame], 17);
    EXPECT_EQ(byType[SkinType::Background], 17);
    EXPECT_EQ(byType[SkinType::Trail], 12);
    EXPECT_EQ(byType[SkinType::SuccessEffect], 12);
    EXPECT_EQ(byUnlock[SkinUnlockType::Owned], 3);
    EXPECT_EQ(byUnlock[SkinUnlockType::AnniversaryMission], 2);
    EXPECT_EQ(byUnlock[SkinUnlockType::AnniversaryMission2], 2);
}

}  // namespace
