/*
 * Works out the daily challenge's state from the saved player data, the clock and the length of
 * the daily level list, and keeps no state of its own. Page arithmetic rests on GetMaxCalendar and
 * PositiveMod, so playability, page pictures and gifts share one page length. RegisterNotification
 * uses the same level and time checks as CanPlay, but not the unlock level.
 */
#include "game/features/daily_challenge/DailyChallenge.h"

#include <cstdio>
#include <limits>

#include "game/foundation/catalogue/Global.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/level/LevelBuilder.h"
#include "game/services/notifications/LocalNotificationManager.h"

namespace Game {

namespace {

constexpr int DaysPerPage = Global::DailyChallengeMaxDay;

// A modulo that stays in 0 .. divisor - 1 for negative values as well.
int PositiveMod(int value, int divisor) {
    // The remainder takes the sign of the value in C++: -1 % 15 is -1, which becomes 14 here.
    int rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

const SaveData::PlayerData& Player() { return SaveData::PlayerDataSaver::Instance().Data(); }

}  // namespace

bool DailyChallenge::HasLevelLeft() {
    int level = Player().DailyChallengeLevel;
    // With 40 daily levels there are 2 whole pages, so level 30 is the last one left to play and
    // 31 is refused.
    int lastOnPage = GetMaxCalendar() * DaysPerPage;
    return level >= 1 && level <= lastOnPage;
}

bool DailyChallenge::CanPlay() {
    if (!HasLevelLeft()) return false;
    return GetRemainTime() <= engine::TimeSpan::Zero() && !IsLocked();
}

engine::TimeSpan DailyChallenge::GetRemainTime() {
    // Subtract the two instants first: the difference of two dates always fits, while the
    // minimum date plus a span would be computed near the edge of the range.
    engine::TimeSpan sinceNow = Player().DailyChallengeLastClearAt - engine::DateTime::UtcNow();
    // A clear 5 hours ago gives -5 + 23, so 18 hours remain.
    return sinceNow + Global::DailyChallengeInterval();
}

bool DailyChallenge::IsLocked() { return Player().Level < Global::DailyChallengeUnlockLevel; }

// Shifted to count from 0 for the modulo and back again, so level 15 stays day 15 and level 16
// becomes day 1.
int DailyChallenge::GetDailyDayFromLevel(int level) { return PositiveMod(level - 1, DaysPerPage) + 1; }

bool DailyChallenge::IsLastDay(int day) { return PositiveMod(day, DaysPerPage) == 0; }

bool DailyChallenge::IsGiftDay(int day) {
    int dayInPage = GetDailyDayFromLevel(day);
    return dayInPage % Global::DailyChallengeGiftBoxAppearInterval == 0 || dayInPage == 2;
}

int DailyChallenge::GetGiftGem(int day) {
    if (!IsGiftDay(day)) return 0;
    int dayInPage = GetDailyDayFromLevel(day);
    // Whole division gives the index: with an interval of 5, days 2, 5, 10 and 15 give 0, 1, 2 and
    // 3. The IsGiftDay check above keeps other days from reaching the table.
    return Global::DailyChallengeGiftBoxRewards[static_cast<std::size_t>(dayInPage /
                                                                         Global::DailyChallengeGiftBoxAppearInterval)];
}

int DailyChallenge::GetMaxCalendar() { return LevelBuilder::GetDailyChallengeNum() / DaysPerPage; }

int DailyChallenge::GetMaxCalendarIndex() { return GetMaxCalendar() - 1; }

int DailyChallenge::GetCalendarIndexOfDay(int day) {
    int zeroBased = day - 1;
    // Rounds down for days below 1 too, where plain division would round towards zero: day 16 is
    // on page 1, day 0 on page -1 and day -15 on page -2.
    return zeroBased >= 0 ? zeroBased / DaysPerPage : -((-zeroBased + DaysPerPage - 1) / DaysPerPage);
}

std::string DailyChallenge::GetCalendarTextureName(int calendarIndex) {
    int pages = GetMaxCalendar();
    // Also keeps the modulo below from dividing by zero.
    if (pages <= 0) return {};
    char number[16];
    // With 3 pages, index 3 wraps to "DailyChallenge01" and index -1 to "DailyChallenge03".
    std::snprintf(number, sizeof number, "%02d", PositiveMod(calendarIndex, pages) + 1);
    return std::string("DailyChallenge") + number;
}

int DailyChallenge::NotificationSeconds(engine::TimeSpan remain) {
    if (remain <= engine::TimeSpan::Zero()) return 0;
    const std::int64_t seconds = remain.Ticks() / engine::TimeSpan::TicksPerSecond;
    // Compared as 64 bits before narrowing, so a huge span is capped instead of wrapping.
    return seconds > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(seconds);
}

void DailyChallenge::RegisterNotification() {
    if (!HasLevelLeft()) {
        // The last daily puzzle is done: a reminder would point at a puzzle that does not exist.
        LocalNotificationManager::RemoveOfKind(NotificationKind);
        return;
    }
    const int seconds = NotificationSeconds(GetRemainTime());
    if (seconds <= 0) return;
    auto& text = LocalizationManager::Instance();
    LocalNotificationManager::SetOfKind(NotificationKind, text.Get("DAILY_CHALLENGE_NOTIFY_TITLE"),
                                        text.Get("DAILY_CHALLENGE_NOTIFY_MESSAGE"), seconds);
}

void DailyChallenge::ClearNotificationBadge() { LocalNotificationManager::ClearBadgesOfKind(NotificationKind); }

}  // namespace Game
