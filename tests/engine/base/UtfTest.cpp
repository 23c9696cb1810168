/*
 * Strings are stored as UTF-8, while lengths, indexes and substring bounds count UTF-16 units;
 * these tests keep the two views in step. Damaged text never throws on conversion here but turns
 * into U+FFFD, whereas damaged Base64 throws FormatException. The rest covers trimming, splitting,
 * replacing and ASCII-only case changes.
 */
#include <gtest/gtest.h>

#include "engine/base/Exceptions.h"
#include "engine/base/Utf.h"

using namespace engine;

TEST(Utf, ConvertsBothWaysIncludingAstralCharacters) {
    std::string text = "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80";  // a, e-acute, hiragana a, an emoji
    std::u16string units = Utf8ToUtf16(text);
    // The four characters take 1, 2, 3 and 4 bytes. The last is U+1F600: minus 0x10000 it leaves
    // 0xF600, split into 0xD800 + 0x3D and 0xDC00 + 0x200.
    EXPECT_EQ(units, (std::u16string{u'a', 0x00E9, 0x3042, 0xD83D, 0xDE00}));
    EXPECT_EQ(Utf16ToUtf8(units), text);
    EXPECT_EQ(Utf16Length(text), 5);
    EXPECT_EQ(Utf16At(text, 3), char16_t(0xD83D));
    EXPECT_THROW(Utf16At(text, 5), IndexOutOfRangeException);
    EXPECT_THROW(Utf16At(text, -1), IndexOutOfRangeException);
}

TEST(Utf, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string input;
        std::u16string expected;
    };
    // A sequence cut short collapses into one replacement, but where the lead byte or its second
    // byte is ruled out, each byte gets its own.
    const Case cases[] = {
        {"\xFF", u"\uFFFD"},
        {"a\x80z", u"a\uFFFDz"},
        {"\xC3", u"\uFFFD"},                                // truncated at the end
        {"\xE3\x81z", u"\uFFFDz"},                          // truncated three-byte form keeps the next letter
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.input), c.expected) << testing::PrintToString(c.input);
        // The length must count replacements just as the conversion makes them, or indexes would
        // drift from the converted text.
        EXPECT_EQ(Utf16Length(c.input), static_cast<int>(c.expected.size()));
    }
    EXPECT_EQ(Utf16ToUtf8(std::u16string{u'x', 0xD800, u'y'}), "x\xEF\xBF\xBDy");
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xDC00}), "\xEF\xBF\xBD");
}

TEST(Utf, SubstringCountsUtf16Units) {
    std::string text =
        "ab\xF0\x9F\x98\x80"
        "cd";  // the emoji is two units
    EXPECT_EQ(Utf16Substring(text, 2, 2), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16Substring(text, 4), "cd");
    // The text has 6 units, and a start equal to the length is allowed and gives an empty result.
    EXPECT_EQ(Utf16Substring(text, 6), "");
    EXPECT_EQ(Utf16Substring(text, 0, 3), "ab\xEF\xBF\xBD");  // half a pair
    auto paramOf = [&](int start, int length) {
        try {
            Utf16Substring(text, start, length);
        } catch (const ArgumentOutOfRangeException& e) {
            return e.ParamName();
        }
        return std::string("no throw");
    };
    EXPECT_EQ(paramOf(-1, 1), "startIndex");
    EXPECT_EQ(paramOf(7, 0), "startIndex");
    EXPECT_EQ(paramOf(0, -1), "length");
    // The start alone is valid, but 5 + 2 passes the end at 6, so the length is blamed.
    EXPECT_EQ(paramOf(5, 2), "length");
    EXPECT_EQ(paramOf(6, 0), "no throw");
}

TEST(Utf, TrimUsesUnicodeWhiteSpaceButNotTheBom) {
    EXPECT_EQ(Trim("\t\r\n x y \xE3\x80\x80"), "x y");                // ideographic space
    EXPECT_EQ(Trim("\xC2\xA0\xE2\x80\x80name\xE2\x80\x8A"), "name");  // no-break, en quad, hair space
    // The byte order mark survives trimming; only StripBom removes it.
    EXPECT_EQ(Trim("\xEF\xBB\xBFname"), "\xEF\xBB\xBFname");
    EXPECT_EQ(TrimStart("  a  "), "a  ");
    EXPECT_EQ(TrimEnd("  a  "), "  a");
    EXPECT_EQ(Trim(" \xE3\x80\x80 "), "");
    EXPECT_EQ(TrimEnd("path///", '/'), "path");
    EXPECT_EQ(StripBom("\xEF\xBB\xBF{}"), "{}");
    EXPECT_EQ(StripBom("{}"), "{}");
}

TEST(Utf, SplitReplaceAndCase) {
    // Three separators always give four pieces, empty ones included, and empty text gives one
    // empty piece.
    EXPECT_EQ(Split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
    // Pieces are trimmed before empties are removed; the other order would keep the blank middle
    // piece as an empty string.
    EXPECT_EQ(Split(" a , ,b", ',', StringSplitOptions::RemoveEmptyEntries | StringSplitOptions::TrimEntries),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Split("k::v::", "::"), (std::vector<std::string>{"k", "v", ""}));
    // Matches are taken from the left without overlap: the first two letters become b and the
    // third stays.
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Replace("{name} & {name}", "{name}", "Ann"), "Ann & Ann");
    EXPECT_THROW(Replace("x", "", "y"), ArgumentException);
    // Bytes past ASCII pass unchanged. The literal is split because the d would otherwise be read
    // as part of the hex escape.
    EXPECT_EQ(ToUpperAscii("Mix\xC3\xA9"
                           "d"),
              "MIX\xC3\xA9"
              "D");
    EXPECT_EQ(ToLowerAscii("ABC"), "abc");
    EXPECT_TRUE(EqualsIgnoreCaseAscii("Level", "lEVEL"));
}

TEST(Base64, StandardAndUrlSafeRoundTrip) {
    struct Case {
        std::string raw, standard, url;
    };
    // The last row consists of the sextets 62, 63, 62, 63, the two values where the alphabets
    // differ.
    const Case cases[] = {
        {"", "", ""},
        {"f", "Zg==", "Zg"},
        {"fo", "Zm8=", "Zm8"},
        {"foo", "Zm9v", "Zm9v"},
        {"\xFB\xFF\xBF", "+/+/", "-_-_"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base64Encode(c.raw), c.standard);
        EXPECT_EQ(Base64UrlEncode(c.raw), c.url);
        std::vector<std::uint8_t> bytes(c.raw.begin(), c.raw.end());
        EXPECT_EQ(Base64Decode(c.standard), bytes);
        EXPECT_EQ(Base64UrlDecode(c.url), bytes);
    }
    // Whitespace is skipped, even between groups.
    EXPECT_EQ(Base64Decode(" Zm9v\r\nYg== "), (std::vector<std::uint8_t>{'f', 'o', 'o', 'b'}));
    // Padding is accepted here although the encoder leaves it out.
    EXPECT_EQ(Base64UrlDecode("Zg=="), (std::vector<std::uint8_t>{'f'}));
    // Missing or short padding, too much of it, a foreign character, data after padding, and the
    // other alphabet.
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v!A==", "Zg==Zg==", "-_-_"}) {
        EXPECT_THROW(Base64Decode(bad), FormatException) << bad;
    }
    // One character carries six bits, too few for a byte.
    EXPECT_THROW(Base64UrlDecode("Z"), FormatException);
    EXPECT_THROW(Base64UrlDecode("+/+/"), FormatException);
}
