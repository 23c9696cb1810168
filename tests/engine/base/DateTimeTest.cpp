/*
 * Checks the engine's TimeSpan and DateTime against fixed tick counts, calendar dates and text.
 * Most cases build a value, run one operation and compare it with a literal, while the round-trip
 * cases send a value through its parts, its text or its binary form and back. DateTime equality
 * looks at ticks and ignores Kind, so Kind has its own expectations wherever it matters. The tests
 * on ZonedClockTest change process-wide state, the TZ variable and the DateTime clock, which the
 * fixture puts back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Exceptions.h"

using namespace engine;

namespace {

// Runs a test under a chosen TZ (POSIX rules, so no zone database is needed) and a pinned clock.
class ZonedClockTest : public ::testing::Test {
protected:
    // Copies the TZ text into a string, because the pointer from getenv may stop being valid once
    // setenv replaces the variable.
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        if (tz) _savedTz = tz;
    }
    // Runs after each fixture test, even a failed one, so a test may change the zone several times
    // without cleaning up.
    void TearDown() override {
        if (_savedTz)
            setenv("TZ", _savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        // The C library caches the zone, so tzset must follow the change to TZ, or later
        // conversions could still use the zone of the finished test.
        tzset();
        // The injected clock is static state of DateTime, so a pinned time would otherwise leak
        // into later tests.
        DateTime::ResetClock();
    }
    // May be called repeatedly within a test; each call replaces the zone for the conversions that
    // follow it.
    static void SetZone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    // Captures the tick count by value, so the stored callback does not depend on the parameter's
    // lifetime. Only ticks are passed on and Kind is dropped, so the argument must already be in
    // UTC.
    static void PinClock(DateTime utc) {
        DateTime::SetClockForTests([ticks = utc.Ticks()] { return ticks; });
    }

private:
    // Empty means TZ was not set at all, which TearDown restores with unsetenv rather than by
    // setting an empty value.
    std::optional<std::string> _savedTz;
};

// Uses EXPECT rather than ASSERT because the function returns a value. After a failed parse the
// test goes on with whatever result holds, so a second mismatch may follow the first.
DateTime ParsedExact(const std::string& text, const std::string& format) {
    DateTime result;
    EXPECT_TRUE(DateTime::TryParseExact(text, format, result)) << text << " / " << format;
    return result;
}

}  // namespace

TEST(TimeSpan, ComponentsTotalsAndSigns) {
    TimeSpan span(1, 2, 3, 4, 5);
    // A tick is 100 ns: 1 day 2 h 3 min 4.005 s is 93,784.005 s, and times 10,000,000 that gives
    // 937,840,050,000.
    EXPECT_EQ(span.Ticks(), 937840050000);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 90, 0).TotalHours(), 1.5);
    // Negation reaches every component: minus 1:30:15 reads as -1 hours and -30 minutes, not as a
    // borrowed form such as -2 hours and +30 minutes.
    TimeSpan negative = -TimeSpan(0, 1, 30, 15);
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -30);
    EXPECT_EQ(negative.Duration(), TimeSpan(0, 1, 30, 15));
    // Rounded to the tick, not truncated: 0.29 s is not exactly representable.
    EXPECT_EQ(TimeSpan::FromSeconds(0.29).Ticks(), 2'900'000);
    EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan(36, 0, 0));
    EXPECT_EQ(TimeSpan::FromMilliseconds(-1.5).Ticks(), -15'000);
    EXPECT_EQ(TimeSpan(0, 0, 10) * 1.5, TimeSpan(0, 0, 15));
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 30) / TimeSpan(0, 1, 0), 0.5);
    EXPECT_LT(TimeSpan::FromMinutes(59), TimeSpan::FromHours(1));
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), OverflowException);
    // The lowest 64-bit tick count has no positive counterpart, so taking its absolute value must
    // throw instead of wrapping.
    EXPECT_THROW(TimeSpan::MinValue().Duration(), OverflowException);
    EXPECT_THROW(TimeSpan::FromDays(1e20), OverflowException);
    // NaN is a bad argument rather than a value too large, hence a different exception type from
    // the line above.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentException);
}

TEST(TimeSpan, FormatsAndParses) {
    // The default text shows days only when there are any and a fraction only when it is not zero;
    // a fraction is then written with all seven digits.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 500).ToString(), "1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan(0, 2, 3).ToString(), "00:02:03");
    EXPECT_EQ((-TimeSpan(0, 0, 5)).ToString(), "-00:00:05");
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
    // The short form leaves the hour unpadded and trims the fraction, so 250 ms becomes .25.
    EXPECT_EQ(TimeSpan(0, 1, 5, 7, 250).ToString("g"), "1:05:07.25");
    struct Case {
        const char* format;
        const char* expected;
    };
    // Each component has a different value, so a specifier that reads the wrong one shows up in
    // the text. The 60 ms separate fff, which gives 060, from FFF, which trims to 06.
    TimeSpan t(2, 3, 4, 5, 60);
    for (Case c :
         {Case{"mm\\:ss", "04:05"}, Case{"hh':'mm", "03:04"}, Case{"h\\:m\\:s", "3:4:5"}, Case{"d\\.hh", "2.03"},
          Case{"mm:ss.fff", "04:05.060"}, Case{"ss.FFF", "05.06"}, Case{"%m", "4"}, Case{"dddd", "0002"}}) {
        EXPECT_EQ(t.ToString(c.format), c.expected) << c.format;
    }
    // With a zero fraction FFF writes nothing and takes the dot before it away too.
    EXPECT_EQ(TimeSpan(0, 0, 5).ToString("ss.FFF"), "05");
    // These are an unknown letter, too many hour letters, an unescaped slash, an unclosed quote,
    // more fraction digits than a tick can hold and a backslash with nothing after it.
    for (const char* bad : {"x", "hhh", "mm/ss", "'open", "fffffffff", "\\"}) {
        EXPECT_THROW(t.ToString(bad), FormatException) << bad;
    }
    EXPECT_EQ(TimeSpan::Parse("1.02:03:04.5"), TimeSpan(1, 2, 3, 4, 500));
    // Two parts mean hours and minutes, and the sign covers the whole value. A bare number, as in
    // the next case, counts days.
    EXPECT_EQ(TimeSpan::Parse("-0:30"), -TimeSpan(0, 30, 0));
    EXPECT_EQ(TimeSpan::Parse("3"), TimeSpan(3, 0, 0, 0));
    TimeSpan ignored;
    // Components are range-checked rather than carried over: 1:60 does not become 2:00, and 24:00
    // does not become one day.
    for (const char* bad : {"", "1:60", "24:00", "1:2:3:4", "abc", "1."}) {
        EXPECT_FALSE(TimeSpan::TryParse(bad, ignored)) << bad;
    }
}

TEST(DateTime, TicksMatchTheCalendar) {
    EXPECT_EQ(DateTime(2024, 2, 29).Ticks(), 638447616000000000);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // 999 ms plus 9,999 ticks is one tick short of the next second, which makes this the last
    // representable instant.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999), DateTime::MaxValue());
    DateTime t(2023, 12, 31, 13, 45, 30, 123, DateTimeKind::Utc);
    EXPECT_EQ(t.Year(), 2023);
    EXPECT_EQ(t.Month(), 12);
    EXPECT_EQ(t.Day(), 31);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 45);
    EXPECT_EQ(t.Second(), 30);
    EXPECT_EQ(t.Millisecond(), 123);
    EXPECT_EQ(t.DayOfYear(), 365);
    EXPECT_EQ(t.DayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(t.Date(), DateTime(2023, 12, 31));
    EXPECT_EQ(t.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 13, 45, 30, 123));
    // Tick zero, 1 January of year 1, is a Monday; this anchors the weekday calculation.
    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_THROW(DateTime::DaysInMonth(2023, 13), ArgumentOutOfRangeException);
}

TEST(DateTime, DatePartsRoundTripOverTheWholeRange) {
    // Cycle ends (Dec 31 of years 4, 100, 400) are where a day-count split goes wrong.
    for (DateTime d : {DateTime(4, 12, 31), DateTime(100, 12, 31), DateTime(400, 12, 31), DateTime(401, 1, 1),
                       DateTime(2000, 2, 29), DateTime(1, 1, 1), DateTime(9999, 12, 31)}) {
        EXPECT_EQ(DateTime(d.Year(), d.Month(), d.Day()), d) << d;
    }
    // Years 1 to 9999 hold 3,652,059 days, numbered from zero. Stepping by 997 samples the whole
    // range cheaply while landing on varied months and weekdays.
    for (std::int64_t day = 0; day < 3652059; day += 997) {
        DateTime d(day * TimeSpan::TicksPerDay);
        // ASSERT stops at the first bad day, since one calendar error could otherwise report
        // thousands of failures.
        ASSERT_EQ(DateTime(d.Year(), d.Month(), d.Day()).Ticks(), d.Ticks()) << day;
    }
}

TEST(DateTime, RejectsDatesThatDoNotExist) {
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(10000, 1, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 1, 1, 0, 0, 0, 1000), ArgumentOutOfRangeException);
    // A single integer is a tick count, not a year; the valid range is 0 to MaxTicks inclusive.
    EXPECT_THROW(DateTime(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), ArgumentOutOfRangeException);
}

TEST(DateTime, ArithmeticKeepsKindAndClampsMonths) {
    // The 31st makes clamping visible. One month on is February 2024, which ends on the 29th; two
    // months back is November 2023, which ends on the 30th; thirteen back is December 2022, which
    // keeps the 31st.
    DateTime jan31(2024, 1, 31, 10, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(jan31.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(jan31.AddMonths(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(jan31.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
    EXPECT_EQ(jan31.AddMonths(-13), DateTime(2022, 12, 31, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // Fractions carry through smaller units: 1.5 days is 36 hours, so 31 January 10:00 becomes 1
    // February 22:00.
    EXPECT_EQ(jan31.AddDays(1.5), DateTime(2024, 2, 1, 22, 0, 0));
    EXPECT_EQ(jan31.AddHours(-10.5), DateTime(2024, 1, 30, 23, 30, 0));
    EXPECT_EQ(jan31.AddSeconds(0.001).Millisecond(), 1);
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
    EXPECT_EQ(DateTime(2024, 3, 1) - TimeSpan::FromDays(1), DateTime(2024, 2, 29));
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue().AddDays(-1), ArgumentOutOfRangeException);
    // The day is valid but the month would fall in year 10000, so month arithmetic must check the
    // year range too.
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(1, 1, 1).AddYears(-1), ArgumentOutOfRangeException);
}

TEST(DateTime, KindIsIgnoredByComparison) {
    DateTime utc(2024, 5, 1, 0, 0, 0, DateTimeKind::Utc);
    DateTime local(2024, 5, 1, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, local.AddTicks(1));
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local).Kind(), DateTimeKind::Local);
}

TEST(DateTime, CustomFormats) {
    DateTime t(2024, 3, 5, 7, 8, 9, 45, DateTimeKind::Utc);
    DateTime evening(2024, 3, 5, 19, 0, 0);
    struct Case {
        DateTime value;
        const char* format;
        const char* expected;
    };
    // A lone letter picks a standard pattern, so "d" gives the whole date, and the custom day
    // number alone needs "%d". The 45 ms are 0450 to four places: FFFF trims that to 045, and a
    // zero fraction also loses its dot. On the 12-hour clock 00:30 prints as 12:30.
    const Case cases[] = {
        {t, "yyyyMMddHH", "2024030507"},
        {t, "yyyy/MM/dd HH:mm:ss", "2024/03/05 07:08:09"},
        {t, "yy-M-d H:m:s", "24-3-5 7:8:9"},
        {t, "dddd, MMMM d", "Tuesday, March 5"},
        {t, "ddd MMM", "Tue Mar"},
        {t, "HH:mm:ss.fff", "07:08:09.045"},
        {t, "ss.FFFF", "09.045"},
        {DateTime(2024, 3, 5), "HH:mm:ss.FFF", "00:00:00"},
        {t, "hh:mm tt", "07:08 AM"},
        {evening, "h tt", "7 PM"},
        {DateTime(2024, 3, 5, 0, 30, 0), "h:mm t", "12:30 A"},
        {t, "'Day' d \"of\" M", "Day 5 of 3"},
        {t, "\\y\\e\\a\\r yyyy", "year 2024"},
        {t, "%d", "5"},
        {t, "yyyy-MM-ddTHH:mm:ssK", "2024-03-05T07:08:09Z"},
        {t, "o", "2024-03-05T07:08:09.0450000Z"},
        {t, "s", "2024-03-05T07:08:09"},
        {t, "u", "2024-03-05 07:08:09Z"},
        {t, "d", "03/05/2024"},
        {evening, "T", "19:00:00"},
        {DateTime(5, 1, 2), "yyyy yy", "0005 05"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
    EXPECT_EQ(t.ToString(), "03/05/2024 07:08:09");
    EXPECT_EQ(t.ToString(""), t.ToString());
    // Eight f letters are one more than the seven decimals a 100 ns tick can express. The others
    // are an unknown standard letter, an unclosed quote, and an escape or percent sign with
    // nothing after it.
    for (const char* bad : {"q", "'open", "HH\\", "%", "ffffffff"}) {
        EXPECT_THROW(t.ToString(bad), FormatException) << bad;
    }
}

TEST(DateTime, ParseExactReadsWhatToStringWrites) {
    for (const char* format : {"yyyyMMddHH", "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd HH:mm:ss.fffffff",
                               "dddd, d MMMM yyyy h:mm:ss tt", "yyyyMMdd'T'HHmmss.FFF"}) {
        DateTime t(2031, 11, 9, 21, 5, 59, 120);
        // A round trip can only return what the format writes, so the expected value first loses
        // its minutes, seconds and fraction here.
        if (std::string(format) == "yyyyMMddHH") t = DateTime(2031, 11, 9, 21, 0, 0);
        // Without f or F in the format the 120 ms are not written, so the expected value is cut
        // back to a whole second.
        if (std::string(format).find('f') == std::string::npos && std::string(format).find('F') == std::string::npos) {
            t = t.AddTicks(-(t.Ticks() % TimeSpan::TicksPerSecond));
        }
        EXPECT_EQ(ParsedExact(t.ToString(format), format), t) << format;
    }
    EXPECT_EQ(ParsedExact("2024030507", "yyyyMMddHH"), DateTime(2024, 3, 5, 7, 0, 0));
    // Two-digit years are placed in a century: 24 becomes 2024, while 75 becomes 1975.
    EXPECT_EQ(ParsedExact("3/5/24", "M/d/yy"), DateTime(2024, 3, 5));
    EXPECT_EQ(ParsedExact("3/5/75", "M/d/yy"), DateTime(1975, 3, 5));
    // 12 am is hour 0. Neither text has a date, so both sides take it from the clock and the
    // comparison comes down to the time of day.
    EXPECT_EQ(ParsedExact("12:15 am", "hh:mm tt"), ParsedExact("00:15", "HH:mm"));
    // Month names match in any letter case, and a missing day becomes the 1st.
    EXPECT_EQ(ParsedExact("mar 2024", "MMM yyyy"), DateTime(2024, 3, 1));
    DateTime withOffset = ParsedExact("2024-03-05 09:00 +09:00", "yyyy-MM-dd HH:mm zzz");
    // The offset is subtracted, so 09:00 at +09:00 is 00:00, and the result is marked Utc.
    EXPECT_EQ(withOffset, DateTime(2024, 3, 5, 0, 0, 0));
    EXPECT_EQ(withOffset.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(ParsedExact("2024-03-05T00:00:00Z", "yyyy-MM-ddTHH:mm:ssK").Kind(), DateTimeKind::Utc);
    EXPECT_EQ(ParsedExact("2024-03-05T00:00:00", "yyyy-MM-ddTHH:mm:ssK").Kind(), DateTimeKind::Unspecified);

    struct Bad {
        const char* text;
        const char* format;
    };
    // The whole text must match: leftover digits or a trailing space fail, MM needs two digits,
    // and hh stops at 12. A weekday must agree with the date, and 5 March 2024 is a Tuesday. The
    // unclosed quote shows that a malformed format also returns false here, where ToString throws.
    for (Bad b : {Bad{"202403050", "yyyyMMddHH"}, Bad{"24030507", "yyyyMMddHH"}, Bad{"2024-02-30", "yyyy-MM-dd"},
                  Bad{"2024-3-05", "yyyy-MM-dd"}, Bad{"2024-03-05 ", "yyyy-MM-dd"}, Bad{"25:00", "HH:mm"},
                  Bad{"13:00 PM", "hh:mm tt"}, Bad{"Monday 2024-03-05", "dddd yyyy-MM-dd"}, Bad{"x", ""},
                  Bad{"2024", "'yyyy"}}) {
        DateTime ignored;
        EXPECT_FALSE(DateTime::TryParseExact(b.text, b.format, ignored)) << b.text << " / " << b.format;
    }
    EXPECT_THROW(DateTime::ParseExact("nope", "yyyy"), FormatException);
}

TEST(DateTime, ParseAcceptsIsoAndTheInvariantPattern) {
    DateTime utc = DateTime::Parse("2024-03-05T07:08:09Z");
    EXPECT_EQ(utc, DateTime(2024, 3, 5, 7, 8, 9));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    DateTime plain = DateTime::Parse("2024-03-05T07:08:09");
    EXPECT_EQ(plain.Kind(), DateTimeKind::Unspecified);
    // The remainder keeps only the part below one second, showing that all seven decimals survive.
    EXPECT_EQ(DateTime::Parse("2024-03-05 07:08:09.1234567").Ticks() % TimeSpan::TicksPerSecond, 1234567);
    // 07:08:09.5 minus 1 h 30 min is 05:38:09.5, so the value is stored in UTC.
    EXPECT_EQ(DateTime::Parse("2024-03-05T07:08:09.5+01:30"), DateTime(2024, 3, 5, 5, 38, 9, 500));
    EXPECT_EQ(DateTime::Parse("2024-03-05"), DateTime(2024, 3, 5));
    DateTime t(2024, 11, 22, 18, 30, 0);
    EXPECT_EQ(DateTime::Parse(t.ToString()), t);
    for (const char* bad :
         {"", "2024-13-01", "2024-03-05T", "2024-03-05T07:08:09ZZ", "yesterday", "2024-03-05T07:60"}) {
        EXPECT_THROW(DateTime::Parse(bad), FormatException) << bad;
    }
}

TEST(DateTime, UnixTimeAndBinary) {
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1700000000), DateTime(2023, 11, 14, 22, 13, 20));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1).Kind(), DateTimeKind::Utc);
    // One millisecond before the epoch lies in second -1; plain integer division would give 0.
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1).ToUnixTimeSeconds(), -1);  // rounds toward earlier
    EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20, 999, DateTimeKind::Utc).ToUnixTimeMilliseconds(), 1700000000999);
    // This is the first second of year 10000, just past the supported range.
    EXPECT_THROW(DateTime::FromUnixTimeSeconds(253402300800), ArgumentOutOfRangeException);
    DateTime utc(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()), utc);
}

TEST_F(ZonedClockTest, ConvertsWithTheProcessZone) {
    // POSIX zone strings count hours west of Greenwich as positive, so "JST-9" is nine hours ahead
    // of UTC and 20:00 becomes 05:00 the next day.
    SetZone("JST-9");
    DateTime utc(2024, 1, 1, 20, 0, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local, DateTime(2024, 1, 2, 5, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    // Unspecified counts as local.
    EXPECT_EQ(DateTime(2024, 1, 2, 5, 0, 0).ToUniversalTime(), utc);
    EXPECT_EQ(DateTime(2024, 1, 2, 5, 0, 0).ToUnixTimeSeconds(), utc.ToUnixTimeSeconds());
    EXPECT_EQ(local.ToString("yyyy-MM-dd HH:mm zzz K"), "2024-01-02 05:00 +09:00 +09:00");
    // This value counts as local, and taking off nine hours would go below tick zero, so the
    // conversion stops at MinValue instead of throwing.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromBinary(local.ToBinary()), local);

    // Daylight saving: the offset follows the date.
    SetZone("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 7, 1, 8, 0, 0));
    EXPECT_EQ(DateTime(2024, 12, 1, 12, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 12, 1, 7, 0, 0));
    EXPECT_EQ(DateTime(2024, 7, 1, 8, 0, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2024, 7, 1, 12, 0, 0));
    // Just after the spring-forward hour, on the DST side.
    EXPECT_EQ(DateTime(2024, 3, 10, 3, 30, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2024, 3, 10, 7, 30, 0));
}

TEST_F(ZonedClockTest, NowComesFromTheInjectedClock) {
    SetZone("JST-9");
    // Nine hours later is 03:30 on 1 July, so UTC and local time differ in both day and month.
    // Today and the date defaults below must therefore come from local time.
    PinClock(DateTime(2024, 6, 30, 18, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 30, 18, 30, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 7, 1, 3, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 7, 1));
    // A time-only pattern takes today's date from the same clock.
    EXPECT_EQ(ParsedExact("10:15", "HH:mm"), DateTime(2024, 7, 1, 10, 15, 0));
    EXPECT_EQ(ParsedExact("12-25", "MM-dd"), DateTime(2024, 12, 25));

    // Must come before the comparison with std::time, as UtcNow would otherwise still return the
    // pinned instant. The five seconds allow for the gap between the two clock readings.
    DateTime::ResetClock();
    auto systemSeconds = static_cast<std::int64_t>(std::time(nullptr));
    EXPECT_NEAR(static_cast<double>(DateTime::UtcNow().ToUnixTimeSeconds()), static_cast<double>(systemSeconds), 5.0);
}
