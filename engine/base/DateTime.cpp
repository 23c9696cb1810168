#include "engine/base/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "engine/base/Exceptions.h"

namespace engine {

namespace {

constexpr std::int64_t kDaysPer400Years = 146097;
constexpr std::int64_t kDaysPer100Years = 36524;
constexpr std::int64_t kDaysPer4Years = 1461;
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kDayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

const char* const kUnrepresentable = "The added or subtracted value results in an un-representable DateTime.";
const char* const kTimeSpanTooLong = "TimeSpan overflowed because the duration is too long.";

bool LeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

std::int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw ArgumentOutOfRangeException("", "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    const int* days = LeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) {
        throw ArgumentOutOfRangeException("", "Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    std::int64_t y = year - 1;
    std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60) {
        throw ArgumentOutOfRangeException("", "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// ---- the clock ----

std::mutex& ClockMutex() {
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
        source = ClockSource();
    }
    return source ? source() : SystemUtcTicks();
}

// ---- time zone ----

// The local offset at a UTC instant, in ticks, from the process TZ (re-read each time so a test
// that changes TZ sees it at once).
std::int64_t LocalOffsetTicksAtUtc(std::int64_t utcTicks) {
    tzset();
    std::int64_t seconds = FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
    auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    std::int64_t localSeconds = static_cast<std::int64_t>(timegm(&local));
    return (localSeconds - seconds) * TimeSpan::TicksPerSecond;
}

std::int64_t ClampTicks(std::int64_t ticks) {
    return ticks < DateTime::MinTicks ? DateTime::MinTicks : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

std::int64_t LocalToUtcTicks(std::int64_t localTicks) {
    std::int64_t offset = LocalOffsetTicksAtUtc(localTicks);
    std::int64_t utc = localTicks - offset;
    std::int64_t second = LocalOffsetTicksAtUtc(utc);
    if (second != offset) utc = localTicks - second;
    return utc;
}

// ---- formatting helpers ----

void AppendPadded(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    for (int i = static_cast<int>(digits.size()); i < width; ++i) out += '0';
    out += digits;
}

int RepeatCount(std::string_view format, std::size_t pos) {
    std::size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return static_cast<int>(end - pos);
}

// Reads a quoted literal starting at `pos` (on the quote); returns the position after the closing quote.
std::size_t ReadQuoted(std::string_view format, std::size_t pos, std::string& out) {
    char quote = format[pos];
    std::size_t i = pos + 1;
    while (i < format.size() && format[i] != quote) {
        if (format[i] == '\\') {
            if (i + 1 >= format.size()) throw FormatException();
            ++i;
        }
        out += format[i++];
    }
    if (i >= format.size()) throw FormatException();
    return i + 1;
}

void AppendFraction(std::string& out, std::int64_t ticks, int count, bool trim) {
    if (count > 7) throw FormatException();
    std::int64_t fraction = ticks % TimeSpan::TicksPerSecond;
    if (fraction < 0) fraction = -fraction;
    std::int64_t scale = 1;
    for (int i = count; i < 7; ++i) scale *= 10;
    std::string digits;
    AppendPadded(digits, fraction / scale, count);
    if (trim) {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        // Nothing left: drop the separator written just before, as the pattern "ss.FFF" intends.
        if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
    }
    out += digits;
}

void AppendOffset(std::string& out, std::int64_t offsetTicks, int style) {
    out += offsetTicks < 0 ? '-' : '+';
    std::int64_t minutes = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
    if (style == 1) {
        AppendPadded(out, minutes / 60, 1);
    } else {
        AppendPadded(out, minutes / 60, 2);
        if (style >= 3) {
            out += ':';
            AppendPadded(out, minutes % 60, 2);
        }
    }
}

std::string_view ExpandStandardFormat(std::string_view format) {
    if (format.size() != 1) return format;
    switch (format[0]) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'M': case 'm': return "MMMM dd";
        case 'O': case 'o': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'R': case 'r': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'Y': case 'y': return "yyyy MMMM";
        default: throw FormatException();
    }
}

// ---- parsing helpers ----

struct Cursor {
    std::string_view text;
    std::size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }

    // Between minDigits and maxDigits digits.
    bool Digits(int minDigits, int maxDigits, int& value) {
        int count = 0;
        value = 0;
        while (count < maxDigits && !AtEnd() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++count;
        }
        return count >= minDigits;
    }

    bool Literal(char c) {
        if (Peek() != c) return false;
        ++pos;
        return true;
    }

    // One of `names`, ignoring ASCII case; the longest match wins.
    bool Name(const char* const* names, int count, int& index) {
        std::size_t best = 0;
        for (int i = 0; i < count; ++i) {
            std::string_view name = names[i];
            if (name.size() <= best || text.size() - pos < name.size()) continue;
            bool same = true;
            for (std::size_t k = 0; k < name.size() && same; ++k) {
                char a = text[pos + k], b = name[k];
                if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
                if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
                same = a == b;
            }
            if (same) {
                best = name.size();
                index = i;
            }
        }
        pos += best;
        return best > 0;
    }

    // "Z", "+hh:mm", "+hhmm", "+hh" or "+h"; `allowEmpty` for K.
    bool Offset(bool allowEmpty, bool allowZ, bool& present, bool& isZ, std::int64_t& offsetTicks) {
        present = false;
        isZ = false;
        if (allowZ && (Peek() == 'Z' || Peek() == 'z')) {
            ++pos;
            present = isZ = true;
            offsetTicks = 0;
            return true;
        }
        if (Peek() != '+' && Peek() != '-') return allowEmpty;
        bool negative = text[pos++] == '-';
        int hours = 0, minutes = 0;
        if (!Digits(1, 2, hours)) return false;
        if (Literal(':')) {
            if (!Digits(2, 2, minutes)) return false;
        } else {
            Digits(0, 2, minutes);
        }
        if (hours > 14 || minutes > 59) return false;
        offsetTicks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
        if (negative) offsetTicks = -offsetTicks;
        present = true;
        return true;
    }
};

struct ParsedFields {
    int year = -1, month = -1, day = -1;
    int hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;  // ticks
    int dayOfWeek = -1;
    int ampm = -1;  // 0 AM, 1 PM
    bool twelveHour = false;
    bool hasOffset = false;
    std::int64_t offsetTicks = 0;
};

bool ParseSpecifier(Cursor& in, char spec, int count, ParsedFields& f) {
    // A letter on its own takes one or two digits; a repeated one needs exactly that many.
    auto digits = [&](int& value) { return count == 1 ? in.Digits(1, 2, value) : in.Digits(2, 2, value); };
    switch (spec) {
        case 'y': {
            if (count <= 2) {
                int value = 0;
                if (!(count == 1 ? in.Digits(1, 2, value) : in.Digits(2, 2, value))) return false;
                f.year = value < 50 ? 2000 + value : 1900 + value;
            } else {
                if (!in.Digits(count, count, f.year)) return false;
            }
            return true;
        }
        case 'M':
            if (count <= 2) return digits(f.month);
            if (!in.Name(count == 3 ? kMonthAbbreviations : kMonthNames, 12, f.month)) return false;
            ++f.month;
            return true;
        case 'd':
            if (count <= 2) return digits(f.day);
            return in.Name(count == 3 ? kDayAbbreviations : kDayNames, 7, f.dayOfWeek);
        case 'h':
            f.twelveHour = true;
            return count <= 2 && digits(f.hour);
        case 'H':
            return count <= 2 && digits(f.hour);
        case 'm':
            return count <= 2 && digits(f.minute);
        case 's':
            return count <= 2 && digits(f.second);
        case 'f':
        case 'F': {
            if (count > 7) return false;
            std::size_t start = in.pos;
            int value = 0;
            if (!in.Digits(spec == 'f' ? count : 0, count, value)) return false;
            int read = static_cast<int>(in.pos - start);
            std::int64_t ticks = value;
            for (int i = read; i < 7; ++i) ticks *= 10;
            f.fraction = ticks;
            return true;
        }
        case 't': {
            char c = in.Peek();
            if (c == 'A' || c == 'a') f.ampm = 0;
            else if (c == 'P' || c == 'p') f.ampm = 1;
            else return false;
            ++in.pos;
            if (count >= 2) {
                char m = in.Peek();
                if (m != 'M' && m != 'm') return false;
                ++in.pos;
            }
            return true;
        }
        case 'K': {
            bool present = false, isZ = false;
            if (!in.Offset(true, true, present, isZ, f.offsetTicks)) return false;
            f.hasOffset = present;
            return true;
        }
        case 'z': {
            bool present = false, isZ = false;
            if (!in.Offset(false, false, present, isZ, f.offsetTicks)) return false;
            f.hasOffset = present;
            return true;
        }
        default:
            return in.Literal(spec);
    }
}

bool ParseWithFormat(std::string_view text, std::string_view format, DateTime& result) {
    if (format.empty()) return false;
    std::string_view pattern;
    try {
        pattern = ExpandStandardFormat(format);
    } catch (const FormatException&) {
        return false;
    }
    Cursor in{text};
    ParsedFields f;
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (c == '\'' || c == '"') {
            std::string literal;
            try {
                i = ReadQuoted(pattern, i, literal);
            } catch (const FormatException&) {
                return false;
            }
            if (in.text.substr(in.pos, literal.size()) != literal) return false;
            in.pos += literal.size();
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= pattern.size() || !in.Literal(pattern[i + 1])) return false;
            i += 2;
            continue;
        }
        if (c == '%') {
            if (i + 1 >= pattern.size() || !ParseSpecifier(in, pattern[i + 1], 1, f)) return false;
            i += 2;
            continue;
        }
        if (std::string_view("yMdhHmsfFtKz").find(c) != std::string_view::npos) {
            int count = RepeatCount(pattern, i);
            if (!ParseSpecifier(in, c, count, f)) return false;
            i += static_cast<std::size_t>(count);
            continue;
        }
        if (!in.Literal(c)) return false;
        ++i;
    }
    if (!in.AtEnd()) return false;

    if (f.twelveHour || f.ampm >= 0) {
        if (f.twelveHour && (f.hour < 1 || f.hour > 12)) return false;
        if (f.ampm == 1 && f.hour < 12) f.hour += 12;
        if (f.ampm == 0 && f.hour == 12) f.hour = 0;
    }
    if (f.year == -1 || f.month == -1 || f.day == -1) {
        DateTime now = DateTime::Now();
        if (f.year == -1 && f.month == -1 && f.day == -1) {
            f.year = now.Year();
            f.month = now.Month();
            f.day = now.Day();
        } else {
            if (f.year == -1) f.year = now.Year();
            if (f.month == -1) f.month = 1;
            if (f.day == -1) f.day = 1;
        }
    }
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12) return false;
    if (f.day < 1 || f.day > DateTime::DaysInMonth(f.year, f.month)) return false;
    if (f.hour > 23 || f.minute > 59 || f.second > 59) return false;
    std::int64_t ticks = DateToTicks(f.year, f.month, f.day) + TimeToTicks(f.hour, f.minute, f.second) + f.fraction;
    DateTime value(ticks, DateTimeKind::Unspecified);
    if (f.dayOfWeek >= 0 && static_cast<int>(value.DayOfWeek()) != f.dayOfWeek) return false;
    if (f.hasOffset) {
        std::int64_t utc = ticks - f.offsetTicks;
        if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return false;
        value = DateTime(utc, DateTimeKind::Utc);
    }
    result = value;
    return true;
}

// ---- TimeSpan helpers ----

TimeSpan FromDouble(double value, std::int64_t scale) {
    if (std::isnan(value)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    double ticks = std::round(value * static_cast<double>(scale));
    if (ticks >= 9223372036854775807.0 || ticks < -9223372036854775808.0) throw OverflowException(kTimeSpanTooLong);
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r)) throw OverflowException(kTimeSpanTooLong);
    return r;
}

}  // namespace

// ---- TimeSpan ----

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Wide enough that no int input overflows before the range check.
    __int128 total = (static_cast<__int128>(days) * 3600 * 24 + static_cast<__int128>(hours) * 3600 +
                      static_cast<__int128>(minutes) * 60 + seconds) * 1000 + milliseconds;
    total *= TicksPerMillisecond;
    if (total > INT64_MAX || total < INT64_MIN) throw ArgumentOutOfRangeException("", kTimeSpanTooLong);
    _ticks = static_cast<std::int64_t>(total);
}

TimeSpan TimeSpan::FromDays(double value) { return FromDouble(value, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double value) { return FromDouble(value, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromDouble(value, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromDouble(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return FromDouble(value, TicksPerMillisecond); }

TimeSpan TimeSpan::Duration() const {
    if (_ticks == INT64_MIN) throw OverflowException("The duration cannot be returned for TimeSpan.MinValue because the absolute value of TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(_ticks < 0 ? -_ticks : _ticks);
}

TimeSpan TimeSpan::Negate() const {
    if (_ticks == INT64_MIN) throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::Add(TimeSpan other) const { return TimeSpan(CheckedAdd(_ticks, other._ticks)); }

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t r;
    if (__builtin_sub_overflow(_ticks, other._ticks, &r)) throw OverflowException(kTimeSpanTooLong);
    return TimeSpan(r);
}

TimeSpan operator*(TimeSpan a, double factor) {
    return FromDouble(static_cast<double>(a._ticks) * factor, 1);
}

TimeSpan operator/(TimeSpan a, double divisor) {
    if (std::isnan(divisor)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    return FromDouble(static_cast<double>(a._ticks) / divisor, 1);
}

std::string TimeSpan::ToString() const { return ToString("c"); }

std::string TimeSpan::ToString(std::string_view format) const {
    std::string out;
    // Work on the magnitude; MinValue's magnitude only fits unsigned.
    std::uint64_t magnitude = _ticks < 0 ? 0 - static_cast<std::uint64_t>(_ticks) : static_cast<std::uint64_t>(_ticks);
    auto days = static_cast<std::int64_t>(magnitude / TicksPerDay);
    auto hours = static_cast<int>(magnitude / TicksPerHour % 24);
    auto minutes = static_cast<int>(magnitude / TicksPerMinute % 60);
    auto seconds = static_cast<int>(magnitude / TicksPerSecond % 60);
    auto fraction = static_cast<std::int64_t>(magnitude % TicksPerSecond);

    if (format.empty() || format == "c" || format == "t" || format == "T") {
        if (_ticks < 0) out += '-';
        if (days != 0) {
            out += std::to_string(days);
            out += '.';
        }
        AppendPadded(out, hours, 2);
        out += ':';
        AppendPadded(out, minutes, 2);
        out += ':';
        AppendPadded(out, seconds, 2);
        if (fraction != 0) {
            out += '.';
            AppendPadded(out, fraction, 7);
        }
        return out;
    }
    if (format == "g" || format == "G") {
        if (_ticks < 0) out += '-';
        if (days != 0 || format == "G") {
            out += std::to_string(days);
            out += ':';
        }
        AppendPadded(out, hours, format == "G" ? 2 : 1);
        out += ':';
        AppendPadded(out, minutes, 2);
        out += ':';
        AppendPadded(out, seconds, 2);
        if (format == "G") {
            out += '.';
            AppendPadded(out, fraction, 7);
        } else if (fraction != 0) {
            out += '.';
            AppendFraction(out, fraction, 7, true);
        }
        return out;
    }
    if (format.size() == 1) throw FormatException();
    for (std::size_t i = 0; i < format.size();) {
        char c = format[i];
        switch (c) {
            case 'd': {
                int count = RepeatCount(format, i);
                if (count > 8) throw FormatException();
                AppendPadded(out, days, count);
                i += static_cast<std::size_t>(count);
                break;
            }
            case 'h': case 'm': case 's': {
                int count = RepeatCount(format, i);
                if (count > 2) throw FormatException();
                AppendPadded(out, c == 'h' ? hours : (c == 'm' ? minutes : seconds), count);
                i += static_cast<std::size_t>(count);
                break;
            }
            case 'f': case 'F': {
                int count = RepeatCount(format, i);
                AppendFraction(out, fraction, count, c == 'F');
                i += static_cast<std::size_t>(count);
                break;
            }
            case '\'': case '"':
                i = ReadQuoted(format, i, out);
                break;
            case '\\':
                if (i + 1 >= format.size()) throw FormatException();
                out += format[i + 1];
                i += 2;
                break;
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatException();
                ++i;
                break;
            case ':': case '.': case ' ': case '-':
                out += c;
                ++i;
                break;
            default:
                throw FormatException();
        }
    }
    return out;
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    Cursor in{text};
    bool negative = in.Literal('-');
    int first = 0;
    std::size_t start = in.pos;
    if (!in.Digits(1, 8, first)) return false;
    (void)start;
    std::int64_t days = 0;
    int hours = 0, minutes = 0, seconds = 0;
    std::int64_t fraction = 0;
    if (in.AtEnd()) {
        days = first;
    } else {
        if (in.Literal('.')) {
            days = first;
            if (!in.Digits(1, 2, hours)) return false;
        } else {
            hours = first;
        }
        if (!in.Literal(':') || !in.Digits(1, 2, minutes)) return false;
        if (in.Literal(':')) {
            if (!in.Digits(1, 2, seconds)) return false;
            if (in.Literal('.')) {
                std::size_t at = in.pos;
                int digits = 0;
                if (!in.Digits(1, 7, digits)) return false;
                fraction = digits;
                for (std::size_t i = in.pos - at; i < 7; ++i) fraction *= 10;
            }
        }
        if (!in.AtEnd() || hours > 23 || minutes > 59 || seconds > 59) return false;
    }
    std::int64_t ticks = days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                         seconds * TicksPerSecond + fraction;
    result = TimeSpan(negative ? -ticks : ticks);
    return true;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan result;
    if (!TryParse(text, result)) throw FormatException("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
    return result;
}

std::ostream& operator<<(std::ostream& os, TimeSpan value) { return os << value.ToString(); }

// ---- DateTime ----

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw ArgumentOutOfRangeException("ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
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
    _ticks += millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::UtcNow() { return DateTime(ClampTicks(CurrentUtcTicks()), DateTimeKind::Utc); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

void DateTime::SetClockForTests(std::function<std::int64_t()> utcTicks) {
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
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month", "Month must be between one and twelve.");
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

void DateTime::DatePart(int& year, int& month, int& day) const {
    std::int64_t n = _ticks / TimeSpan::TicksPerDay;
    std::int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    std::int64_t y100 = n / kDaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    std::int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    std::int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;  // the last day of a leap cycle
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    n -= y1 * 365;
    const int* days = LeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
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
    if (__builtin_add_overflow(_ticks, value, &result) || result < MinTicks || result > MaxTicks) {
        throw ArgumentOutOfRangeException("value", kUnrepresentable);
    }
    return DateTime(Raw{}, result, _kind);
}

DateTime DateTime::Subtract(TimeSpan value) const {
    if (value.Ticks() == INT64_MIN) throw ArgumentOutOfRangeException("value", kUnrepresentable);
    return AddTicks(-value.Ticks());
}

namespace {

std::int64_t ScaledTicks(double value, std::int64_t scale) {
    double ticks = std::round(value * static_cast<double>(scale));
    if (std::isnan(ticks) || ticks > static_cast<double>(DateTime::MaxTicks) ||
        ticks < -static_cast<double>(DateTime::MaxTicks)) {
        throw ArgumentOutOfRangeException("value", kUnrepresentable);
    }
    return static_cast<std::int64_t>(ticks);
}

}  // namespace

DateTime DateTime::AddMilliseconds(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerMillisecond)); }
DateTime DateTime::AddSeconds(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerSecond)); }
DateTime DateTime::AddMinutes(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerMinute)); }
DateTime DateTime::AddHours(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerHour)); }
DateTime DateTime::AddDays(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerDay)); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) throw ArgumentOutOfRangeException("months", "Months value must be between +/-120000.");
    int y, m, d;
    DatePart(y, m, d);
    int index = m - 1 + months;
    int year = y + (index >= 0 ? index / 12 : (index - 11) / 12);
    int month = index - (year - y) * 12 + 1;
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("months", kUnrepresentable);
    int day = std::min(d, DaysInMonth(year, month));
    return DateTime(Raw{}, DateToTicks(year, month, day) + _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) throw ArgumentOutOfRangeException("years", kUnrepresentable);
    try {
        return AddMonths(years * 12);
    } catch (const ArgumentOutOfRangeException&) {
        throw ArgumentOutOfRangeException("years", kUnrepresentable);
    }
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return DateTime(Raw{}, ClampTicks(LocalToUtcTicks(_ticks)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(Raw{}, ClampTicks(_ticks + LocalOffsetTicksAtUtc(_ticks)), DateTimeKind::Local);
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    constexpr std::int64_t minSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t maxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < minSeconds || seconds > maxSeconds) {
        throw ArgumentOutOfRangeException("seconds", "Valid values are between -62135596800 and 253402300799, inclusive.");
    }
    return DateTime(Raw{}, UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t minMs = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t maxMs = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < minMs || milliseconds > maxMs) {
        throw ArgumentOutOfRangeException("milliseconds", "Valid values are between -62135596800000 and 253402300799999, inclusive.");
    }
    return DateTime(Raw{}, UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
    return FloorDiv(ToUniversalTime()._ticks - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    return FloorDiv(ToUniversalTime()._ticks - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

namespace {
constexpr std::uint64_t kKindShift = 62;
constexpr std::int64_t kTicksMask = 0x3FFFFFFFFFFFFFFF;
// Local ticks are stored as UTC modulo this, so a negative UTC value near MinValue still fits.
constexpr std::int64_t kTicksCeiling = 0x4000000000000000;
}  // namespace

std::int64_t DateTime::ToBinary() const {
    if (_kind == DateTimeKind::Local) {
        std::int64_t utc = LocalToUtcTicks(_ticks);
        if (utc < 0) utc += kTicksCeiling;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | (std::uint64_t{2} << kKindShift));
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(_ticks) |
                                     (static_cast<std::uint64_t>(_kind) << kKindShift));
}

DateTime DateTime::FromBinary(std::int64_t data) {
    auto kindBits = static_cast<int>(static_cast<std::uint64_t>(data) >> kKindShift);
    std::int64_t ticks = data & kTicksMask;
    if (kindBits >= 2) {
        if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
        return DateTime(Raw{}, ClampTicks(ticks + LocalOffsetTicksAtUtc(ticks)), DateTimeKind::Local);
    }
    return DateTime(ticks, static_cast<DateTimeKind>(kindBits));
}

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) format = "G";
    std::string_view pattern = ExpandStandardFormat(format);
    int year, month, day;
    DatePart(year, month, day);
    std::string out;
    auto offsetTicks = [this] {
        return _kind == DateTimeKind::Utc ? std::int64_t{0} : LocalOffsetTicksAtUtc(LocalToUtcTicks(_ticks));
    };
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        int count = RepeatCount(pattern, i);
        std::size_t next = i + static_cast<std::size_t>(count);
        switch (c) {
            case 'y':
                if (count <= 2) AppendPadded(out, year % 100, count);
                else AppendPadded(out, year, count);
                break;
            case 'M':
                if (count <= 2) AppendPadded(out, month, count);
                else out += count == 3 ? kMonthAbbreviations[month - 1] : kMonthNames[month - 1];
                break;
            case 'd':
                if (count <= 2) AppendPadded(out, day, count);
                else out += (count == 3 ? kDayAbbreviations : kDayNames)[static_cast<int>(DayOfWeek())];
                break;
            case 'h': {
                int h = Hour() % 12;
                AppendPadded(out, h == 0 ? 12 : h, std::min(count, 2));
                break;
            }
            case 'H': AppendPadded(out, Hour(), std::min(count, 2)); break;
            case 'm': AppendPadded(out, Minute(), std::min(count, 2)); break;
            case 's': AppendPadded(out, Second(), std::min(count, 2)); break;
            case 'f':
            case 'F':
                AppendFraction(out, _ticks, count, c == 'F');
                break;
            case 't':
                if (count == 1) out += Hour() < 12 ? 'A' : 'P';
                else out += Hour() < 12 ? "AM" : "PM";
                break;
            case 'K':
                if (_kind == DateTimeKind::Utc) out += 'Z';
                else if (_kind == DateTimeKind::Local) AppendOffset(out, offsetTicks(), 3);
                next = i + 1;
                break;
            case 'z':
                AppendOffset(out, offsetTicks(), std::min(count, 3));
                break;
            case 'g':
                out += "A.D.";
                break;
            case '\'':
            case '"':
                next = ReadQuoted(pattern, i, out);
                break;
            case '\\':
                if (i + 1 >= pattern.size()) throw FormatException();
                out += pattern[i + 1];
                next = i + 2;
                break;
            case '%':
                // Makes a lone letter a custom specifier rather than a standard pattern.
                if (i + 1 >= pattern.size() || pattern[i + 1] == '%') throw FormatException();
                next = i + 1;
                break;
            default:
                out += c;
                next = i + 1;
                break;
        }
        i = next;
    }
    return out;
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result) {
    return ParseWithFormat(text, format, result);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
    DateTime result;
    if (!ParseWithFormat(text, format, result)) {
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    }
    return result;
}

bool DateTime::TryParse(std::string_view text, DateTime& result) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    static constexpr std::string_view patterns[] = {
        "yyyy-MM-dd'T'HH:mm:ss.FFFFFFFK", "yyyy-MM-dd'T'HH:mm:ssK", "yyyy-MM-dd'T'HH:mmK",
        "yyyy-MM-dd HH:mm:ss.FFFFFFFK",   "yyyy-MM-dd HH:mm:ssK",   "yyyy-MM-dd HH:mmK",
        "yyyy-MM-dd",                     "M/d/yyyy H:mm:ss",       "M/d/yyyy h:mm:ss tt",
        "M/d/yyyy H:mm",                  "M/d/yyyy",
    };
    for (std::string_view pattern : patterns) {
        if (ParseWithFormat(text, pattern, result)) return true;
    }
    return false;
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime result;
    if (!TryParse(text, result)) {
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    }
    return result;
}

std::ostream& operator<<(std::ostream& os, const DateTime& value) {
    return os << value.ToString("yyyy-MM-dd HH:mm:ss.FFFFFFF") << " (" << EnumName(value.Kind()) << ")";
}

}  // namespace engine
