/*
 * Checks how a curve is evaluated from its keys and how the key list is kept. Keyframes are given
 * as time, value, incoming tangent and outgoing tangent, and each span uses the outgoing tangent
 * of its left key and the incoming one of its right key. An empty curve evaluates to 0.
 */
#include <gtest/gtest.h>

#include "platform/math/AnimationCurve.h"

using platform::AnimationCurve;
using platform::Keyframe;

TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    AnimationCurve one({Keyframe(0.3f, 2.0f)});
    EXPECT_EQ(one.Evaluate(-1.0f), 2.0f);
    EXPECT_EQ(one.Evaluate(5.0f), 2.0f);
}

TEST(AnimationCurveTest, HoldsTheEndValuesOutsideTheKeys) {
    AnimationCurve c = AnimationCurve::Linear(0, 1, 2, 5);
    EXPECT_EQ(c.Evaluate(-3.0f), 1.0f);
    EXPECT_EQ(c.Evaluate(9.0f), 5.0f);
}

TEST(AnimationCurveTest, HermiteBetweenKeys) {
    struct Case {
        AnimationCurve curve;
        float time;
        float expected;
    };
    // Linear from 1 to 5 over 2 seconds has slope 2, so 1.5 gives 1 + 3 = 4. In the bump, each
    // tangent adds 4 / 8 at the midpoint, giving 1. In the last case the equal tangents cancel,
    // leaving the average of 1 and 0.
    const Case cases[] = {
        {AnimationCurve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
        {AnimationCurve::Linear(0, 1, 2, 5), 1.5f, 4.0f},
        // Flat tangents: the smoothstep 3t^2 - 2t^3.
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        // A bump up and back with slope 4 at the start and -4 at the end.
        {AnimationCurve({Keyframe(0, 0, 0, 4), Keyframe(1, 0, -4, 0)}), 0.5f, 1.0f},
        // Three keys: each span on its own.
        {AnimationCurve({Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, -1), Keyframe(2, 0, -1, 0)}), 1.5f,
         0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-6f);
}

TEST(AnimationCurveTest, KeysStayInTimeOrder) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1.0f, 10.0f), 0);
    // AddKey returns the index where the key ends up; the earlier time goes in front of the
    // existing key.
    EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(c.AddKey(0.5f, 3.0f), 1);
    EXPECT_EQ(c.AddKey(0.5f, 4.0f), 1) << "same time replaces";
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c.keys()[1].value, 4.0f);
    c.RemoveKey(1);
    // An index outside the list is ignored, so only the first removal counts.
    c.RemoveKey(7);
    EXPECT_EQ(c.length(), 2);
}
