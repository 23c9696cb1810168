/*
 * Converts between tick counts and calendar fields, and does the arithmetic, zone, Unix time and
 * binary conversions on top of that. Calendar work goes through DateToTicks one way and DatePart
 * the other, and zone work through LocalOffsetTicksAtUtc. The current time comes from a
 * replaceable source guarded by a mutex, and Now and Today are derived from UtcNow, so a pinned
 * clock reaches all three. Results already known to be in range use the unchecked Raw constructor,
 * so range checks or clamping must come before it.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "engine/base/DateTimeInternal.h"
#include "engine/base/Exceptions.h"

namespace engine {

namespace {

// Each cycle is built from the smaller one: 4 * 365 + 1 = 1461, 25 * 1461 - 1 = 36524 as the
// century year usually has no leap day, and 4 * 36524 + 1 = 146097.
constexpr std::int64_t DaysPer400Years = 146097;
constexpr std::int64_t DaysPer100Years = 36524;
constexpr std::int64_t DaysPer4Years = 1461;
// Days before each month, counted from zero: month m starts at entry m - 1, and entry m minus
// entry m - 1 is its length, so February has 59 - 31 = 28. The 13th entry closes December.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

const char* const Unrepresentable = "The added or subtracted value results in an un-representable DateTime.";

bool LeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Integer division in C++ cuts toward zero, which would round times before 1970 later. Here -1
// tick over a second gives -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// ---- the clock ----

std::mutex& ClockMutex() {
    // Built on first use, so code running during static initialization can already read the clock.
    static std::mutex mutex;
    return mutex;
}

std::function<std::int64_t()>& ClockSource() {
    static std::function<std::int64_t()> source;
    return source;
}

std::int64_t SystemUtcTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpochTicks + sinceEpoch.count();
}

std::int64_t CurrentUtcTicks() {
    std::function<std::int64_t()> source;
    {
        std::lock_guard lock(ClockMutex());
        // The source is copied under the lock and called after it is released, so a source that
        // itself sets or resets the clock does not deadlock.
        source = ClockSource();
    }
    return source ? source() : SystemUtcTicks();
}

std::int64_t ClampTicks(std::int64_t ticks) {
    return ticks < DateTime::MinTicks ? DateTime::MinTicks : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

}  // namespace

namespace datetime_detail {

// Counts whole days since 0001-01-01, with one leap day for every 4th year, less every 100th, plus
// every 400th. For 2000-03-01, y is 1999: 729635 + 499 - 19 + 4 + 60 + 1 - 1 = 730179 days. The
// month is checked before it indexes the table.
std::int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw ArgumentOutOfRangeException("", "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    const int* days = LeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) {
        throw ArgumentOutOfRangeException("", "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    std::int64_t y = year - 1;
    std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

// Second 60 is rejected, so leap seconds can't be expressed and the result stays below one day.
std::int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60) {
        throw ArgumentOutOfRangeException("",
                                          "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

// ---- time zone ----

// The local offset at a UTC instant, in ticks, from the process TZ (re-read each time so a test
// that changes TZ sees it at once).
std::int64_t LocalOffsetTicksAtUtc(std::int64_t utcTicks) {
    // localtime_r is not required to read TZ by itself.
    tzset();
    std::int64_t seconds = FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
    auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    // timegm reads the local fields as if they were UTC, so the difference is the offset: at
    // second 0 in a zone two hours ahead it gives 7200.
    std::int64_t localSeconds = static_cast<std::int64_t>(timegm(&local));
    return (localSeconds - seconds) * TimeSpan::TicksPerSecond;
}

// The offset depends on the UTC time being sought, so it is first looked up as if the local time
// were UTC, then checked at the resulting estimate. Say a zone goes from +1 to +2 at 01:00 UTC and
// local time is 01:30: the first lookup gives +2 and an estimate of 23:30 the day before, where
// the offset is +1, so the answer becomes 00:30.
std::int64_t LocalToUtcTicks(std::int64_t localTicks) {
    std::int64_t offset = LocalOffsetTicksAtUtc(localTicks);
    std::int64_t utc = localTicks - offset;
    std::int64_t second = LocalOffsetTicksAtUtc(utc);
    if (second != offset) utc = localTicks - second;
    return utc;
}

}  // namespace datetime_detail

using namespace datetime_detail;

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw ArgumentOutOfRangeException("ticks",
                                          "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    if (millisecond < 0 || millisecond >= 1000) {
        throw ArgumentOutOfRangeException("millisecond", "Valid values are between 0 and 999, inclusive.");
    }
    // The largest time this can reach is 23:59:59.999 on the last day, still under MaxTicks, so no
    // second range check is needed.
    _ticks += millisecond * TimeSpan::TicksPerMillisecond;
}

// Clamped first, so a clock source outside the range yields the nearest limit instead of an
// exception.
DateTime DateTime::UtcNow() { return DateTime(ClampTicks(CurrentUtcTicks()), DateTimeKind::Utc); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

void DateTime::SetClockForTests(std::function<std::int64_t()> utcTicks) {
    // Takes the same lock as CurrentUtcTicks, so a reader never copies a half-replaced function.
    // An empty function brings back the system clock.
    std::lock_guard lock(ClockMutex());
    ClockSource() = std::move(utcTicks);
}

void DateTime::ResetClock() {
    std::lock_guard lock(ClockMutex());
    ClockSource() = nullptr;
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("year", "Year must be between 1 and 9999.");
    return LeapYear(year);
}

int DateTime::DaysInMonth(int year, int month) {
    // Checked before the table is indexed; the year is checked by IsLeapYear.
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month", "Month must be between one and twelve.");
    const int* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

// Peels off 400, 100, 4 and 1 year cycles from the day number. For 2000-12-31 the number is
// 730484: 4 full cycles leave 146096, which divides into 4 centuries and is capped at 3, leaving
// 36524. Then 24 four-year groups leave 1460, again capped from 4 to 3 years, leaving day 365 of
// year 1600 + 300 + 96 + 3 + 1 = 2000. Without the caps it would land on the next year.
void DateTime::DatePart(int& year, int& month, int& day) const {
    std::int64_t n = _ticks / TimeSpan::TicksPerDay;
    std::int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    std::int64_t y100 = n / DaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * DaysPer100Years;
    std::int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    std::int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;  // the last day of a leap cycle
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    n -= y1 * 365;
    const int* days = LeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    // The remaining day number is below the year's length, so the search stops at month 12 at the
    // latest.
    int m = 1;
    while (n >= days[m]) ++m;
    month = m;
    day = static_cast<int>(n - days[m - 1] + 1);
}

int DateTime::Year() const {
    int y, m, d;
    DatePart(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    DatePart(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    DatePart(y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    return static_cast<int>((_ticks - DateToTicks(Year(), 1, 1)) / TimeSpan::TicksPerDay) + 1;
}

DateTime DateTime::AddTicks(std::int64_t value) const {
    std::int64_t result;
    // The builtin catches a sum that doesn't fit 64 bits, which a plain comparison afterwards
    // could not do reliably, since signed overflow is undefined.
    if (__builtin_add_overflow(_ticks, value, &result) || result < MinTicks || result > MaxTicks) {
        throw ArgumentOutOfRangeException("value", Unrepresentable);
    }
    return DateTime(Raw{}, result, _kind);
}

DateTime DateTime::Subtract(TimeSpan value) const {
    // The smallest 64-bit value has no positive counterpart, so it can't be negated.
    if (value.Ticks() == INT64_MIN) throw ArgumentOutOfRangeException("value", Unrepresentable);
    return AddTicks(-value.Ticks());
}

namespace {

// Turns a count of units into whole ticks, halves rounding away from zero: 1.5 seconds is
// 15,000,000 ticks. NaN, infinities and anything longer than the whole calendar are refused before
// the cast, which is undefined for a double that doesn't fit. AddTicks then checks the actual sum.
std::int64_t ScaledTicks(double value, std::int64_t scale) {
    double ticks = std::round(value * static_cast<double>(scale));
    if (std::isnan(ticks) || ticks > static_cast<double>(DateTime::MaxTicks) ||
        ticks < -static_cast<double>(DateTime::MaxTicks)) {
        throw ArgumentOutOfRangeException("value", Unrepresentable);
    }
    return static_cast<std::int64_t>(ticks);
}

}  // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(ScaledTicks(value, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerSecond)); }
DateTime DateTime::AddMinutes(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerMinute)); }
DateTime DateTime::AddHours(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerHour)); }
DateTime DateTime::AddDays(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerDay)); }

DateTime DateTime::AddMonths(int months) const {
    // The limit also keeps the int arithmetic below from overflowing.
    if (months < -120000 || months > 120000)
        throw ArgumentOutOfRangeException("months", "Months value must be between +/-120000.");
    int y, m, d;
    DatePart(y, m, d);
    // Months counted from January of year y as 0. January 2024 less one month gives -1;
    // subtracting 11 before the division makes it round down, so the year is 2023 and the month -1
    // + 12 + 1 = 12.
    int index = m - 1 + months;
    int year = y + (index >= 0 ? index / 12 : (index - 11) / 12);
    int month = index - (year - y) * 12 + 1;
    // Has to come before DaysInMonth, which would throw for the same year but name the wrong
    // argument.
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("months", Unrepresentable);
    int day = std::min(d, DaysInMonth(year, month));
    // The remainder of the day is added back, so the time of day survives to the tick.
    return DateTime(Raw{}, DateToTicks(year, month, day) + _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) throw ArgumentOutOfRangeException("years", Unrepresentable);
    try {
        // 10000 years is exactly the 120000 months AddMonths accepts. February 29 falls back to
        // the 28th in a common year, and errors are thrown again under this method's argument
        // name.
        return AddMonths(years * 12);
    } catch (const ArgumentOutOfRangeException&) {
        throw ArgumentOutOfRangeException("years", Unrepresentable);
    }
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // A local time in the first hours of year 1 in a zone ahead of UTC comes out negative, so it
    // is clamped before the unchecked constructor.
    return DateTime(Raw{}, ClampTicks(LocalToUtcTicks(_ticks)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    // The shift can pass either end of the range, and Raw would store that unchecked.
    return DateTime(Raw{}, ClampTicks(_ticks + LocalOffsetTicksAtUtc(_ticks)), DateTimeKind::Local);
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    // Checking against bounds derived from the tick range comes first, so the multiplication below
    // can't overflow and the result is always valid for Raw.
    constexpr std::int64_t minSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t maxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < minSeconds || seconds > maxSeconds) {
        throw ArgumentOutOfRangeException("seconds",
                                          "Valid values are between -62135596800 and 253402300799, inclusive.");
    }
    return DateTime(Raw{}, UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t minMs = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    // The division drops the last 9999 ticks, less than a millisecond, so the largest accepted
    // value still fits.
    constexpr std::int64_t maxMs = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < minMs || milliseconds > maxMs) {
        throw ArgumentOutOfRangeException("milliseconds",
                                          "Valid values are between -62135596800000 and 253402300799999, inclusive.");
    }
    return DateTime(Raw{}, UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
    // One tick before 1970 gives -1, not 0.
    return FloorDiv(ToUniversalTime()._ticks - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    return FloorDiv(ToUniversalTime()._ticks - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

namespace {
// MaxTicks is below 2 to the 62nd, so the ticks fit in the low 62 bits and leave the top two for
// the kind.
constexpr std::uint64_t KindShift = 62;
constexpr std::int64_t TicksMask = 0x3FFFFFFFFFFFFFFF;
// Local ticks are stored as UTC modulo this, so a negative UTC value near MinValue still fits.
constexpr std::int64_t TicksCeiling = 0x4000000000000000;
}  // namespace

std::int64_t DateTime::ToBinary() const {
    if (_kind == DateTimeKind::Local) {
        // Not clamped, unlike ToUniversalTime, so that the exact value can be restored. In a zone
        // an hour ahead, local MinValue becomes -36,000,000,000 ticks and is stored as the ceiling
        // less that amount.
        std::int64_t utc = LocalToUtcTicks(_ticks);
        if (utc < 0) utc += TicksCeiling;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | (std::uint64_t{2} << KindShift));
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(_ticks) |
                                     (static_cast<std::uint64_t>(_kind) << KindShift));
}

DateTime DateTime::FromBinary(std::int64_t data) {
    auto kindBits = static_cast<int>(static_cast<std::uint64_t>(data) >> KindShift);
    std::int64_t ticks = data & TicksMask;
    // Both values with the top bit set are read as local.
    if (kindBits >= 2) {
        // Valid ticks end far below the ceiling, so a value within a day of it can only be a
        // wrapped negative.
        if (ticks > TicksCeiling - TimeSpan::TicksPerDay) ticks -= TicksCeiling;
        // The offset is that of the current process zone, so the same instant may show another
        // clock time than when it was saved.
        return DateTime(Raw{}, ClampTicks(ticks + LocalOffsetTicksAtUtc(ticks)), DateTimeKind::Local);
    }
    // Uses the checked constructor, so stored ticks beyond MaxTicks throw here, while the local
    // branch clamps them.
    return DateTime(ticks, static_cast<DateTimeKind>(kindBits));
}

}  // namespace engine
