/*
 * Holds a duration as one signed 64-bit count of ticks and turns it into and out of numbers and
 * text. The component constructor sums its parts before the range check, while the From functions
 * and the operators taking a double share FromDouble, which rounds and checks the range. Sums and
 * differences stay in integers and report overflow by exception. Formatting splits the magnitude
 * into days, hours, minutes, seconds and a fraction once, then writes a fixed layout or follows a
 * custom pattern. Parsing goes from text to ticks, with Parse as a throwing wrapper around
 * TryParse.
 */
#include "engine/base/DateTime.h"

#include <cmath>

#include "engine/base/DateTimeInternal.h"
#include "engine/base/Exceptions.h"

namespace engine {

using namespace datetime_detail;

namespace {

const char* const TimeSpanTooLong = "TimeSpan overflowed because the duration is too long.";

// Rounds halves away from zero. An infinite value gets past the NaN test and is refused by the
// range test.
TimeSpan FromDouble(double value, std::int64_t scale) {
    if (std::isnan(value)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    double ticks = std::round(value * static_cast<double>(scale));
    // The upper literal has no exact double and becomes 2^63, one above the largest tick count, so
    // equality is refused too. The lower one is exactly -2^63, which fits. The test must come
    // before the cast, which is undefined for a value out of range.
    if (ticks >= 9223372036854775807.0 || ticks < -9223372036854775808.0) throw OverflowException(TimeSpanTooLong);
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Signed overflow is undefined in C++, so it could not be detected from the sum afterwards; the
// builtin reports it instead.
std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r)) throw OverflowException(TimeSpanTooLong);
    return r;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// The parts may exceed their usual ranges and have mixed signs, since only the total counts: 1
// hour with -15 minutes gives 45 minutes.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Wide enough that no int input overflows before the range check.
    __int128 total = (static_cast<__int128>(days) * 3600 * 24 + static_cast<__int128>(hours) * 3600 +
                      static_cast<__int128>(minutes) * 60 + seconds) *
                         1000 +
                     milliseconds;
    total *= TicksPerMillisecond;
    if (total > INT64_MAX || total < INT64_MIN) throw ArgumentOutOfRangeException("", TimeSpanTooLong);
    _ticks = static_cast<std::int64_t>(total);
}

TimeSpan TimeSpan::FromDays(double value) { return FromDouble(value, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double value) { return FromDouble(value, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromDouble(value, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromDouble(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return FromDouble(value, TicksPerMillisecond); }

// INT64_MIN has no positive counterpart in 64 bits, so it is turned away before the sign flip.
// Negate has the same limit.
TimeSpan TimeSpan::Duration() const {
    if (_ticks == INT64_MIN)
        throw OverflowException(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value of TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(_ticks < 0 ? -_ticks : _ticks);
}

TimeSpan TimeSpan::Negate() const {
    if (_ticks == INT64_MIN)
        throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::Add(TimeSpan other) const { return TimeSpan(CheckedAdd(_ticks, other._ticks)); }

// Checks the subtraction itself rather than adding other.Negate(), which would throw for the
// minimum value even where the difference fits: -1 minus INT64_MIN is INT64_MAX.
TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t r;
    if (__builtin_sub_overflow(_ticks, other._ticks, &r)) throw OverflowException(TimeSpanTooLong);
    return TimeSpan(r);
}

// The operand is in ticks already, hence the scale of 1. It passes through a double, so counts
// beyond 2^53 ticks may be rounded even with a factor of 1.
TimeSpan operator*(TimeSpan a, double factor) { return FromDouble(static_cast<double>(a._ticks) * factor, 1); }

// Dividing a non-zero span by zero gives an infinity, which FromDouble turns into
// OverflowException; zero by zero gives NaN and so ArgumentException.
TimeSpan operator/(TimeSpan a, double divisor) {
    if (std::isnan(divisor)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    return FromDouble(static_cast<double>(a._ticks) / divisor, 1);
}

std::string TimeSpan::ToString() const { return ToString("c"); }

std::string TimeSpan::ToString(std::string_view format) const {
    std::string out;
    // Work on the magnitude; MinValue's magnitude only fits unsigned.
    std::uint64_t magnitude = _ticks < 0 ? 0 - static_cast<std::uint64_t>(_ticks) : static_cast<std::uint64_t>(_ticks);
    // Only days are open-ended; the smaller units are reduced to what the next larger one leaves
    // over. 26 hours gives days 1 and hours 2.
    auto days = static_cast<std::int64_t>(magnitude / TicksPerDay);
    auto hours = static_cast<int>(magnitude / TicksPerHour % 24);
    auto minutes = static_cast<int>(magnitude / TicksPerMinute % 60);
    auto seconds = static_cast<int>(magnitude / TicksPerSecond % 60);
    auto fraction = static_cast<std::int64_t>(magnitude % TicksPerSecond);

    // Days and fraction appear only when they are not zero: 26 hours reads 1.02:00:00.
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
    // Days are set off by ':' here, not '.'. "G" always writes days and fraction, while "g" leaves
    // them out when zero and asks for a single hour digit: 26 hours is 1:2:00:00 in "g".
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
    // A lone character counts as the name of a standard format, so a single custom specifier needs
    // a '%' in front, as in "%h".
    if (format.size() == 1) throw FormatException();
    // Each case must move i past what it used, or the loop would not end. No sign is written for a
    // custom pattern: 1 hour and -1 hour give the same text.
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
            case 'h':
            case 'm':
            case 's': {
                int count = RepeatCount(format, i);
                if (count > 2) throw FormatException();
                AppendPadded(out, c == 'h' ? hours : (c == 'm' ? minutes : seconds), count);
                i += static_cast<std::size_t>(count);
                break;
            }
            case 'f':
            case 'F': {
                int count = RepeatCount(format, i);
                AppendFraction(out, fraction, count, c == 'F');
                i += static_cast<std::size_t>(count);
                break;
            }
            case '\'':
            case '"': i = ReadQuoted(format, i, out); break;
            case '\\':
                if (i + 1 >= format.size()) throw FormatException();
                out += format[i + 1];
                i += 2;
                break;
            // Writes nothing itself; the next turn of the loop handles the specifier that follows.
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatException();
                ++i;
                break;
            case ':':
            case '.':
            case ' ':
            case '-':
                out += c;
                ++i;
                break;
            default: throw FormatException();
        }
    }
    return out;
}

// Writes result only on success, so the caller's value survives a failed parse.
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
    // What the first number means depends on what follows it: "7" is seven days, "7.12:00" seven
    // days and twelve hours, "7:12" seven hours and twelve minutes.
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
                // Scales the digits to seven places by how many were read: ".25" gives 25 from two
                // digits, multiplied by ten five times to 2500000 ticks.
                for (std::size_t i = in.pos - at; i < 7; ++i) fraction *= 10;
            }
        }
        // Unlike the constructor, text must keep its parts in range: "24:00" is refused, though
        // "24" alone passes as days.
        if (!in.AtEnd() || hours > 23 || minutes > 59 || seconds > 59) return false;
    }
    std::int64_t ticks =
        days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
    // The sign covers the whole sum, so "-1.12:00" is minus 36 hours, not minus one day plus
    // twelve hours.
    result = TimeSpan(negative ? -ticks : ticks);
    return true;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan result;
    if (!TryParse(text, result))
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
    return result;
}

std::ostream& operator<<(std::ostream& os, TimeSpan value) { return os << value.ToString(); }

}  // namespace engine
