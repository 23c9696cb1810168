#pragma once

// Text helpers over UTF-8 std::string. Where the game counts characters (name limits, cut-offs),
// it counts UTF-16 code units, so lengths match the saved data and the server's checks.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The length of the well-formed UTF-8 sequence starting at `i` (shortest form, no surrogates, at
// most U+10FFFF), or 0 when the byte there does not start one. `i` must be inside `text`.
std::size_t Utf8SequenceLengthAt(std::string_view text, std::size_t i);

// Malformed input never throws: each bad sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
std::u32string Utf8ToUtf32(std::string_view utf8);
std::string Utf32ToUtf8(std::u32string_view utf32);
void AppendUtf8(std::string& out, char32_t codePoint);

int Utf16Length(std::string_view utf8);
// Throws IndexOutOfRangeException outside [0, Utf16Length).
char16_t Utf16At(std::string_view utf8, int index);
// Counts UTF-16 code units. Throws ArgumentOutOfRangeException("startIndex") or ("length").
// A cut through a surrogate pair leaves U+FFFD in its place.
std::string Utf16Substring(std::string_view utf8, int startIndex);
std::string Utf16Substring(std::string_view utf8, int startIndex, int length);

// Unicode white space as char.IsWhiteSpace sees it; U+FEFF (the byte order mark) is not.
bool IsWhiteSpace(char32_t c);
std::string Trim(std::string_view s);
std::string TrimStart(std::string_view s);
std::string TrimEnd(std::string_view s);
// Trims only the given ASCII character.
std::string Trim(std::string_view s, char c);
std::string TrimStart(std::string_view s, char c);
std::string TrimEnd(std::string_view s, char c);
// Drops a leading UTF-8 byte order mark, as text resources saved by some editors carry one.
std::string_view StripBom(std::string_view s);

enum class StringSplitOptions { None = 0, RemoveEmptyEntries = 1, TrimEntries = 2 };
constexpr StringSplitOptions operator|(StringSplitOptions a, StringSplitOptions b) {
    return static_cast<StringSplitOptions>(static_cast<int>(a) | static_cast<int>(b));
}
// Keeps empty pieces unless asked: "a,,b" gives three.
std::vector<std::string> Split(std::string_view s, char separator,
                               StringSplitOptions options = StringSplitOptions::None);
std::vector<std::string> Split(std::string_view s, std::string_view separator,
                               StringSplitOptions options = StringSplitOptions::None);
std::string Join(std::string_view separator, const std::vector<std::string>& parts);
// Every occurrence. Throws ArgumentException("oldValue") for an empty `from`.
std::string Replace(std::string_view s, std::string_view from, std::string_view to);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
bool Contains(std::string_view s, std::string_view part);
std::string ToLowerAscii(std::string_view s);
std::string ToUpperAscii(std::string_view s);
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

// Standard alphabet with '=' padding. Decoding skips white space and throws FormatException on
// anything else out of place.
std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);
std::vector<std::uint8_t> Base64Decode(std::string_view text);
// '-' and '_' in place of '+' and '/', no padding; decoding accepts padding if present.
std::string Base64UrlEncode(std::span<const std::uint8_t> bytes);
std::string Base64UrlEncode(std::string_view bytes);
std::vector<std::uint8_t> Base64UrlDecode(std::string_view text);

}  // namespace engine
