/*
 * Checks the rules of the daily challenge as plain functions of three inputs: the number of rows
 * in the daily list, the player's saved record and the clock. The fixture sets all three to known
 * values, and the tests then change one or two of them and ask DailyChallenge again. Most tests
 * walk a table of cases, with SCOPED_TRACE naming the row that failed. Together they pin pages of
 * 15 days, gifts within a page, the 23 hour wait, and the conditions under which a day can be
 * played.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "game/features/daily_challenge/DailyChallenge.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using Game::DailyChallenge;

// A daily list of `rows` rows, an unlocked player and a fixed UTC clock.
class DailyChallengeTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetDailyRows(30);
        Player().Level = 15;
        SetNow(Noon);
    }
    // The test clock is global state, so it is handed back here; otherwise a later test in the
    // same process would still see noon.
    void TearDown() override {
        DateTime::ResetClock();
        EngineTest::TearDown();
    }

    // Runs the load-time resets before the new text goes in, so that a test can change the length
    // of the list midway, as the table tests do in their loops. With zero rows the asset is still
    // added, with empty text.
    static void SetDailyRows(int rows) {
        engine::Application::RunOnLoadResets();
        std::string text;
        for (int row = 1; row <= rows; ++row) text += "Daily" + std::to_string(row) + "\n";
        engine::Resources::Add("DailyChallenge_0", std::make_shared<engine::TextAsset>("DailyChallenge_0", text));
    }
    // The lambda keeps its own copy of the ticks, so the clock stands still until the next call
    // and does not refer to a dead local.
    static void SetNow(DateTime utc) {
        std::int64_t ticks = utc.Ticks();
        DateTime::SetClockForTests([ticks] { return ticks; });
    }
    static Game::SaveData::PlayerData& Player() { return Game::SaveData::PlayerDataSaver::Instance().Data(); }

    static inline const DateTime Noon{2026, 3, 10, 12, 0, 0, engine::DateTimeKind::Utc};
};

TEST_F(DailyChallengeTest, DaysOfAPageTheirGiftsAndTheirPage) {
    struct Case {
        int day, dayInPage;
        bool lastDay;
        int giftGem, page;
    };
    // Days count from 1 and pages from 0, 15 days to a page: day 20 is day 5 of page 1 and gives
    // 100 gems, like day 5. Gifts fall on days 2, 5, 10 and 15 of a page. Day 0 pins the lower
    // edge: it counts as day 15 of page -1, so the division has to round down and not towards
    // zero.
    const Case cases[] = {
        {1, 1, false, 0, 0},     {2, 2, false, 100, 0},  {3, 3, false, 0, 0},     {5, 5, false, 100, 0},
        {10, 10, false, 150, 0}, {14, 14, false, 0, 0},  {15, 15, true, 200, 0},  {16, 1, false, 0, 1},
        {17, 2, false, 100, 1},  {20, 5, false, 100, 1}, {25, 10, false, 150, 1}, {30, 15, true, 200, 1},
        {31, 1, false, 0, 2},    {0, 15, true, 200, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        EXPECT_EQ(DailyChallenge::GetDailyDayFromLevel(c.day), c.dayInPage);
        EXPECT_EQ(DailyChallenge::IsLastDay(c.day), c.lastDay);
        // The expected flag comes from the gem amount, so a gift day without gems, or gems on a
        // plain day, fails here.
        EXPECT_EQ(DailyChallenge::IsGiftDay(c.day), c.giftGem > 0);
        EXPECT_EQ(DailyChallenge::GetGiftGem(c.day), c.giftGem);
        EXPECT_EQ(DailyChallenge::GetCalendarIndexOfDay(c.day), c.page);
    }
}

TEST_F(DailyChallengeTest, PagesAndPictureNamesFollowTheListLength) {
    struct Case {
        int rows, pages;
        const char *page0, *page1, *page2;
    };
    // Leftover rows make no page: 31 rows give two pages, 14 give none, and then the highest index
    // is -1 and the name is empty. An index past the end wraps round, so with two pages index 2
    // takes the first picture again.
    const Case cases[] = {
        {31, 2, "DailyChallenge01", "DailyChallenge02", "DailyChallenge01"},
        {30, 2, "DailyChallenge01", "DailyChallenge02", "DailyChallenge01"},
        {15, 1, "DailyChallenge01", "DailyChallenge01", "DailyChallenge01"},
        {14, 0, "", "", ""},
        {0, 0, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("rows " + std::to_string(c.rows));
        SetDailyRows(c.rows);
        EXPECT_EQ(DailyChallenge::GetMaxCalendar(), c.pages);
        EXPECT_EQ(DailyChallenge::GetMaxCalendarIndex(), c.pages - 1);
        EXPECT_EQ(DailyChallenge::GetCalendarTextureName(0), c.page0);
        EXPECT_EQ(DailyChallenge::GetCalendarTextureName(1), c.page1);
        EXPECT_EQ(DailyChallenge::GetCalendarTextureName(2), c.page2);
    }
    // Ten pages show that the number in the name is the index plus one in two digits, 09 not being
    // followed by 010. Index -1 wraps back to the last page.
    SetDailyRows(150);
    EXPECT_EQ(DailyChallenge::GetCalendarTextureName(9), "DailyChallenge10");
    EXPECT_EQ(DailyChallenge::GetCalendarTextureName(-1), "DailyChallenge10") << "no negative page number";
}

TEST_F(DailyChallengeTest, TheNextPuzzleOpensTwentyThreeHoursAfterTheLastClear) {
    struct Case {
        const char* name;
        TimeSpan sinceClear;
        bool canPlay;
    };
    // The wait ends exactly at 23 hours: one tick earlier is still closed. With the clock set back
    // an hour the last clear lies at 13:00, one hour ahead of now, so 24 hours remain.
    const Case cases[] = {
        {"just cleared", TimeSpan::Zero(), false},
        {"22:59:59.9999999", TimeSpan(23, 0, 0) - TimeSpan::FromTicks(1), false},
        {"23:00:00", TimeSpan(23, 0, 0), true},
        {"two days", TimeSpan(2, 0, 0, 0), true},
        {"clock set back an hour", TimeSpan(-1, 0, 0), false},
    };
    // Day 5 lies on a whole page and the player is unlocked, so the wait alone decides the answer
    // in this loop.
    Player().DailyChallengeLevel = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player().DailyChallengeLastClearAt = Noon - c.sinceClear;
        EXPECT_EQ(DailyChallenge::GetRemainTime(), TimeSpan(23, 0, 0) - c.sinceClear);
        EXPECT_EQ(DailyChallenge::CanPlay(), c.canPlay);
    }
}

TEST_F(DailyChallengeTest, ANeverClearedRecordOrAClockYearsOffNeitherOverflowsNorBlocksForever) {
    // A fresh record holds the smallest date as its last clear. The remaining time is then hugely
    // negative, which has to read as a wait long over.
    ASSERT_EQ(Player().DailyChallengeLastClearAt, DateTime::MinValue());
    EXPECT_EQ(DailyChallenge::GetRemainTime(), DateTime::MinValue() - Noon + TimeSpan(23, 0, 0));
    EXPECT_TRUE(DailyChallenge::CanPlay()) << "day 1 at once";

    // The widest gap the clock can produce in this direction; the sign must survive the
    // subtraction.
    SetNow(DateTime::MaxValue());
    EXPECT_LT(DailyChallenge::GetRemainTime(), TimeSpan::Zero());
    EXPECT_TRUE(DailyChallenge::CanPlay());

    // A last clear far in the future (the clock was set back years): only the wait is longer.
    Player().DailyChallengeLastClearAt = DateTime::MaxValue();
    // Adding 23 hours to this last clear would run past the largest date, so the wait has to be
    // worked out as a span between two dates.
    SetNow(DateTime::MinValue());
    EXPECT_GT(DailyChallenge::GetRemainTime(), TimeSpan(23, 0, 0));
    EXPECT_FALSE(DailyChallenge::CanPlay());
}

TEST_F(DailyChallengeTest, OnlyLevelsOnAWholePageOfAnUnlockedModeArePlayable) {
    struct Case {
        int rows, level, mainLevel;
        bool canPlay, locked;
    };
    // A day is playable from 1 up to the whole pages times 15, so 31 rows end at day 30. The mode
    // unlocks at main level 15. Being locked is separate from having nothing to play: a list of 14
    // rows is not locked, yet offers no day.
    const Case cases[] = {
        {31, 30, 15, true, false},                              // the last day of the last whole page
        {31, 31, 15, false, false},                             // the leftover day is never offered
        {31, 32, 15, false, false},                             // every daily level cleared
        {30, 31, 15, false, false}, {14, 1, 15, false, false},  // shorter than a page: no page, nothing to play
        {0, 1, 15, false, false},   {31, 1, 14, false, true},
        {31, 1, 15, true, false},   {31, 0, 15, false, false},  // a damaged record
    };
    // The last clear is left at its default here, so the wait is over in each case and cannot hide
    // a wrong answer about the list or the level.
    for (const auto& c : cases) {
        SCOPED_TRACE("rows " + std::to_string(c.rows) + " level " + std::to_string(c.level) + " main " +
                     std::to_string(c.mainLevel));
        SetDailyRows(c.rows);
        Player().DailyChallengeLevel = c.level;
        Player().Level = c.mainLevel;
        EXPECT_EQ(DailyChallenge::IsLocked(), c.locked);
        EXPECT_EQ(DailyChallenge::CanPlay(), c.canPlay);
    }
}

}  // namespace
