/*
 * Checks how random sources turn 64-bit draws into ranges, indices and unit floats, and how the
 * shared source is replaced. Seeded sources make draws repeatable, while a scripted one feeds
 * chosen bits to reach the redraw path. The last test depends on call order: a load reset clears
 * the shared place before and after a test source takes it.
 */
#include "engine/core/UniformRandom.h"

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"

namespace {

using engine::SeededRandom;
using engine::UniformRandom;

std::vector<int> Draws(UniformRandom& random, int count, int min, int max) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(random.Range(min, max));
    return draws;
}

// Hands out the bits it was given, in order.
class ScriptedRandom : public UniformRandom {
public:
    // Running out of bits throws from at(), so a test that draws more often than planned fails
    // instead of reading past the end.
    explicit ScriptedRandom(std::vector<std::uint64_t> bits) : _bits(std::move(bits)) {}
    std::uint64_t NextBits() override { return _bits.at(_next++); }

private:
    std::vector<std::uint64_t> _bits;
    std::size_t _next = 0;
};

TEST(UniformRandomTest, ASeedGivesTheSameFixedSequenceEveryTime) {
    SeededRandom random(42);
    // The upper bound 101 is exclusive, so these are draws from 1 to 100; a change to the
    // generator or to the mapping breaks this list.
    const std::vector<int> expected{43, 3, 10, 94, 77, 85, 55, 8, 59, 86, 50, 94};
    EXPECT_EQ(Draws(random, 12, 1, 101), expected);

    SeededRandom again(42);
    EXPECT_EQ(Draws(again, 12, 1, 101), expected);
    SeededRandom other(43);
    EXPECT_NE(Draws(other, 12, 1, 101), expected);
}

TEST(UniformRandomTest, RangeStaysInsideAndReachesEveryValue) {
    SeededRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(random.Range(5, 6), 5);
    // The widest range does not overflow.
    for (int i = 0; i < 100; ++i) EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
    for (int i = 0; i < 100; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
    }
}

TEST(UniformRandomTest, AnEmptyRangeIsAnError) {
    SeededRandom random(1);
    EXPECT_THROW(random.Range(3, 3), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(random.Range(4, 3), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(random.Index(0), engine::ArgumentOutOfRangeException);
}

TEST(UniformRandomTest, DrawsBeyondTheLastWholeSpanAreDrawnAgain) {
    // For a span of 3 the top value of 64 bits lies past the last whole span: it is not used.
    ScriptedRandom random({UINT64_MAX, 4});
    // 2^64 - 1 is a multiple of 3, so whole spans fill 0 to 2^64 - 2 and the top value is left
    // over. The next bits decide: 4 % 3 = 1, and 10 + 1 = 11.
    EXPECT_EQ(random.Range(10, 13), 11);
    ScriptedRandom top({UINT64_MAX});
    EXPECT_LT(top.Value(), 1.0f);
}

TEST(UniformRandomTest, ATestSourceTakesTheSharedPlaceUntilTheNextLoad) {
    engine::Application::RunOnLoadResets();
    SeededRandom seeded(42);
    UniformRandom::SetSharedForTests(&seeded);
    SeededRandom reference(42);
    EXPECT_EQ(Draws(UniformRandom::Shared(), 5, 0, 1000), Draws(reference, 5, 0, 1000));

    // The source is a local of this test, so the shared place must let go of it before the test
    // returns.
    engine::Application::RunOnLoadResets();
    EXPECT_NE(&UniformRandom::Shared(), &seeded);
    // Two system-seeded sources do not repeat each other.
    const auto first = Draws(UniformRandom::Shared(), 8, 0, 1 << 30);
    engine::Application::RunOnLoadResets();
    EXPECT_NE(Draws(UniformRandom::Shared(), 8, 0, 1 << 30), first);
}

}  // namespace
