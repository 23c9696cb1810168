/*
 * Checks the event schedule for its number of rows, two fixed end dates, a free day in November
 * and otherwise unbroken succession.
 */
#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "game/foundation/catalogue/Global.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Game;
using engine::DateTime;

class EventScheduleTest : public enginetest::EngineTest {};

TEST_F(EventScheduleTest, HasElevenRowsAndAGapInNovember) {
    const auto& schedule = Global::EventScheduleMap();
    EXPECT_EQ(schedule.size(), 11u);
    EXPECT_FALSE(schedule.contains(EventKey::None));
    const DateTime gapDay(2024, 11, 10);
    // The end date is exclusive: an event ending on 10 November does not cover that day.
    for (const auto& [key, dates] : schedule)
        EXPECT_FALSE(dates.StartDate() <= gapDay && gapDay < dates.EndDate()) << engine::EnumName(key);
    EXPECT_EQ(schedule.at(EventKey::Halloween).EndDate(), DateTime(2024, 11, 1));
    EXPECT_EQ(schedule.at(EventKey::WinterWonderland).EndDate(), DateTime(2025, 1, 17));
    // Consecutive events touch, except around the gap.
    for (auto it = schedule.begin(); std::next(it) != schedule.end(); ++it) {
        // Halloween is followed by the gap, so its end meets no start. The other pairs rely on the
        // map being ordered by date.
        if (it->first == EventKey::Halloween) continue;
        EXPECT_EQ(it->second.EndDate(), std::next(it)->second.StartDate()) << engine::EnumName(it->first);
    }
}

}  // namespace
