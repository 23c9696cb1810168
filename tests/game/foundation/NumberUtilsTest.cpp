/*
 * Checks how NumberUtils writes numbers for the device culture and rounds them down to powers of
 * two for block texts and progress.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Exceptions.h"
#include "game/foundation/core/NumberUtils.h"
#include "game/foundation/localization/SystemLanguage.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Game;

class NumberUtilsTest : public enginetest::EngineTest {};

TEST_F(NumberUtilsTest, NumberTexts) {
    // The culture picks the group separator, so it is set before each batch: 12,345 in en-US,
    // 12.345 in de-DE.
    DeviceLocale::SetCultureNameForTests("en-US");
    EXPECT_EQ(NumberUtils::ToGemString(0), "0");
    EXPECT_EQ(NumberUtils::ToGemString(12345), "12,345");
    EXPECT_EQ(NumberUtils::ToGemString(1000000), "1,000,000");
    EXPECT_EQ(NumberUtils::ToGemString(-1500), "-1,500");
    EXPECT_EQ(NumberUtils::ToScoreString(9876543210), "9,876,543,210");
    EXPECT_EQ(NumberUtils::ToHighScoreString(2048), "<sprite name=\"CrownO\">2,048");
    DeviceLocale::SetCultureNameForTests("de-DE");
    EXPECT_EQ(NumberUtils::ToGemString(12345), "12.345");

    // Numbers round down to a power of two first: 20000 becomes 16384 and prints as 16K, while
    // 8193 becomes 8192, still written in full.
    const std::vector<std::pair<std::int64_t, std::string>> blocks = {
        {1, "1"},          {3, "2"},       {8192, "8192"},  {8193, "8192"},
        {16384, "16K"},    {20000, "16K"}, {2097152, "2M"}, {std::int64_t{1} << 30, "1G"},
        {INT32_MAX, "1G"},
    };
    for (const auto& [number, text] : blocks) EXPECT_EQ(NumberUtils::To2048String(number), text) << number;
    // Numbers below 1 are refused, and so is 2^31, one more than the INT32_MAX accepted above.
    for (std::int64_t bad : {std::int64_t{0}, std::int64_t{-4}, std::int64_t{1} << 31})
        EXPECT_THROW(NumberUtils::To2048String(bad), engine::ArgumentOutOfRangeException) << bad;

    EXPECT_EQ(NumberUtils::CalcCurrent(1000), 512);
    EXPECT_EQ(NumberUtils::CalcNext(1000), 1024);
    // 768 lies between 512 and 1024: (768 - 512) / 512 is 0.5.
    EXPECT_FLOAT_EQ(NumberUtils::CalcProgress(768), 0.5f);
    EXPECT_THROW(NumberUtils::CalcNext(0), engine::ArgumentOutOfRangeException);
}

}  // namespace
