/*
 * Compares the constant tables for room props, gift boxes, the anniversary, the daily challenge
 * and piece angles with literal values, so a changed entry shows up as a failed test.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "game/foundation/catalogue/Global.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Game;
using engine::DateTime;

class GlobalTablesTest : public enginetest::EngineTest {};

TEST_F(GlobalTablesTest, TablesIndexedByCounts) {
    EXPECT_EQ(Global::NeedStarForUnlockRoomPropMap.size(), 10u);
    EXPECT_EQ(Global::NeedStarForUnlockRoomPropMap.front(), 3);
    EXPECT_EQ(Global::NeedStarForUnlockRoomPropMap.back(), 16);
    // The index is the day divided by 5 without remainder: day 2 reads entry 0 and day 15 entry 3.
    for (auto [day, gems] : std::vector<std::pair<int, int>>{{2, 100}, {5, 100}, {10, 150}, {15, 200}})
        EXPECT_EQ(Global::DailyChallengeGiftBoxRewards.at(day / 5), gems) << day;
    EXPECT_EQ(Global::AnniversaryEndDate(), DateTime(2024, 12, 1));
    EXPECT_EQ(Global::AnniversaryEndDate().Kind(), engine::DateTimeKind::Unspecified);
    EXPECT_EQ(Global::DailyChallengeInterval(), engine::TimeSpan(23, 0, 0));
    EXPECT_EQ(Global::PieceAngleMap().size(), 6u);
    EXPECT_EQ(Global::PieceAngleMap().at(PieceAngleCandidate::R72R144R216R288),
              (std::vector<float>{0, 72, 144, 216, 288}));
    // Each list of angles has to begin with the unturned position.
    for (const auto& [candidate, angles] : Global::PieceAngleMap()) EXPECT_EQ(angles.at(0), 0.0f);
}

}  // namespace
