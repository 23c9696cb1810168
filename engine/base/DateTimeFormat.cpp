// DateTime's pattern writer and readers, and the helpers TimeSpan's formats share with them.

#include "engine/base/DateTime.h"

#include <algorithm>

#include "engine/base/DateTimeInternal.h"
#include "engine/base/Exceptions.h"

namespace engine {

namespace datetime_detail {

// The sign is written before the padding and is not counted in `width`, so -5 at width 2 gives
// "-05". `width` is a minimum: 123 at width 2 stays "123".
void AppendPadded(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    for (int i = static_cast<int>(digits.size()); i < width; ++i) out += '0';
    out += digits;
}

// For a `pos` inside the format the result is at least 1, which is what lets the pattern loops
// step forward by it. "yyyy-MM" at 0 gives 4.
int RepeatCount(std::string_view format, std::size_t pos) {
    std::size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return static_cast<int>(end - pos);
}

// Either quote character can open a literal and only the same one closes it, so the other kind is
// plain text inside. Characters go to `out` as they are read, before the closing quote is known to
// exist.
std::size_t ReadQuoted(std::string_view format, std::size_t pos, std::string& out) {
    char quote = format[pos];
    std::size_t i = pos + 1;
    while (i < format.size() && format[i] != quote) {
        // A backslash takes the next character as it stands, so a literal can contain its own
        // quote character.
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
    // A tick is a ten-millionth of a second, so there are no digits beyond the seventh to write.
    if (count > 7) throw FormatException();
    std::int64_t fraction = ticks % TimeSpan::TicksPerSecond;
    // The remainder takes the sign of `ticks`, so a negative duration would otherwise put a minus
    // sign among the digits.
    if (fraction < 0) fraction = -fraction;
    std::int64_t scale = 1;
    // Extra digits are cut off, not rounded. With 2,567,000 ticks and a count of 3 the scale is
    // 10,000, which leaves 256.
    for (int i = count; i < 7; ++i) scale *= 10;
    std::string digits;
    AppendPadded(digits, fraction / scale, count);
    // Trimming works on the padded text, so leading zeros survive: "050" becomes "05", while "000"
    // becomes empty.
    if (trim) {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        // Nothing left: drop the separator written just before, as the pattern "ss.FFF" intends.
        if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
    }
    out += digits;
}

// Greedy up to `maxDigits`. Digits that were read stay consumed even when there are too few, so a
// caller gives up on false instead of trying something else from the same place.
bool Cursor::Digits(int minDigits, int maxDigits, int& value) {
    int count = 0;
    value = 0;
    while (count < maxDigits && !AtEnd() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    return count >= minDigits;
}

bool Cursor::Literal(char c) {
    if (Peek() != c) return false;
    ++pos;
    return true;
}

// Candidates no longer than the best match so far are skipped, so table order does not matter.
// With no match, `pos` and `index` are left alone.
bool Cursor::Name(const char* const* names, int count, int& index) {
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

// An empty offset allowed for K returns true with `present` false and `offsetTicks` unwritten, so
// callers must look at `present` before using the ticks.
bool Cursor::Offset(bool allowEmpty, bool allowZ, bool& present, bool& isZ, std::int64_t& offsetTicks) {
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
    // Hours take two digits when they can: "+0530" is 5 hours 30 minutes, but "+530" reads 53
    // hours and is refused by the range check below.
    if (!Digits(1, 2, hours)) return false;
    if (Literal(':')) {
        if (!Digits(2, 2, minutes)) return false;
    } else {
        // Without a colon the minutes may be missing altogether; zero digits leaves them at 0, so
        // "+5" is five hours.
        Digits(0, 2, minutes);
    }
    if (hours > 14 || minutes > 59) return false;
    // The sign is applied to the sum, so "-03:30" is minus 210 minutes and not minus 180 plus 30.
    offsetTicks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
    if (negative) offsetTicks = -offsetTicks;
    present = true;
    return true;
}

}  // namespace datetime_detail

using namespace datetime_detail;

namespace {

// Indexed by month - 1; the reader adds the 1 back after a name match.
constexpr const char* MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
constexpr const char* MonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The order must follow the numeric values of DayOfWeek, because the writer indexes with them and
// the reader compares against them.
constexpr const char* DayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* DayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// `style` is the number of z letters, capped at 3 by the caller. For five and a half hours east, 1
// gives "+5", 2 gives "+05" and 3 gives "+05:30"; the first two drop the minutes.
void AppendOffset(std::string& out, std::int64_t offsetTicks, int style) {
    out += offsetTicks < 0 ? '-' : '+';
    // Splitting the absolute value keeps the minutes part from coming out negative after the sign
    // has been written.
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

// Any one-character format is taken as a standard name, and an unknown one throws. Longer formats
// come back as the caller's own view, so that text must outlive the result; the expansions are
// string literals.
std::string_view ExpandStandardFormat(std::string_view format) {
    if (format.size() != 1) return format;
    switch (format[0]) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'M':
        case 'm': return "MMMM dd";
        case 'O':
        case 'o': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'R':
        case 'r': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'Y':
        case 'y': return "yyyy MMMM";
        default: throw FormatException();
    }
}

// What the specifiers have read so far, unchecked until the whole text has matched. In the date
// fields, `dayOfWeek` and `ampm`, -1 means the pattern did not supply a value; a missing time is
// simply midnight.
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

// Reads one run of `count` equal letters and stores it in `f`. Most range checks wait for
// ParseWithFormat, since the meaning of an hour, for one, depends on specifiers that may come
// later.
bool ParseSpecifier(Cursor& in, char spec, int count, ParsedFields& f) {
    // A letter on its own takes one or two digits; a repeated one needs exactly that many.
    auto digits = [&](int& value) { return count == 1 ? in.Digits(1, 2, value) : in.Digits(2, 2, value); };
    switch (spec) {
        case 'y': {
            if (count <= 2) {
                int value = 0;
                if (!(count == 1 ? in.Digits(1, 2, value) : in.Digits(2, 2, value))) return false;
                // Two-digit years fall between 1950 and 2049: 49 becomes 2049 and 50 becomes 1950.
                f.year = value < 50 ? 2000 + value : 1900 + value;
            } else {
                if (!in.Digits(count, count, f.year)) return false;
            }
            return true;
        }
        case 'M':
            if (count <= 2) return digits(f.month);
            if (!in.Name(count == 3 ? MonthAbbreviations : MonthNames, 12, f.month)) return false;
            // Name gives a zero-based index, while months count from 1.
            ++f.month;
            return true;
        case 'd':
            if (count <= 2) return digits(f.day);
            return in.Name(count == 3 ? DayAbbreviations : DayNames, 7, f.dayOfWeek);
        case 'h': f.twelveHour = true; return count <= 2 && digits(f.hour);
        case 'H': return count <= 2 && digits(f.hour);
        case 'm': return count <= 2 && digits(f.minute);
        case 's': return count <= 2 && digits(f.second);
        case 'f':
        case 'F': {
            if (count > 7) return false;
            std::size_t start = in.pos;
            int value = 0;
            // f demands exactly `count` digits; F accepts fewer, even none.
            if (!in.Digits(spec == 'f' ? count : 0, count, value)) return false;
            int read = static_cast<int>(in.pos - start);
            std::int64_t ticks = value;
            // Scaled by the digits actually read, not by the letters in the pattern: "25" under
            // FFF is 25 times 100,000, or 2,500,000 ticks, a quarter of a second.
            for (int i = read; i < 7; ++i) ticks *= 10;
            f.fraction = ticks;
            return true;
        }
        case 't': {
            char c = in.Peek();
            if (c == 'A' || c == 'a')
                f.ampm = 0;
            else if (c == 'P' || c == 'p')
                f.ampm = 1;
            else
                return false;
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
            // K also accepts no offset at all; `hasOffset` then stays false and the result keeps
            // the Unspecified kind.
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
        default: return in.Literal(spec);
    }
}

// Matches the text against the pattern from left to right, then checks and combines the fields. A
// malformed pattern returns false just like text that does not match, so ParseExact reports both
// with the same message.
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
            // Quoted text must match exactly, including case. substr shortens itself near the end
            // of the text, so a cut-off literal compares unequal.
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
            // The letter after % is read as a run of one, whatever follows it.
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
    // Leftover text is a mismatch. TryParse depends on this to get past a shorter pattern that
    // fits only the beginning.
    if (!in.AtEnd()) return false;

    if (f.twelveHour || f.ampm >= 0) {
        // Must come before the AM/PM shift, which produces hours outside 1 to 12.
        if (f.twelveHour && (f.hour < 1 || f.hour > 12)) return false;
        // 3 PM becomes 15, 12 PM stays 12 and 12 AM becomes 0.
        if (f.ampm == 1 && f.hour < 12) f.hour += 12;
        if (f.ampm == 0 && f.hour == 12) f.hour = 0;
    }
    if (f.year == -1 || f.month == -1 || f.day == -1) {
        DateTime now = DateTime::Now();
        // A time alone lands on today's date. If some of the date was given, a missing year is the
        // current one and a missing month or day is 1, so "MMMM" with "March" gives March 1 of
        // this year.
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
    // These checks come first because DateToTicks and TimeToTicks throw on impossible values, and
    // this function reports failure by returning false. The month is checked before DaysInMonth
    // needs it.
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12) return false;
    if (f.day < 1 || f.day > DateTime::DaysInMonth(f.year, f.month)) return false;
    if (f.hour > 23 || f.minute > 59 || f.second > 59) return false;
    std::int64_t ticks = DateToTicks(f.year, f.month, f.day) + TimeToTicks(f.hour, f.minute, f.second) + f.fraction;
    DateTime value(ticks, DateTimeKind::Unspecified);
    // The weekday is compared with the date as written, before an offset can move it to a
    // neighbouring day.
    if (f.dayOfWeek >= 0 && static_cast<int>(value.DayOfWeek()) != f.dayOfWeek) return false;
    if (f.hasOffset) {
        // Local time minus offset is UTC: 01:00 at +02:00 becomes 23:00 on the previous day. Near
        // either end of the calendar that can leave the valid range, hence the check.
        std::int64_t utc = ticks - f.offsetTicks;
        if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return false;
        value = DateTime(utc, DateTimeKind::Utc);
    }
    // Assigned only on success, so a failed attempt leaves the caller's value untouched.
    result = value;
    return true;
}

}  // namespace

std::string DateTime::ToString() const { return ToString("G"); }

// Handles one run of equal letters per pass, with `next` set by each case that uses up something
// other than the whole run. Unlike the parsers, it throws FormatException on a bad pattern.
std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) format = "G";
    std::string_view pattern = ExpandStandardFormat(format);
    int year, month, day;
    DatePart(year, month, day);
    std::string out;
    // Evaluated only when K or z asks for it. Any kind but Utc is treated as local, and the ticks
    // are converted to UTC first because the offset lookup expects a UTC instant.
    auto offsetTicks = [this] {
        return _kind == DateTimeKind::Utc ? std::int64_t{0} : LocalOffsetTicksAtUtc(LocalToUtcTicks(_ticks));
    };
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        int count = RepeatCount(pattern, i);
        std::size_t next = i + static_cast<std::size_t>(count);
        switch (c) {
            case 'y':
                // For 2005, "y" gives "5" and "yy" gives "05".
                if (count <= 2)
                    AppendPadded(out, year % 100, count);
                else
                    AppendPadded(out, year, count);
                break;
            case 'M':
                if (count <= 2)
                    AppendPadded(out, month, count);
                else
                    out += count == 3 ? MonthAbbreviations[month - 1] : MonthNames[month - 1];
                break;
            case 'd':
                if (count <= 2)
                    AppendPadded(out, day, count);
                else
                    out += (count == 3 ? DayAbbreviations : DayNames)[static_cast<int>(DayOfWeek())];
                break;
            case 'h': {
                int h = Hour() % 12;
                // Both midnight and noon leave a remainder of 0 and are shown as 12.
                AppendPadded(out, h == 0 ? 12 : h, std::min(count, 2));
                break;
            }
            case 'H': AppendPadded(out, Hour(), std::min(count, 2)); break;
            case 'm': AppendPadded(out, Minute(), std::min(count, 2)); break;
            case 's': AppendPadded(out, Second(), std::min(count, 2)); break;
            case 'f':
            case 'F': AppendFraction(out, _ticks, count, c == 'F'); break;
            case 't':
                if (count == 1)
                    out += Hour() < 12 ? 'A' : 'P';
                else
                    out += Hour() < 12 ? "AM" : "PM";
                break;
            case 'K':
                // An Unspecified value writes nothing here, matching the empty offset that K
                // accepts when parsing.
                if (_kind == DateTimeKind::Utc)
                    out += 'Z';
                else if (_kind == DateTimeKind::Local)
                    AppendOffset(out, offsetTicks(), 3);
                next = i + 1;
                break;
            case 'z': AppendOffset(out, offsetTicks(), std::min(count, 3)); break;
            case 'g': out += "A.D."; break;
            case '\'':
            // ReadQuoted appends the literal straight to `out` and returns where the pattern
            // resumes.
            case '"': next = ReadQuoted(pattern, i, out); break;
            case '\\':
                if (i + 1 >= pattern.size()) throw FormatException();
                out += pattern[i + 1];
                next = i + 2;
                break;
            case '%':
                // Makes a lone letter a custom specifier rather than a standard pattern.
                if (i + 1 >= pattern.size() || pattern[i + 1] == '%') throw FormatException();
                // Only the % is skipped. "%d" is two characters long, so it escapes the
                // standard-format lookup, and the next pass writes the day number.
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

// Tries a fixed list of patterns, and the first that fits the whole trimmed text wins. Slashed
// dates are month first, so "3/4/2024" is March 4.
bool DateTime::TryParse(std::string_view text, DateTime& result) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    static constexpr std::string_view patterns[] = {
        "yyyy-MM-dd'T'HH:mm:ss.FFFFFFFK",
        "yyyy-MM-dd'T'HH:mm:ssK",
        "yyyy-MM-dd'T'HH:mmK",
        "yyyy-MM-dd HH:mm:ss.FFFFFFFK",
        "yyyy-MM-dd HH:mm:ssK",
        "yyyy-MM-dd HH:mmK",
        "yyyy-MM-dd",
        "M/d/yyyy H:mm:ss",
        "M/d/yyyy h:mm:ss tt",
        "M/d/yyyy H:mm",
        "M/d/yyyy",
    };
    // Patterns with FFFFFFF still require the dot, so text without a fraction falls through to the
    // next one. Likewise "3/4/2024 3:05:00 PM" fails the H pattern on its leftover " PM" and is
    // then matched by the tt one.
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

// Trailing zeros of the fraction are dropped, along with the dot when nothing remains, so whole
// seconds print without a fraction.
std::ostream& operator<<(std::ostream& os, const DateTime& value) {
    return os << value.ToString("yyyy-MM-dd HH:mm:ss.FFFFFFF") << " (" << EnumName(value.Kind()) << ")";
}

}  // namespace engine
