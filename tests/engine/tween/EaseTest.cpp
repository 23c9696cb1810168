/*
 * Checks the easing functions at fixed points of the 0..1 range, and keyframed curves for key
 * order, interpolation, tangents and key replacement. The two tests share no state and use no
 * engine fixture: each builds its own data and evaluates it directly, without any frames.
 */
#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

using namespace engine;

TEST(EaseTest, EveryEaseRunsFromZeroToOneThroughItsKnownMiddle) {
    struct Case {
        Ease Kind;
        double AtQuarter;
        double AtHalf;
    };
    // Results are not confined to 0..1: InBack dips below 0 early on and OutBack passes 1 before
    // it settles. The two mirror each other, so at half OutBack is 1 - (-0.0876975) = 1.0876975.
    const Case cases[] = {
        {Ease::Linear, 0.25, 0.5},
        {Ease::InQuad, 0.0625, 0.25},
        {Ease::OutQuad, 0.4375, 0.75},
        {Ease::InOutQuad, 0.125, 0.5},
        {Ease::OutCubic, 0.578125, 0.875},
        {Ease::InBack, -0.0641365625, -0.0876975},
        {Ease::OutBack, 0.8174096875, 1.0876975},
        {Ease::InOutSine, 0.14644660940672624, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Kind));
        EXPECT_NEAR(EvaluateEase(c.Kind, 0), 0, 1e-12);
        EXPECT_NEAR(EvaluateEase(c.Kind, 1), 1, 1e-12);
        EXPECT_NEAR(EvaluateEase(c.Kind, 0.25), c.AtQuarter, 1e-9);
        EXPECT_NEAR(EvaluateEase(c.Kind, 0.5), c.AtHalf, 1e-9);
    }
}

TEST(EaseTest, CurvesInterpolateBetweenKeysAndHoldOutsideThem) {
    // The points are given out of time order and must come out sorted. At 1.75 the line from 2
    // down to 0 has a quarter left, 2 * 0.25 = 0.5.
    auto linear = AnimationCurve::FromPoints({{1, 2}, {0, 0}, {2, 0}}, TangentMode::Linear);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(linear.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.75f), 0.5f);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 0);

    auto smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_LT(smooth.Evaluate(0.1f), 0.1f) << "starts flat";
    EXPECT_GT(smooth.Evaluate(0.9f), 0.9f) << "ends flat";

    // An inner smooth key takes the slope between its neighbours, so the curve passes it without a kink.
    auto through = AnimationCurve::FromPoints({{0, 0}, {1, 1}, {2, 2}}, TangentMode::Smooth);
    EXPECT_FLOAT_EQ(through.Keys()[1].InTangent, 1);
    EXPECT_FLOAT_EQ(through.Keys()[1].OutTangent, 1);

    AnimationCurve empty;
    EXPECT_FLOAT_EQ(empty.Evaluate(0.3f), 0);
    empty.AddKey({0.5f, 4, 0, 0});
    // A key at a time already taken replaces the old one, so the length stays 1 and its value 6
    // also holds before 0.5.
    empty.AddKey({0.5f, 6, 0, 0});
    EXPECT_EQ(empty.Length(), 1);
    EXPECT_FLOAT_EQ(empty.Evaluate(0), 6);
}
