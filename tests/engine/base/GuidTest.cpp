/*
 * Checks Guid as text, as bytes and as a freshly generated value. One constant feeds the text and
 * byte tests; its sixteen bytes all differ, so a swapped pair cannot go unnoticed. The last test
 * leans on the formatting and parsing that the first one covers.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <unordered_set>

#include "engine/base/Exceptions.h"
#include "engine/base/Guid.h"

using namespace engine;

namespace {
const char* const Text = "00112233-4455-6677-8899-aabbccddeeff";
}

TEST(Guid, TextFormsAndParsing) {
    Guid g = Guid::Parse(Text);
    EXPECT_EQ(g.ToString(), Text);
    EXPECT_EQ(g.ToString("N"), "00112233445566778899aabbccddeeff");
    EXPECT_EQ(g.ToString("B"), "{00112233-4455-6677-8899-aabbccddeeff}");
    EXPECT_EQ(g.ToString("p"), "(00112233-4455-6677-8899-aabbccddeeff)");
    for (const char* form : {"00112233445566778899AABBCCDDEEFF", " {00112233-4455-6677-8899-AABBCCDDEEFF} ",
                             "(00112233-4455-6677-8899-aabbccddeeff)"}) {
        EXPECT_EQ(Guid::Parse(form), g) << form;
    }
    // In order: empty, one digit short, a wrong separator, a hyphen one place early with the digit
    // count still 32, a non-hex letter, and brackets that do not match.
    for (const char* bad : {"", "00112233-4455-6677-8899-aabbccddeef", "00112233-4455-6677-8899_aabbccddeeff",
                            "0011223-34455-6677-8899-aabbccddeeff", "g0112233445566778899aabbccddeeff",
                            "{00112233-4455-6677-8899-aabbccddeeff)"}) {
        EXPECT_FALSE(Guid::TryParse(bad).has_value()) << bad;
    }
    EXPECT_THROW(Guid::Parse("nope"), FormatException);
    EXPECT_THROW(g.ToString("Q"), FormatException);
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(Guid(), Guid::Empty());
}

TEST(Guid, ByteArrayUsesMixedEndianFields) {
    Guid g = Guid::Parse(Text);
    // The first three fields are little-endian, so 00112233 is stored as 33 22 11 00, while the
    // last eight bytes keep their text order.
    std::array<std::uint8_t, 16> expected = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                             0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    EXPECT_EQ(g.ToByteArray(), expected);
    EXPECT_EQ(Guid(std::span<const std::uint8_t, 16>(expected)), g);
}

TEST(Guid, NewGuidsAreVersionFourAndDistinct) {
    std::unordered_set<Guid> seen;
    for (int i = 0; i < 50; ++i) {
        Guid g = Guid::NewGuid();
        std::string text = g.ToString();
        // Index 14 starts the third group (8+1+4+1) and holds the version digit.
        EXPECT_EQ(text[14], '4') << text;
        // Index 19 starts the fourth group; its top two bits are 10, which leaves 8, 9, a or b.
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        EXPECT_EQ(Guid::Parse(text), g);
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_NE(Guid::NewGuid(), Guid::Empty());
}
