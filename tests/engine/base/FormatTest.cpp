/*
 * Checks the engine's text formatting: Format with numbered placeholders, ToStringFormat for a
 * single number, and the group separator chosen by language. A placeholder picks an argument,
 * applies the optional format after the colon, then pads to the optional width. The tests cover
 * that syntax first, then each kind of argument, then default, standard and custom number output.
 * Small local types stand in for user classes that supply their own ToString.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"

namespace Game {
ENGINE_ENUM(GameMode, int, Level, DailyChallenge)
}  // namespace Game

namespace {
enum class Untabled : std::uint8_t { A = 7 };

// Has no format parameter, so it covers classes that can only print themselves one way.
struct Badge {
    std::string ToString() const { return "badge"; }
};

// Echoes the format it receives, which lets a test see exactly what Format passed on.
struct Score {
    int value;
    std::string ToString(std::string_view format) const { return format.empty() ? "score" : std::string(format); }
};

// Turns the outcome into text so that a table can compare messages. Only FormatException is
// caught; another exception type escapes and fails the test.
std::string FormatErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const engine::FormatException& e) {
        return e.what();
    }
    return "no throw";
}
}  // namespace

using namespace engine;

TEST(Format, PlaceholdersAlignmentAndEscapes) {
    EXPECT_EQ(Format("State not found. state={0}", "Idle"), "State not found. state=Idle");
    EXPECT_EQ(Format("{1}-{0}-{1}", 1, 2), "2-1-2");
    EXPECT_EQ(Format("[{0,5}][{0,-5}][{0,2}]", "ab"), "[   ab][ab   ][ab]");
    // The format is applied before the padding: 3.14159 becomes 03.1, then two blanks fill the
    // width of six.
    EXPECT_EQ(Format("[{0,6:00.0}]", 3.14159), "[  03.1]");
    EXPECT_EQ(Format("[{0 , 4}]", 7), "[   7]");
    // Alignment counts UTF-16 units, so a kana name pads like a Latin one.
    EXPECT_EQ(Format("[{0,3}]", "\xE3\x81\x82"), "[  \xE3\x81\x82]");
    // Doubled braces are literal, so the first run of three is one printed brace followed by the
    // start of a placeholder.
    EXPECT_EQ(Format("{{{0}}} {{}}", 5), "{5} {}");
    EXPECT_EQ(Format("no args"), "no args");
}

TEST(Format, MalformedFormatsThrow) {
    const std::string bad = "Input string was not in a correct format.";
    const std::string index =
        "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
    struct Case {
        const char* format;
        const std::string& message;
    };
    // The calls pass two arguments, so indexes 2 and 3 are well formed but out of range and give
    // the other message. A brace inside a format part is refused.
    for (Case c :
         {Case{"{0", bad}, Case{"{", bad}, Case{"}", bad}, Case{"a } b", bad}, Case{"{x}", bad}, Case{"{-1}", bad},
          Case{"{0,}", bad}, Case{"{0:N{1}}", bad}, Case{"{2}", index}, Case{"{0}{3}", index}}) {
        EXPECT_EQ(FormatErrorOf([&] { Format(c.format, 1, 2); }), c.message) << c.format;
    }
    EXPECT_EQ(FormatErrorOf([] { Format("{0}"); }), index);
}

TEST(Format, ArgumentKinds) {
    EXPECT_EQ(Format("{0} {1} {2} {3}", true, false, 'x', std::string_view("sv")), "True False x sv");
    // The lowest 64-bit value is written as a subtraction because 9223372036854775808 does not fit
    // a signed 64-bit literal.
    EXPECT_EQ(Format("{0} {1}", std::int64_t{-9223372036854775807 - 1}, std::uint64_t{18446744073709551615u}),
              "-9223372036854775808 18446744073709551615");
    // Eight-bit integers print as numbers, although C++ streams would treat them as characters.
    EXPECT_EQ(Format("{0} {1}", std::int8_t{-5}, std::uint8_t{200}), "-5 200");
    const char* none = nullptr;
    EXPECT_EQ(Format("[{0}]", none), "[]");
    EXPECT_EQ(Format("{0} {1:D} {2}", Game::GameMode::DailyChallenge, Game::GameMode::DailyChallenge,
                     static_cast<Game::GameMode>(9)),
              "DailyChallenge 1 9");
    // Hex output of an enum is padded to its underlying type: one byte gives 07, and a four-byte
    // -1 gives ffffffff.
    EXPECT_EQ(Format("{0} {0:X}", Untabled::A), "7 07");
    EXPECT_EQ(Format("{0:x}", static_cast<Game::GameMode>(-1)), "ffffffff");
    EXPECT_THROW(Format("{0:N}", Game::GameMode::Level), FormatException);
    EXPECT_EQ(Format("{0} {1} {1:N0}", Badge{}, Score{3}), "badge score N0");
    DateTime t(2024, 3, 5, 7, 8, 9);
    EXPECT_EQ(Format("{0:yyyyMMddHH} {0:yyyy/MM/dd HH:mm:ss}", t), "2024030507 2024/03/05 07:08:09");
    EXPECT_EQ(Format("{0}", t), "03/05/2024 07:08:09");
    EXPECT_EQ(Format("{0} {0:mm\\:ss}", TimeSpan(0, 1, 2, 3)), "01:02:03 02:03");
}

TEST(Format, DefaultFloatingText) {
    struct Case {
        double value;
        const char* expected;
    };
    // Plain digits are kept from 0.0001 up to below 1E+15; outside that an exponent is used.
    // Negative zero loses its sign.
    for (Case c : {Case{0.1, "0.1"}, Case{1.0, "1"}, Case{-2.5, "-2.5"}, Case{1e15, "1E+15"},
                   Case{123456789012345.0, "123456789012345"}, Case{0.0001, "0.0001"}, Case{0.00001, "1E-05"},
                   Case{1.0 / 3, "0.3333333333333333"}, Case{-0.0, "0"}}) {
        EXPECT_EQ(Format("{0}", c.value), c.expected) << c.value;
    }
    // A float gets the shortest digits that identify it as a float; widened to double first, it
    // would print a long tail after 0.1.
    EXPECT_EQ(Format("{0}", 0.1f), "0.1");
    EXPECT_EQ(Format("{0}", 16777216.0f), "16777216");
    EXPECT_EQ(Format("{0}", 1e8f), "1E+08");
    EXPECT_EQ(Format("{0} {1} {2}", std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<float>::infinity()),
              "NaN Infinity -Infinity");
}

TEST(Format, StandardNumberFormats) {
    struct Case {
        const char* format;
        double value;
        const char* expected;
    };
    // Halves round away from zero on the decimal digits as printed. 2.675 is stored slightly below
    // that value, yet F2 gives 2.68. A result that rounds to zero drops its minus, as -0.4 does
    // with F0.
    const Case cases[] = {
        {"{0:N0}", 1234567.5, "1,234,568"},
        {"{0:N2}", 1234.5, "1,234.50"},
        {"{0:N}", -0.125, "-0.13"},
        {"{0:N1}", 999.96, "1,000.0"},
        {"{0:F1}", 2.25, "2.3"},
        {"{0:F2}", 2.675, "2.68"},
        {"{0:F0}", -0.4, "0"},
        {"{0:F3}", 1e-10, "0.000"},
        {"{0:P0}", 0.5, "50 %"},
        {"{0:P1}", 0.12345, "12.3 %"},
        {"{0:E2}", 12345.0, "1.23E+004"},
        {"{0:e}", 0.0, "0.000000e+000"},
        {"{0:G3}", 12345.0, "1.23E+04"},
        {"{0:G3}", 0.000123456, "0.000123"},
        {"{0:R}", 0.1, "0.1"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.format, c.value), c.expected) << c.format << " " << c.value;

    EXPECT_EQ(Format("{0:D3} {1:D3} {2:D}", 7, -7, 123456), "007 -007 123456");
    // Negative integers print as two's complement at the argument's own width, so a 16-bit -2 is
    // FFFE while an int -1 has eight digits.
    EXPECT_EQ(Format("{0:X} {0:x2} {1:X} {2:X4}", 255, -1, std::int16_t{-2}), "FF ff FFFFFFFF FFFE");
    EXPECT_EQ(Format("{0:X}", std::int64_t{-1}), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(Format("{0:N0} {1:N2}", 1234567, -1000), "1,234,567 -1,000.00");
    EXPECT_EQ(Format("{0:G}", 1234567890123), "1234567890123");
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatException);
    EXPECT_THROW(Format("{0:X}", 1.5), FormatException);
    EXPECT_THROW(Format("{0:Q}", 1), FormatException);
}

TEST(Format, CustomNumberFormats) {
    struct Case {
        const char* format;
        double value;
        const char* expected;
    };
    // Sections split by semicolons serve positive, negative and zero values. The choice follows
    // rounding, so 0.2 with "0" rounds to 0 and takes the zero section. A negative section
    // supplies its own marks, so -5 prints as (5) without a minus. A lone # prints nothing for
    // zero.
    const Case cases[] = {
        {"#,0", 1234567, "1,234,567"},
        {"#,0", 12, "12"},
        {"#,0", 0, "0"},
        {"#,0", -1234.5, "-1,235"},
        {"#,##0.00", 1234.5, "1,234.50"},
        {"00", 5, "05"},
        {"00", 123, "123"},
        {"00", 0.5, "01"},  // half away from zero, not to even
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0.0", 0.05, "0.1"},
        {"0.0", 2.25, "2.3"},
        {"0.0", -0.04, "0.0"},
        {"0.##", 1.5, "1.5"},
        {"0.##", 2, "2"},
        {"#.##", 0.5, ".5"},
        {"#", 0, ""},
        {"0%", 0.256, "26%"},
        {"#,0,", 1234567, "1,235"},  // a trailing comma scales by a thousand
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.0e0", 0.00012, "1.2e-4"},
        {"0;(0)", -5, "(5)"},
        {"0;(0);zero", 0, "zero"},
        {"0;(0);zero", 0.2, "zero"},
        {"'#'0 \"pts\"", 7, "#7 pts"},
        {"\\#0", 7, "#7"},
        {"(###) ###-####", 5551234567, "(555) 123-4567"},
        {"x 0 x", 3, "x 3 x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToStringFormat(c.value, c.format), c.expected) << c.format << " " << c.value;
    }
    EXPECT_EQ(ToStringFormat(1234567, "#,0"), "1,234,567");
    EXPECT_EQ(ToStringFormat(0.1f, "0.0"), "0.1");
    EXPECT_EQ(Format("{0:#,0} gems", 1500), "1,500 gems");
}

TEST(Format, GroupSeparatorFollowsLanguage) {
    EXPECT_EQ(ToStringFormat(1234567, "#,0", GroupSeparatorForLanguage("de")), "1.234.567");
    // The literal is split because a hex escape takes in every hex digit after it, so the 2 of 234
    // would otherwise join the last byte.
    EXPECT_EQ(ToStringFormat(1234567, "#,0", GroupSeparatorForLanguage("fr-FR")),
              "1\xE2\x80\xAF"
              "234\xE2\x80\xAF"
              "567");
    EXPECT_EQ(ToStringFormat(1234567, "N0", GroupSeparatorForLanguage("ja")), "1,234,567");
    // Letter case and the region part are ignored, with either a hyphen or an underscore before
    // the region. An unknown language gets a comma.
    EXPECT_EQ(GroupSeparatorForLanguage("EN_us"), ",");
    EXPECT_EQ(GroupSeparatorForLanguage("xx"), ",");
    EXPECT_EQ(GroupSeparatorForLanguage(""), ",");
}
