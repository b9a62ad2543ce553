/*
 * Checks the arithmetic, conversions, indexing and geometric helpers of the vector types, together
 * with the indexers of Quaternion and Color. Vector equality is approximate, so EXPECT_EQ on whole
 * vectors allows a tiny difference, while checks on single float components are exact. Many cases
 * aim at inputs with no natural answer, such as zero vectors, opposite directions, interpolation
 * factors beyond 1 and a time step of zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "support/MathAsserts.h"

namespace platform {
namespace {

using mathtest::Near;

// A difference of 5e-6 in one component still counts as equal and 1e-4 does not; squared, these
// are 2.5e-11 and 1e-8, so the limit lies between them. Changing it alters the meaning of every
// EXPECT_EQ on vectors in these tests.
TEST(VectorTest, EqualityUsesTheSquaredDistanceTolerance) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000005f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
    EXPECT_EQ(Vector2(1, 2), Vector2(1.000005f, 2));
    EXPECT_NE(Vector2(1, 2), Vector2(1.0001f, 2));
    EXPECT_EQ(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.000005f));
    EXPECT_NE(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.0001f));
}

TEST(VectorTest, ConversionsAddOrDropComponents) {
    // The copy initialisation compiles only while the conversion is implicit; making the
    // constructors or operators explicit would break these lines.
    const Vector3 fromTwo = Vector2(1, 2);
    EXPECT_EQ(fromTwo.z, 0.0f);
    const Vector2 fromThree = Vector3(1, 2, 3);
    EXPECT_EQ(fromThree, Vector2(1, 2));
    const Vector4 fromThree4 = Vector3(1, 2, 3);
    EXPECT_EQ(fromThree4, Vector4(1, 2, 3, 0));
    const Vector3 fromFour = Vector4(1, 2, 3, 4);
    EXPECT_EQ(fromFour, Vector3(1, 2, 3));
    EXPECT_EQ(Vector3(5, 6).z, 0.0f);
}

TEST(VectorTest, ArithmeticAndIndexing) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(v + Vector3(1, 1, 1), Vector3(2, 3, 4));
    EXPECT_EQ(v - Vector3(1, 1, 1), Vector3(0, 1, 2));
    EXPECT_EQ(-v, Vector3(-1, -2, -3));
    EXPECT_EQ(v * 2.0f, Vector3(2, 4, 6));
    EXPECT_EQ(2.0f * v, Vector3(2, 4, 6));
    EXPECT_EQ(v / 2.0f, Vector3(0.5f, 1, 1.5f));
    EXPECT_EQ(Vector3::Scale(v, Vector3(2, 3, 4)), Vector3(2, 6, 12));
    v[2] = 7.0f;
    EXPECT_EQ(v.z, 7.0f);
    // An index outside the vector throws instead of reading neighbouring memory, and the negative
    // index below is refused in the same way.
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(Vector2()[-1], std::out_of_range);
    EXPECT_THROW(Vector4()[4], std::out_of_range);
}

// The compound operators and indexers are shared by the three vector types, Quaternion and
// Color: each must reach every component, in order, and only its own.
TEST(VectorTest, CompoundOperatorsAndIndexersReachEachComponent) {
    // The lambda takes v by value and is compiled once for each vector type, with count as its
    // number of components. Every component gets a different value, so a skipped or swapped one
    // shows up.
    const auto check = [](auto v, int count) {
        using V = decltype(v);
        for (int i = 0; i < count; ++i) v[i] = static_cast<float>(i + 1);
        V w = v;
        w += v;  // aliasing-safe: w is a copy
        for (int i = 0; i < count; ++i) EXPECT_EQ(w[i], 2.0f * (i + 1)) << i;
        w -= v;
        w *= 3.0f;
        w /= 2.0f;
        // Each component went from 2n back to n, then times 3 and divided by 2. These values are
        // exact in float, so no tolerance is needed.
        for (int i = 0; i < count; ++i) EXPECT_EQ(w[i], 1.5f * (i + 1)) << i;
        // Both operands are the same object here, so an operator that read a component after
        // changing it would not give plain doubling.
        v += v;
        EXPECT_EQ(v[count - 1], 2.0f * count);
        // Reading through a const reference selects the const indexer, which needs its own bounds
        // checks. Component 0 is 2 because of the doubling above.
        const V& constant = v;
        EXPECT_EQ(constant[0], 2.0f);
        EXPECT_THROW(constant[count], std::out_of_range);
        EXPECT_THROW(constant[-1], std::out_of_range);
    };
    check(Vector2(), 2);
    check(Vector3(), 3);
    check(Vector4(), 4);
    const Quaternion q(1, 2, 3, 4);
    const Color c(0.1f, 0.2f, 0.3f, 0.4f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q[i], static_cast<float>(i + 1)) << i;
        EXPECT_EQ(c[i], 0.1f * static_cast<float>(i + 1)) << i;
    }
    EXPECT_THROW(q[4], std::out_of_range);
    EXPECT_THROW(c[-1], std::out_of_range);
    // The constructor and the indexer must stay usable in constant expressions for this to
    // compile.
    static_assert(Vector4(1, 2, 3, 4)[3] == 4.0f);
    // The type is exactly three packed floats; a virtual function or an extra member would change
    // its size and stop the build.
    static_assert(sizeof(Vector3) == 3 * sizeof(float));
}

TEST(VectorTest, NormalizeGivesZeroForTinyVectors) {
    EXPECT_TRUE(Near(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f)));
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    // A length equal to the limit still counts as too short; only longer vectors are scaled to 1.
    EXPECT_EQ(Vector3(1e-5f, 0, 0).normalized().x, 0.0f);  // exactly at the threshold
    Vector2 v(0, 5);
    // Normalize changes the vector in place, whereas normalized() returns the result.
    v.Normalize();
    EXPECT_EQ(v, Vector2::up());
    EXPECT_EQ(Vector4(2e-6f, 0, 0, 0).normalized(), Vector4::zero());
    EXPECT_FLOAT_EQ(Vector3(1, 2, 2).magnitude(), 3.0f);
    EXPECT_FLOAT_EQ(Vector3(1, 2, 2).sqrMagnitude(), 9.0f);
}

TEST(VectorTest, CrossFollowsTheLeftHandedAxes) {
    // The axes follow the cycle X x Y = Z, Y x Z = X, Z x X = Y. Swapping the operands reverses
    // the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(VectorTest, AnglesUnsignedAndSigned) {
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::forward()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::left()), 180.0f, 1e-4f);
    // A zero vector has no direction, so the angle is defined as 0 instead of becoming NaN from a
    // division by zero.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // Turning right -> forward winds clockwise about +Y in a left-handed frame.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90.0f,
                1e-4f);
    // The sign follows the cross product measured against the axis: forward x right = up gives
    // plus, and the reversed pair above gives minus.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f,
                1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2(1, 1), Vector2(-1, 1)), 90.0f, 1e-4f);
    // The components become (-y, x), a quarter turn in the direction that SignedAngle counts as
    // positive.
    EXPECT_EQ(Vector2::Perpendicular(Vector2(2, 1)), Vector2(-1, 2));
}

TEST(VectorTest, ProjectionAndReflection) {
    const Vector3 v(3, 4, 5);
    // The axis need not have unit length: the dot product 8 over the squared length 4 gives 2, and
    // 2 * (0, 2, 0) = (0, 4, 0).
    EXPECT_EQ(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up()), Vector3(3, 0, 5));
    // Reflection is v - 2 * (v . n) * n: the dot product is -1, so (0, 2, 0) is added.
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up()), Vector2(1, 1));
}

TEST(VectorTest, MoveTowardsAndClampMagnitude) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    // The remaining distance of 1 is shorter than the step of 3, so the move ends on the target
    // and does not pass it.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(1, 0, 0), 3.0f), Vector3(1, 0, 0));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0, 10), 4.0f), Vector2(0, 4));
    // The length is 50, so the vector is scaled by 5 / 50 = 0.1; the shorter one below is left
    // alone.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 30, 40), 5.0f), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 3, 0), 5.0f), Vector3(0, 3, 0));
    // The factor 1.5 is limited to 1 here and used as given by LerpUnclamped.
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3(2, 4, 6), 1.5f), Vector3(2, 4, 6));
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3(2, 4, 6), 1.5f), Vector3(3, 6, 9));
    // Min and Max work on each component separately, so the result can mix both inputs.
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(4, 5, 6));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
}

TEST(VectorTest, SlerpTurnsAlongTheArcAndLerpsLength) {
    // A straight blend would give (0.5, 0, 0.5) with length 0.707; following the arc keeps the
    // length at 1.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right(), Vector3::forward(), 0.5f),
                     Vector3(1, 0, 1).normalized()));
    // The direction turns halfway while the length goes from 1 to 3, which gives 2.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right(), Vector3(0, 0, 3), 0.5f),
                     Vector3(1, 0, 1).normalized() * 2.0f));
    // Opposite vectors do not define a plane to turn in, so only the length and the right angle to
    // the start are checked, not the direction chosen.
    const Vector3 half = Vector3::Slerp(Vector3::right(), Vector3::left(), 0.5f);
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::right()), 0.0f, 1e-5f);
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::right(), Vector3::up(), 2.0f), Vector3::up()));
}

TEST(VectorTest, SmoothDampConverges) {
    Vector3 position = Vector3::zero();
    Vector3 velocity = Vector3::zero();
    const Vector3 target(3, -4, 12);
    // 180 frames of 1/60 s make 3 s, twelve times the smoothing time of 0.25 s. The velocity is
    // updated by each call and passed to the next, so every smoothed value needs a velocity of its
    // own.
    for (int frame = 0; frame < 180; ++frame) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, 1.0f / 60.0f);
        // The motion starts at the origin and the target is 13 away, so a greater distance at any
        // frame would mean overshooting.
        ASSERT_LE(Vector3::Distance(position, Vector3::zero()), target.magnitude() + 1e-4f);
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));
    Vector2 p2 = Vector2::zero();
    Vector2 v2 = Vector2::zero();
    for (int frame = 0; frame < 180; ++frame)
        p2 = Vector2::SmoothDamp(p2, Vector2(1, 1), v2, 0.25f, 1.0f / 60.0f);
    EXPECT_TRUE(Near(p2, Vector2(1, 1), 1e-3f));
    // A zero time step must return the current position and not divide by the step.
    EXPECT_EQ(Vector3::SmoothDamp(target, Vector3::zero(), velocity, 0.25f, 0.0f), target);
}

}  // namespace
}  // namespace platform
