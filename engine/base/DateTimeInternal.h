#pragma once

// What DateTime.cpp, TimeSpan.cpp and DateTimeFormat.cpp share: the calendar and time-zone
// arithmetic, and the pieces of the pattern reader and writer both types use. Not for use
// outside those three files.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::datetime_detail {

// Throw ArgumentOutOfRangeException for a date or time that does not exist.
std::int64_t DateToTicks(int year, int month, int day);
std::int64_t TimeToTicks(int hour, int minute, int second);

// The local offset at a UTC instant, in ticks, from the process TZ.
std::int64_t LocalOffsetTicksAtUtc(std::int64_t utcTicks);
std::int64_t LocalToUtcTicks(std::int64_t localTicks);

// `value` in decimal, zero-padded to `width` digits after any sign.
void AppendPadded(std::string& out, std::int64_t value, int width);
// How many times the character at `pos` repeats from there.
int RepeatCount(std::string_view format, std::size_t pos);
// Reads a quoted literal starting at `pos` (on the quote); returns the position after the closing quote.
std::size_t ReadQuoted(std::string_view format, std::size_t pos, std::string& out);
// The first `count` digits of the second's fraction; `trim` drops trailing zeros.
void AppendFraction(std::string& out, std::int64_t ticks, int count, bool trim);

// Reads text left to right for the parsers.
struct Cursor {
    std::string_view text;
    std::size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }

    // Between minDigits and maxDigits digits.
    bool Digits(int minDigits, int maxDigits, int& value);
    bool Literal(char c);
    // One of `names`, ignoring ASCII case; the longest match wins.
    bool Name(const char* const* names, int count, int& index);
    // "Z", "+hh:mm", "+hhmm", "+hh" or "+h"; `allowEmpty` for K.
    bool Offset(bool allowEmpty, bool allowZ, bool& present, bool& isZ, std::int64_t& offsetTicks);
};

}  // namespace engine::datetime_detail
