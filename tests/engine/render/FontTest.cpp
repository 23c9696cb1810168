/*
 * Pins down text measuring, wrapping and placement with a font whose widths are simple arithmetic:
 * half the size for a narrow character and the full size for a wide one.
 */
#include <gtest/gtest.h>

#include "engine/render/Font.h"

using namespace engine;

TEST(FontTest, FallbackMetricsCountWideCharactersDouble) {
    FallbackFont font;
    EXPECT_FLOAT_EQ(font.Advance("abcd", 20), 40);
    EXPECT_FLOAT_EQ(font.Advance("日本", 20), 40);
    // One entry per character, not a running total.
    EXPECT_EQ(font.Advances("a日", 10), (std::vector<float>{5, 10}));
    // The widest line gives 4 * 10 = 40, and two lines of 1.25 * 20 give 50.
    EXPECT_EQ(font.Extent("ab\nabcd", 20), Vector2(40, 50));
    EXPECT_FLOAT_EQ(font.Advance("", 20), 0);
}

TEST(FontTest, WrapBreaksAtSpacesThenInsideLongWords) {
    FallbackFont font;  // 5 px per character at size 10
    struct Case {
        std::string Text;
        float Width;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {"one two three", 40, {"one two", "three"}},
        {"one two three", 0, {"one two three"}},
        {"abcdefghij", 25, {"abcde", "fghij"}},
        {"日本語の文", 20, {"日本", "語の", "文"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"x  y", 5, {"x", "y"}},
    };
    // "one two" takes 35 of 40 pixels and adding " three" would need 65. A width of 0 turns
    // wrapping off, blank lines are kept, and spaces at a break are dropped.
    for (const auto& c : cases) EXPECT_EQ(font.WrapLines(c.Text, 10, c.Width), c.Lines) << c.Text;
}

TEST(FontTest, LayoutPlacesLinesByAnchor) {
    FallbackFont font;  // size 10: 5 px per character, 12.5 px lines
    Rect area(100, 200, 100, 50);
    auto upperLeft = font.LayoutLines("ab\nabcd", 10, area, TextAnchor::UpperLeft);
    ASSERT_EQ(upperLeft.size(), 2u);
    // Y runs upwards, so the first line hangs from the top: 250 - 12.5 = 237.5.
    EXPECT_EQ(upperLeft[0].Box, Rect(100, 237.5f, 10, 12.5f));
    EXPECT_EQ(upperLeft[1].Box, Rect(100, 225, 20, 12.5f));
    // Counts the newline too: "ab\n" is three bytes.
    EXPECT_EQ(upperLeft[1].ByteOffset, 3u);
    auto centre = font.LayoutLines("ab", 10, area, TextAnchor::MiddleCenter);
    // Centred both ways: 100 + (100 - 10) / 2 = 145 and 200 + (50 - 12.5) / 2 = 218.75.
    EXPECT_EQ(centre[0].Box, Rect(145, 218.75f, 10, 12.5f));
    auto lowerRight = font.LayoutLines("ab", 10, area, TextAnchor::LowerRight);
    EXPECT_EQ(lowerRight[0].Box, Rect(190, 200, 10, 12.5f));
}
