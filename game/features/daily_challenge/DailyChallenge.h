#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace Game {

// The daily challenge's rules: one puzzle a day from the daily level list, shown as calendar pages
// of 15 days. Day d of the calendar is daily level d (days count from 1, pages from 0); the
// player's next daily level, PlayerData.DailyChallengeLevel, is also "today".
//
// Only whole pages are offered: the levels of a trailing part shorter than a page are never shown,
// so they are not playable either, and a list shorter than one page has no page at all.
// Every time is read through the engine's clock, so tests can set it.
class DailyChallenge {
public:
    // A daily level is left on a whole page, 23 hours have passed since the last daily clear and
    // the mode is unlocked.
    static bool CanPlay();
    // Last clear + 23 hours - UTC now. Negative once the wait is over; more than 23 hours when the
    // device clock was set back behind the last clear. A record that was never cleared (the minimum
    // date) gives a large negative span, never an overflow.
    static engine::TimeSpan GetRemainTime();
    // The mode opens at main level 15.
    static bool IsLocked();

    // The day within its page, 1 to 15.
    static int GetDailyDayFromLevel(int level);
    // The last day of a page (15, 30, 45, ...).
    static bool IsLastDay(int day);
    // Days 2, 5, 10 and 15 of every page carry a gift box.
    static bool IsGiftDay(int day);
    // The gems of a gift day's box (100, 100, 150, 200 for days 2, 5, 10, 15 of a page); 0 for a
    // day without a gift.
    static int GetGiftGem(int day);

    // The number of whole pages of the daily list (0 when it is shorter than a page).
    static int GetMaxCalendar();
    // The last page's index; -1 when there is no page.
    static int GetMaxCalendarIndex();
    // The page a day lies on.
    static int GetCalendarIndexOfDay(int day);
    // The page picture: "DailyChallenge" + (page mod pages + 1) in two digits or more, so the
    // pictures repeat past the last page. Empty when there is no page.
    static std::string GetCalendarTextureName(int calendarIndex);

    // The reminder that the next daily puzzle is open, due when the 23 hours are over (in whole
    // seconds, the fraction dropped). It replaces the earlier daily reminder and never touches the
    // start-up reminders. Nothing is scheduled while the puzzle is playable now, and when no daily
    // level is left the earlier reminder is taken back.
    static void RegisterNotification();
    // Clears what the daily reminders show; the start-up reminders keep theirs.
    static void ClearNotificationBadge();
    // The notification kind of the daily reminder.
    static constexpr const char* NotificationKind = "DailyChallenge";
    // The seconds RegisterNotification waits for a remaining time: whole seconds, fraction
    // dropped, at most the largest int (a clock set back years); 0 when nothing is to wait for.
    static int NotificationSeconds(engine::TimeSpan remain);
    // Whether a daily level is left on a whole page.
    static bool HasLevelLeft();
};

}  // namespace Game
