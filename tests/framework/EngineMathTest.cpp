/*
 * Pins the results of the static math, vector, colour and grid helpers with literal inputs whose
 * answers can be worked out by hand. Results open to rounding error are compared with a tolerance
 * through Near or EXPECT_NEAR; the others must match exactly. The tests share no state and need no
 * engine, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

#include "framework/engine/ultis/ColorExtension.h"
#include "framework/engine/ultis/MathExtends.h"
#include "framework/engine/ultis/Pos.h"
#include "framework/engine/ultis/Vector2Ultis.h"
#include "framework/engine/ultis/VectorExtension.h"
#include "support/MathAsserts.h"

using mathtest::Near;
using namespace WispEngine::Ultis;
using platform::Vector2;
using platform::Vector3;

// The arguments are value, max, min. Clamp(5, 0, 10) passes the limits crossed: the cap gives 0,
// then the floor lifts it to 10. With the steps swapped it would return 0.
TEST(MathExtends, ClampTakesMaxBeforeMin) {
    EXPECT_EQ(MathExtends::Clamp(15, 10, 0), 10);
    EXPECT_EQ(MathExtends::Clamp(-5, 10, 0), 0);
    EXPECT_EQ(MathExtends::Clamp(5, 10, 0), 5);
    EXPECT_EQ(MathExtends::Clamp(5, 0, 10), 10) << "max first, then min wins";
    EXPECT_EQ(MathExtends::LerpWithOutClamp(0, 10, 1.5f), 15.0f);
    EXPECT_EQ(MathExtends::InverseLerpWithOutClamp(10, 0, 5), -0.5f);
    // An interval of zero width gives 1 instead of a division by zero.
    EXPECT_EQ(MathExtends::InverseLerpWithOutClamp(3, 3, 7), 1.0f);
    EXPECT_EQ(MathExtends::InverseLerpWithOutClamp(0, 10, 15), 1.5f);
}

TEST(MathExtends, IntersectLineUsesTheClosedInterval) {
    // The result holds those of the last two values that lie between the first two: 5 is within 0
    // to 10, 15 is not. The first pair may run downwards.
    EXPECT_EQ(MathExtends::intersectLine(0, 10, 5, 15), std::vector<float>{5});
    EXPECT_EQ(MathExtends::intersectLine(10, 0, 0, 10), (std::vector<float>{0, 10}));
    EXPECT_TRUE(MathExtends::intersectLine(0, 1, 2, 3).empty());
}

TEST(Arcs, ParabolicPoints) {
    // Halfway, the straight line is at y 2.5 and the full height of 2 is added, giving 4.5. At 0
    // and 1 the lift is gone and the end points come back.
    EXPECT_TRUE(
        Near(MathExtends::paraboldDraw({0, 0, 0}, {10, 5, 0}, 2, 0.5f), {5, 4.5f, 0}, 1e-4f));
    EXPECT_TRUE(Near(MathExtends::paraboldDraw({0, 0, 0}, {10, 0, 0}, 2, 0.5f), {5, 2, 0}, 1e-4f));
    EXPECT_TRUE(Near(MathExtends::paraboldDraw({0, 0, 0}, {10, 5, 0}, 2, 0.0f), {0, 0, 0}, 1e-4f));
    EXPECT_TRUE(Near(MathExtends::paraboldDraw({0, 0, 0}, {10, 5, 0}, 2, 1.0f), {10, 5, 0}, 1e-4f));
    // Level travel: both arcs lift straight up.
    EXPECT_TRUE(Near(Vector2Ultis::SampleParabola({0, 0, 0}, {4, 0.05f, 0}, 1, 0.5f),
                     {2, 1.025f, 0}, 1e-4f));
    // A climb: the lift is square to the line of travel, leaning back.
    Vector3 p = Vector2Ultis::SampleParabola({0, 0, 0}, {10, 10, 0}, 1, 0.5f);
    // 1 / sqrt(2): a lift of 1 at right angles to a 45 degree climb moves x back and y up by this
    // much.
    float s = 0.70710678f;
    EXPECT_TRUE(Near(p, {5 - s, 5 + s, 0}, 1e-4f));
    // The chords of a straight level line add up to 99% of it.
    EXPECT_NEAR(Vector2Ultis::ParabolLength({0, 0, 0}, {10, 0, 0}, 0), 9.9f, 1e-4f);
    EXPECT_GT(Vector2Ultis::ParabolLength({0, 0, 0}, {10, 0, 0}, 3), 9.9f);
}

TEST(VectorExtension, BearingsRotationsAndDirections) {
    // Bearings run clockwise from +y, so -x is 270 and not -90. Rotate turns the other way: +y by
    // 90 lands on -x.
    EXPECT_EQ(VectorExtension::Angle({0, 1}), 0.0f);
    EXPECT_EQ(VectorExtension::Angle({1, 0}), 90.0f);
    EXPECT_EQ(VectorExtension::Angle({-1, 0}), 270.0f);
    EXPECT_EQ(VectorExtension::Angle({0, -1}), 180.0f);
    Vector2 r = VectorExtension::Rotate({0, 1}, 90);
    EXPECT_NEAR(r.x, -1, 1e-6f);
    EXPECT_NEAR(r.y, 0, 1e-6f);
    // The point {99, 99} leaves no trace in the result: 1 + 2 * sin 90 = 3 and 1 + 2 * cos 90 = 1.
    Vector2 around = VectorExtension::Rotate2DAround({99, 99}, {1, 1}, 2, 90);
    EXPECT_NEAR(around.x, 3, 1e-6f);
    EXPECT_NEAR(around.y, 1, 1e-6f);
    EXPECT_TRUE(Near(VectorExtension::changeDestinationByDirection({0, 0, 0}, {0, 0, 2}, 5),
                     {0, 0, 5}, 1e-4f));
    EXPECT_TRUE(Near(VectorExtension::insert({1, 2, 3}, {7, 8}), {7, 8, 3}, 1e-4f));
    // Truncates towards zero; rounding down would give -2 for -1.7.
    EXPECT_EQ(VectorExtension::ConvetPos({-1.7f, 2.9f}), Pos(-1, 2));
}

TEST(ColorExtension, ChannelCopies) {
    platform::Color c{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(ColorExtension::setAlpha(c, 1).a, 1.0f);
    EXPECT_EQ(ColorExtension::converFloatToColorA(0.5f).a, 0.5f);
    EXPECT_EQ(ColorExtension::converFloatToColorA(0.5f).r, 0.0f);
    EXPECT_TRUE(Near(ColorExtension::convertColortoVector3(c), {0.1f, 0.2f, 0.3f}, 1e-4f));
    platform::Color copy = ColorExtension::coppyFromVector3(c, {1, 1, 1});
    EXPECT_EQ(copy.r, 1.0f);
    EXPECT_EQ(copy.a, 0.4f);
}

TEST(Pos, ValuesArithmeticAndHashes) {
    EXPECT_EQ(Pos::Zero(), Pos(0, 0));
    EXPECT_EQ(Pos::None(), Pos(-1, -1));
    EXPECT_NE(Pos(1, 2), Pos(2, 1));
    EXPECT_TRUE(Pos(1, 2).Equals(Pos(1, 2)));
    EXPECT_EQ(Pos(1, 2) + Pos(3, 4), Pos(4, 6));
    EXPECT_EQ(Pos(1, 2) - Pos(3, 4), Pos(-2, -2));
    EXPECT_EQ(Pos(1, 2) * 3, Pos(3, 6));
    EXPECT_EQ(3 * Pos(1, 2), Pos(3, 6));
    EXPECT_EQ(Pos(3, 4).vec2().y, 4.0f);
    EXPECT_EQ(Pos(7, 9).GetHashCode(), 0);
    EXPECT_EQ(std::hash<Pos>{}(Pos(7, 9)), std::hash<Pos>{}(Pos(1, 1)));
    // Unequal positions can share a hash, so the set has to tell them apart by equality; the
    // repeated (1, 1) is dropped.
    std::unordered_set<Pos> set{Pos(1, 1), Pos(1, 1), Pos(2, 2)};
    EXPECT_EQ(set.size(), 2u);
}
