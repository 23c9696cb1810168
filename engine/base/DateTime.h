#pragma once

// Calendar time in 100 ns ticks from 0001-01-01 00:00 (proleptic Gregorian), the layout the save
// data and the servers use. The process reads "now" only through DateTime::UtcNow/Now/Today,
// so tests can pin the clock; time zones come from the process TZ.

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"

namespace engine {

ENGINE_ENUM(DayOfWeek, int, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)
ENGINE_ENUM(DateTimeKind, int, Unspecified, Utc, Local)

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    // Rounded to the nearest tick. Throws OverflowException past the range, ArgumentException for NaN.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    // Whole components; they carry the sign of the span.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    // Throw OverflowException where the result does not fit.
    TimeSpan Duration() const;
    TimeSpan Negate() const;
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;

    // "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    // "c", "g", "G", or custom: d..dddddddd, h, hh, m, mm, s, ss, f..fffffff, F..FFFFFFF, 'quoted',
    // \x escapes; ':', '.', ' ' and '-' pass through. No sign is written by custom formats.
    // Throws FormatException for anything else.
    std::string ToString(std::string_view format) const;
    // "[-][d.]h:mm[:ss[.fffffff]]" or a whole number of days.
    static bool TryParse(std::string_view text, TimeSpan& result);
    static TimeSpan Parse(std::string_view text);

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    friend TimeSpan operator-(TimeSpan a) { return a.Negate(); }
    friend TimeSpan operator*(TimeSpan a, double factor);
    friend TimeSpan operator*(double factor, TimeSpan a) { return a * factor; }
    friend TimeSpan operator/(TimeSpan a, double divisor);
    friend double operator/(TimeSpan a, TimeSpan b) {
        return static_cast<double>(a._ticks) / static_cast<double>(b._ticks);
    }
    TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
    TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

private:
    std::int64_t _ticks = 0;
};

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Throws ArgumentOutOfRangeException("ticks") outside [MinTicks, MaxTicks].
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws ArgumentOutOfRangeException for a date or time that does not exist.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(Raw{}, MinTicks); }
    static constexpr DateTime MaxValue() { return DateTime(Raw{}, MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(Raw{}, UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }

    // The process clock. Tests replace it with SetClockForTests; ResetClock returns to the system clock.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();
    // `utcTicks` returns the current UTC time in ticks.
    static void SetClockForTests(std::function<std::int64_t()> utcTicks);
    static void ResetClock();

    static bool IsLeapYear(int year);
    // Throws ArgumentOutOfRangeException("month") / ("year").
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const {
        return static_cast<engine::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
    }
    int DayOfYear() const;
    DateTime Date() const { return DateTime(Raw{}, _ticks - _ticks % TimeSpan::TicksPerDay, _kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    // All keep the kind. Throw ArgumentOutOfRangeException when the result leaves the range.
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime Subtract(TimeSpan value) const;
    DateTime AddTicks(std::int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Keeps the day where the month has it, else its last day (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // Unspecified counts as local for both, as it does for a conversion to UTC. Results that
    // would leave the range are clamped to MinValue/MaxValue.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
    // Local and unspecified times are converted to UTC first. Rounds toward earlier.
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    // The kind in the top two bits; local times are kept as UTC so they survive a zone change.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t data);

    // "MM/dd/yyyy HH:mm:ss", the invariant "G" pattern.
    std::string ToString() const;
    // Standard one-letter patterns (d D f F g G M O R s t T u Y) or a custom pattern: yyyy, yy, y,
    // MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, hh, h, mm, m, ss, s, f..fffffff, F..FFFFFFF, tt, t,
    // K, z, zz, zzz, 'quoted' or "quoted" text, \x escapes, %x. '/' and ':' are written as is;
    // names are English. Throws FormatException for a malformed pattern.
    std::string ToString(std::string_view format) const;

    // Reads `text` with a custom pattern as ToString writes it; fixed widths ("MM", "yyyy") need
    // exactly that many digits, single letters take one or two. Fields left out default as the
    // usual parsers do: no date at all means today, a missing year the current year, a missing
    // month or day 1. 'Z' or an offset ("K", "zzz") gives a UTC result; none gives Unspecified.
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result);
    // Throws FormatException.
    static DateTime ParseExact(std::string_view text, std::string_view format);
    // ISO 8601 "yyyy-MM-dd[THH:mm[:ss[.fffffff]]][Z|+hh:mm]" (a space may stand for the 'T'), and
    // the invariant "MM/dd/yyyy HH:mm:ss" that ToString() writes. Same kinds as TryParseExact.
    static bool TryParse(std::string_view text, DateTime& result);
    static DateTime Parse(std::string_view text);

    // Kind is ignored: two values are equal when their ticks are.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a._ticks <=> b._ticks; }
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return TimeSpan(a._ticks - b._ticks); }
    friend DateTime operator+(const DateTime& a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(const DateTime& a, TimeSpan b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan b) { return *this = Add(b); }
    DateTime& operator-=(TimeSpan b) { return *this = Subtract(b); }

private:
    struct Raw {};
    constexpr DateTime(Raw, std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks), _kind(kind) {}
    void DatePart(int& year, int& month, int& day) const;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

std::ostream& operator<<(std::ostream& os, TimeSpan value);
std::ostream& operator<<(std::ostream& os, const DateTime& value);

}  // namespace engine
