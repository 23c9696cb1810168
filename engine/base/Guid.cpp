/*
 * Turns 128-bit identifiers into text and back, and into a byte layout whose first three fields
 * are reversed. The stored bytes stay in text order, so formatting and parsing walk them front to
 * back, and only the byte-span constructor and ToByteArray reorder them. The optional-returning
 * TryParse holds all the parsing rules; the other TryParse and Parse just report its failure in
 * their own way.
 */
#include "engine/base/Guid.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Random.h"

namespace engine {

namespace {

// Byte positions of ToByteArray order in text order: the first three fields are swapped.
constexpr int MixedOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// MixedOrder is its own inverse: position 0 maps to 3 and 3 maps back to 0. That is why this
// constructor and ToByteArray can share one table.
Guid::Guid(std::span<const std::uint8_t, 16> bytes) {
    for (int i = 0; i < 16; ++i) _bytes[static_cast<std::size_t>(MixedOrder[i])] = bytes[static_cast<std::size_t>(i)];
}

Guid Guid::NewGuid() {
    Guid guid;
    SecureRandomFill(guid._bytes.data(), guid._bytes.size());
    // The high half of byte 6 is the first digit of the third text group, so 0xAB becomes 0x4B.
    guid._bytes[6] = static_cast<std::uint8_t>((guid._bytes[6] & 0x0F) | 0x40);  // version 4
    // Keeps the low six bits and sets the top two to 10, so the fourth group starts with 8, 9, a
    // or b.
    guid._bytes[8] = static_cast<std::uint8_t>((guid._bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return guid;
}

std::string Guid::ToString(std::string_view format) const {
    char kind = format.empty() ? 'D' : format[0];
    if (format.size() > 1)
        throw FormatException(
            "Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\", \"b\", \"X\" or \"x\".");
    if (kind >= 'a' && kind <= 'z') kind = static_cast<char>(kind - 'a' + 'A');
    if (kind != 'D' && kind != 'N' && kind != 'B' && kind != 'P') {
        throw FormatException(
            "Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\", \"b\", \"X\" or \"x\".");
    }
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    if (kind == 'B') out += '{';
    if (kind == 'P') out += '(';
    for (std::size_t i = 0; i < 16; ++i) {
        // Bytes 4, 6, 8 and 10 open a new group, which gives the 8-4-4-4-12 digits.
        if (kind != 'N' && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
        out += hex[_bytes[i] >> 4];
        out += hex[_bytes[i] & 15];
    }
    if (kind == 'B') out += '}';
    if (kind == 'P') out += ')';
    return out;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // 38 is the hyphenated 36 plus one matching pair. A mismatched pair, or brackets around 32
    // bare digits, keeps its length and fails the size test below.
    if (text.size() == 38 &&
        ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        text = text.substr(1, 36);
    }
    bool hyphens;
    if (text.size() == 36) {
        hyphens = true;
    } else if (text.size() == 32) {
        hyphens = false;
    } else {
        return std::nullopt;
    }
    Guid guid;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) {
            // The size test makes these unchecked reads stay in range: 32 digits, plus 4 hyphens
            // when the length is 36.
            if (text[pos] != '-') return std::nullopt;
            ++pos;
        }
        int high = HexValue(text[pos]);
        int low = HexValue(text[pos + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        guid._bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
        pos += 2;
    }
    return guid;
}

bool Guid::TryParse(std::string_view text, Guid& result) {
    std::optional<Guid> parsed = TryParse(text);
    // On failure the caller's result is left untouched.
    if (!parsed) return false;
    result = *parsed;
    return true;
}

Guid Guid::Parse(std::string_view text) {
    std::optional<Guid> parsed = TryParse(text);
    if (!parsed) throw FormatException("Unrecognized Guid format.");
    return *parsed;
}

std::array<std::uint8_t, 16> Guid::ToByteArray() const {
    std::array<std::uint8_t, 16> out{};
    for (int i = 0; i < 16; ++i) out[static_cast<std::size_t>(i)] = _bytes[static_cast<std::size_t>(MixedOrder[i])];
    return out;
}

std::ostream& operator<<(std::ostream& os, const Guid& guid) { return os << guid.ToString(); }

}  // namespace engine
