/*
 * Converts text between UTF-8, UTF-16 and UTF-32, and trims, splits, joins, replaces and
 * Base64-codes it. Conversions from UTF-8, UTF-16 counting and trimming all walk the text through
 * ForEachCodePoint and DecodeUtf8, so they agree on where a broken sequence ends. The way back to
 * UTF-8 goes through AppendUtf8, which replaces values that cannot be encoded. Split and Replace
 * search raw bytes instead. Both Base64 variants share one encoder and one decoder, told apart by
 * arguments. Nothing is kept between calls.
 */
#include "engine/base/Utf.h"

#include "engine/base/Exceptions.h"

namespace engine {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool InRange(unsigned char c, unsigned lo, unsigned hi) { return c >= lo && c <= hi; }

// Decodes one code point at `i`. A bad sequence yields U+FFFD and consumes its longest valid
// prefix (at least one byte), so one broken character never swallows the next good one.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra;
    // These limits apply to the second byte only and are widened again after it. The narrower ones
    // set below shut out longer-than-needed forms (E0, F0), surrogates (ED) and values above
    // U+10FFFF (F4).
    unsigned lo = 0x80, hi = 0xBF;
    char32_t cp;
    // C0 and C1 are left out because they could only start a two-byte form of an ASCII character.
    // They end in the last branch, along with stray continuation bytes and F5 to FF.
    if (InRange(b0, 0xC2, 0xDF)) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if (InRange(b0, 0xE0, 0xEF)) {
        extra = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;  // no encoded surrogates
    } else if (InRange(b0, 0xF0, 0xF4)) {
        extra = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        ++i;
        return Replacement;
    }
    ++i;
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size()) return Replacement;
        auto b = static_cast<unsigned char>(s[i]);
        // Returns without stepping over the offending byte, which the next call then decodes as a
        // lead: E2 82 41 gives U+FFFD and then 'A'.
        if (!InRange(b, lo, hi)) return Replacement;
        lo = 0x80;
        hi = 0xBF;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x02 to 0x82 to 0x20AC, the
        // euro sign.
        cp = (cp << 6) | (b & 0x3F);
        ++i;
    }
    return cp;
}

// Calls f with each code point and the byte range [start, end) it came from. The loop ends because
// DecodeUtf8 consumes at least one byte per call.
template <class F>
void ForEachCodePoint(std::string_view s, F&& f) {
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t start = i;
        char32_t cp = DecodeUtf8(s, i);
        f(cp, start, i);
    }
}

// Expects a value up to U+10FFFF, as DecodeUtf8 delivers. U+1F600 less 0x10000 is 0xF600: its
// upper ten bits, 0x3D, give D83D and its lower ten, 0x200, give DE00.
void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

// The values are bit flags: TrimWith tests bit 1 for the start and bit 2 for the end, so Both must
// stay their sum.
enum class TrimSide { Start = 1, End = 2, Both = 3 };

// Finds the first and last code points to keep and copies the bytes between them unchanged, broken
// sequences included. A broken sequence at an edge is judged as U+FFFD. If everything is trimmed
// the result is empty, whichever side was asked for.
template <class Pred>
std::string TrimWith(std::string_view s, TrimSide side, Pred isTrimmed) {
    std::size_t first = s.size();
    std::size_t last = 0;
    bool any = false;
    ForEachCodePoint(s, [&](char32_t cp, std::size_t start, std::size_t end) {
        if (isTrimmed(cp)) return;
        if (!any) first = start;
        last = end;
        any = true;
    });
    if (!any) return {};
    std::size_t from = (static_cast<int>(side) & 1) ? first : 0;
    std::size_t to = (static_cast<int>(side) & 2) ? last : s.size();
    return std::string(s.substr(from, to - from));
}

// The two alphabets differ only in their last two symbols. Base64Value holds the reverse mapping
// and must change along with them.
constexpr char Base64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char Base64Url[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string EncodeBase64(std::span<const std::uint8_t> bytes, const char* alphabet, bool pad) {
    std::string out;
    // Four symbols for each group of three bytes, a partial group counted as a whole one. Without
    // padding the result may be shorter.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += alphabet[v & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // Eight bits need two symbols, the second filled up with four zero bits: the byte 0x66
        // gives 25 and 32, so "Zg".
        std::uint32_t v = bytes[i] << 16;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        if (pad) out += "==";
    } else if (rest == 2) {
        // Sixteen bits need three symbols, the last filled up with two zero bits: the bytes of
        // "fo" give "Zm8".
        std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        if (pad) out += '=';
    }
    return out;
}

// Returns the symbol's six-bit value, or -1 if it is not in the chosen alphabet. '=' gives -1 too,
// which is how DecodeBase64 rejects padding in the middle of the text.
int Base64Value(char c, bool url) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == (url ? '-' : '+')) return 62;
    if (c == (url ? '_' : '/')) return 63;
    return -1;
}

const char* BadBase64 =
    "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
    "characters, or an illegal character among the padding characters.";

// White space has to go first, since both the padding count and the length checks work on symbols
// alone.
std::vector<std::uint8_t> DecodeBase64(std::string_view text, bool url) {
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        symbols += c;
    }
    std::size_t padding = 0;
    while (!symbols.empty() && symbols.back() == '=') {
        symbols.pop_back();
        ++padding;
    }
    if (padding > 2) throw FormatException(BadBase64);
    // Padding is not counted for the URL form, so only a remainder of one symbol is refused: its
    // six bits cannot make a byte. The standard form needs symbols and padding together to fill
    // groups of four.
    if (url) {
        if (symbols.size() % 4 == 1) throw FormatException("Invalid length for a Base-64 char array or string.");
    } else if ((symbols.size() + padding) % 4 != 0) {
        throw FormatException("Invalid length for a Base-64 char array or string.");
    }
    std::vector<std::uint8_t> out;
    out.reserve(symbols.size() * 3 / 4);
    std::uint32_t acc = 0;
    int bits = 0;
    for (char c : symbols) {
        int v = Base64Value(c, url);
        if (v < 0) throw FormatException(BadBase64);
        // Older bits may shift out at the top without harm: at most twelve are still wanted at
        // this point, and bits counts them.
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
        }
    }
    // Two or four bits left over at the end are dropped without a look at their value, so "Zg=="
    // and "Zh==" both decode to the byte 0x66.
    return out;
}

// A view of the same memory, not a copy, so it must not outlive the text behind s.
std::span<const std::uint8_t> AsBytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

// Applies the same lead and second-byte rules as DecodeUtf8, but answers 0 where that one
// substitutes U+FFFD. The two must be changed together.
std::size_t Utf8SequenceLengthAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Must come before the continuation bytes are read. The subtraction cannot wrap because i lies
    // inside the text.
    if (text.size() - i < length) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

// Surrogates and values above U+10FFFF are swapped for U+FFFD first, so the branches below write
// well-formed UTF-8 only. U+20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = Replacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for the whole result, since no UTF-16 unit comes from less than one byte of input.
    out.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](char32_t cp, std::size_t, std::size_t) { AppendUtf16(out, cp); });
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // Only a starting size: a single unit can take up to three bytes, so the string may still
    // grow.
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t u = utf16[i];
        // The bounds test stands before the look at the next unit, so a high surrogate at the very
        // end counts as a lone one.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            // The reverse of AppendUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            char32_t cp = 0x10000 + ((u - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            AppendUtf8(out, cp);
            ++i;
        } else {
            AppendUtf8(out, u);  // a lone surrogate turns into U+FFFD there
        }
    }
    return out;
}

std::u32string Utf8ToUtf32(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](char32_t cp, std::size_t, std::size_t) { out.push_back(cp); });
    return out;
}

std::string Utf32ToUtf8(std::u32string_view utf32) {
    std::string out;
    out.reserve(utf32.size());
    for (char32_t cp : utf32) AppendUtf8(out, cp);
    return out;
}

// Counts without building the UTF-16 string, so its rule of two units from U+10000 up must match
// AppendUtf16. A broken sequence counts as one unit.
int Utf16Length(std::string_view utf8) {
    int length = 0;
    ForEachCodePoint(utf8, [&](char32_t cp, std::size_t, std::size_t) { length += cp >= 0x10000 ? 2 : 1; });
    return length;
}

// Converts the whole text on each call, so a loop over all indexes costs quadratic time; call
// Utf8ToUtf16 once for that. The unit returned may be half of a surrogate pair.
char16_t Utf16At(std::string_view utf8, int index) {
    std::u16string units = Utf8ToUtf16(utf8);
    if (index < 0 || static_cast<std::size_t>(index) >= units.size()) throw IndexOutOfRangeException();
    return units[static_cast<std::size_t>(index)];
}

std::string Utf16Substring(std::string_view utf8, int startIndex) {
    std::u16string units = Utf8ToUtf16(utf8);
    // A start equal to the length is allowed and gives an empty string.
    if (startIndex < 0 || static_cast<std::size_t>(startIndex) > units.size()) {
        throw ArgumentOutOfRangeException("startIndex", "startIndex cannot be larger than length of string.");
    }
    return Utf16ToUtf8(std::u16string_view(units).substr(static_cast<std::size_t>(startIndex)));
}

std::string Utf16Substring(std::string_view utf8, int startIndex, int length) {
    std::u16string units = Utf8ToUtf16(utf8);
    auto size = static_cast<long long>(units.size());
    if (startIndex < 0 || startIndex > size) {
        throw ArgumentOutOfRangeException("startIndex", "startIndex cannot be larger than length of string.");
    }
    // Compares with size - length rather than adding the two ints, whose sum could overflow. size
    // is a long long, so the difference cannot.
    if (length < 0 || startIndex > size - length) {
        throw ArgumentOutOfRangeException("length", "Index and length must refer to a location within the string.");
    }
    return Utf16ToUtf8(
        std::u16string_view(units).substr(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(length)));
}

bool IsWhiteSpace(char32_t c) {
    switch (c) {
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x20:
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000: return true;
        // The run U+2000 to U+200A is white space throughout; the zero-width space U+200B just
        // after it is not.
        default: return c >= 0x2000 && c <= 0x200A;
    }
}

std::string Trim(std::string_view s) { return TrimWith(s, TrimSide::Both, IsWhiteSpace); }
std::string TrimStart(std::string_view s) { return TrimWith(s, TrimSide::Start, IsWhiteSpace); }
std::string TrimEnd(std::string_view s) { return TrimWith(s, TrimSide::End, IsWhiteSpace); }

// Whole code points are compared, not bytes. The cast to unsigned char keeps a char above 0x7F
// from being sign-extended where char is signed.
std::string Trim(std::string_view s, char c) {
    return TrimWith(s, TrimSide::Both, [c](char32_t cp) { return cp == static_cast<unsigned char>(c); });
}
std::string TrimStart(std::string_view s, char c) {
    return TrimWith(s, TrimSide::Start, [c](char32_t cp) { return cp == static_cast<unsigned char>(c); });
}
std::string TrimEnd(std::string_view s, char c) {
    return TrimWith(s, TrimSide::End, [c](char32_t cp) { return cp == static_cast<unsigned char>(c); });
}

// The result points into the memory of s and lives no longer than it. At most one mark is dropped.
std::string_view StripBom(std::string_view s) {
    if (s.size() >= 3 && s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
    return s;
}

namespace {

// Trimming comes before the test for emptiness, so with both options set "a, ,b" gives two pieces;
// with RemoveEmptyEntries alone the blank piece stays.
void AddPiece(std::vector<std::string>& out, std::string_view piece, StringSplitOptions options) {
    std::string text = (static_cast<int>(options) & static_cast<int>(StringSplitOptions::TrimEntries))
                           ? Trim(piece)
                           : std::string(piece);
    if (text.empty() && (static_cast<int>(options) & static_cast<int>(StringSplitOptions::RemoveEmptyEntries))) {
        return;
    }
    out.push_back(std::move(text));
}

}  // namespace

// The view of the local separator is good for the whole call, and the pieces returned are copies.
std::vector<std::string> Split(std::string_view s, char separator, StringSplitOptions options) {
    return Split(s, std::string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view s, std::string_view separator, StringSplitOptions options) {
    std::vector<std::string> out;
    // An empty separator would be found at every start without moving it on, so the whole text
    // becomes one piece instead.
    if (separator.empty()) {
        AddPiece(out, s, options);
        return out;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t at = s.find(separator, start);
        if (at == std::string_view::npos) {
            // start may equal the size here, which substr accepts: "a," ends with an empty piece,
            // and an empty text gives one empty piece unless empties are removed.
            AddPiece(out, s.substr(start), options);
            return out;
        }
        AddPiece(out, s.substr(start, at - start), options);
        start = at + separator.size();
    }
}

std::string Join(std::string_view separator, const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

std::string Replace(std::string_view s, std::string_view from, std::string_view to) {
    // An empty match would never advance start, and the loop below would not end.
    if (from.empty()) throw ArgumentException("String cannot be of zero length.", "oldValue");
    std::string out;
    out.reserve(s.size());
    std::size_t start = 0;
    while (true) {
        std::size_t at = s.find(from, start);
        if (at == std::string_view::npos) break;
        out.append(s.substr(start, at - start));
        out.append(to);
        // The search goes on behind the match in the source, so inserted text is not searched
        // again and matches do not overlap: "aa" to "b" turns "aaa" into "ba".
        start = at + from.size();
    }
    out.append(s.substr(start));
    return out;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }
bool EndsWith(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }
bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// Bytes from 0x80 up stay as they are, so multi-byte characters remain intact and the length is
// unchanged.
std::string ToLowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string ToUpperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// Lowering keeps the length, so texts of different size are told apart before any copy is made.
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLowerAscii(a) == ToLowerAscii(b);
}

std::string Base64Encode(std::span<const std::uint8_t> bytes) { return EncodeBase64(bytes, Base64, true); }
std::string Base64Encode(std::string_view bytes) { return EncodeBase64(AsBytes(bytes), Base64, true); }
std::vector<std::uint8_t> Base64Decode(std::string_view text) { return DecodeBase64(text, false); }
// Without padding the length leaves a remainder of 0, 2 or 3 when divided by four, never the 1
// that the decoder refuses.
std::string Base64UrlEncode(std::span<const std::uint8_t> bytes) { return EncodeBase64(bytes, Base64Url, false); }
std::string Base64UrlEncode(std::string_view bytes) { return EncodeBase64(AsBytes(bytes), Base64Url, false); }
std::vector<std::uint8_t> Base64UrlDecode(std::string_view text) { return DecodeBase64(text, true); }

}  // namespace engine
