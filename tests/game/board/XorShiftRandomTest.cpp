/*
 * Pins the generator to known draws for given seeds, so that a seed keeps giving the same board,
 * and checks that draws stay from 0 to one below the maximum.
 */
#include <gtest/gtest.h>

#include "game/play/board/XorShiftRandom.h"

using Game::XorShiftRandom;

TEST(XorShiftRandom, ReproducesTheCheckValues) {
    struct Case {
        std::uint32_t seed;
        std::vector<int> draws;
    };
    for (const auto& c : {Case{1, {0, 157, 6164, 716}}, Case{5, {3, 782, 8085, 8335}}, Case{0, {0, 0, 0, 0}}}) {
        XorShiftRandom random(c.seed);
        std::vector<int> draws;
        for (int i = 0; i < 4; ++i) draws.push_back(random.NextInt(10000));
        EXPECT_EQ(draws, c.draws) << "seed " << c.seed;
    }
}

TEST(XorShiftRandom, StaysBelowMaxAtTheTopOfTheState) {
    XorShiftRandom random(0xFFFFFFFFu);
    for (int i = 0; i < 1000; ++i) {
        int v = random.NextInt(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
    }
    // With a maximum of 1 the only value in range is 0, whatever the seed.
    EXPECT_EQ(XorShiftRandom(123).NextInt(1), 0);
}
