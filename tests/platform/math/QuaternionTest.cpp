/*
 * Checks quaternion construction, conversion, composition and interpolation in a left-handed
 * frame, where right, up and forward are +X, +Y and +Z and angles are in degrees. Expected values
 * come from three sources: results worked out by hand, the same rotation built another way, and
 * the effect on axis vectors. Rotations with more than one valid description are compared as
 * rotations or by what they do to a vector, and exact angles are demanded only where the answer is
 * unique. The tests share no state and can run in any order.
 */
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include "support/MathAsserts.h"

namespace platform {
namespace {

using mathtest::Near;
using mathtest::SameRotation;

TEST(QuaternionTest, EulerHandComputedCase) {
    // Euler(90, 90, 0) = qy(90) * qx(90); worked out by hand.
    const Quaternion q = Quaternion::Euler(90, 90, 0);
    EXPECT_NEAR(q.x, 0.5f, 1e-6f);
    EXPECT_NEAR(q.y, 0.5f, 1e-6f);
    // The minus sign comes from the cross term of the product: with s = sin 45, (0, s, 0) x (s, 0,
    // 0) = (0, 0, -s * s) = (0, 0, -0.5). Multiplying in the other order would give +0.5.
    EXPECT_NEAR(q.z, -0.5f, 1e-6f);
    EXPECT_NEAR(q.w, 0.5f, 1e-6f);
    // X first tips forward down, then Y leaves down alone and swings right to back.
    EXPECT_TRUE(Near(q * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(Near(q * Vector3::right(), Vector3::back()));
    // The pitch takes up to forward, then the yaw takes forward to right.
    EXPECT_TRUE(Near(q * Vector3::up(), Vector3::right()));
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    // Z first: right -> up; X then takes up to forward.
    const Quaternion zx = Quaternion::Euler(90, 0, 90);
    EXPECT_TRUE(Near(zx * Vector3::right(), Vector3::forward()));
    // Forward is the axis of the Z turn, so only the X turn moves it.
    EXPECT_TRUE(Near(zx * Vector3::forward(), Vector3::down()));

    const struct {
        float x, y, z;
    } cases[] = {{30, 45, 60}, {-20, 170, 5}, {89, -33, 120}, {0, 0, 270}};
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::Euler(c.x, c.y, c.z);
        // The rightmost factor acts first, so the order reads z, x, y from right to left.
        const Quaternion manual = Quaternion::AngleAxis(c.y, Vector3::up()) *
                                  Quaternion::AngleAxis(c.x, Vector3::right()) *
                                  Quaternion::AngleAxis(c.z, Vector3::forward());
        EXPECT_TRUE(SameRotation(q, manual));
        const Vector3 v(0.3f, -0.7f, 0.2f);
        // Here each turn acts on the vector in sequence, which checks the order without relying on
        // quaternion multiplication. The components of v differ in size and sign, so a swapped
        // axis shows.
        const Vector3 stepwise = Quaternion::AngleAxis(c.y, Vector3::up()) *
                                 (Quaternion::AngleAxis(c.x, Vector3::right()) *
                                  (Quaternion::AngleAxis(c.z, Vector3::forward()) * v));
        EXPECT_TRUE(Near(q * v, stepwise));
        EXPECT_TRUE(SameRotation(Quaternion::Euler(Vector3(c.x, c.y, c.z)), q));
    }
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // Each result angle must lie in [0, 360), so -60 comes back as 300, and 720 + 15 as 15. Pitch
    // is reported as at most 90 or at least 270, which is why 100 returns as 180 - 100 = 80 with
    // yaw and roll both turned by 180.
    const struct {
        Vector3 in;
        Vector3 expected;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{80, 200, 300}, {80, 200, 300}},
        {{-60, 45, 10}, {300, 45, 10}},
        {{30, -90, -180}, {30, 270, 180}},
        {{45, 720 + 15, 0}, {45, 15, 0}},
        {{100, 0, 0}, {80, 180, 180}},  // pitch beyond 90 flips yaw and roll
    };
    for (const auto& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // The upper limit is strict: a tiny negative angle such as -1e-6 plus 360 rounds to
            // exactly 360.0f, so wrapping by addition alone would break this.
            EXPECT_LT(e[i], 360.0f);
        }
        EXPECT_TRUE(Near(e, c.expected, 2e-3f)) << "in " << c.in;
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in)));
    }
}

TEST(QuaternionTest, EulerAnglesNearAndAtGimbal) {
    // At a pitch of 90 or -90 the yaw and roll axes line up, so many angle triples describe one
    // rotation. The list approaches both poles and also lands on them, with 270 as another way to
    // write -90.
    const Vector3 nearGimbal[] = {{89.9f, 30, 40},    {-89.9f, 10, 20}, {89.99f, 120, -60},
                                  {-89.995f, 200, 5}, {89.5f, 0, 359},  {90, 30, 20},
                                  {-90, 30, 20},      {90, 0, 0},       {270, 45, 0}};
    for (const Vector3& in : nearGimbal) {
        const Quaternion q = Quaternion::Euler(in);
        const Vector3 e = q.eulerAngles();
        // The angles are turned back into a rotation before comparing, because at the pole the
        // split between yaw and roll need not match the input.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 1e-3f)) << "in " << in << " out " << e;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
    }
    // Exactly at the pole the turn about the vertical goes into y.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 30, 20).eulerAngles(), Vector3(90, 10, 0), 1e-2f));
    // Looking straight down, roll works against yaw, so the case above gives 30 - 20 = 10. Looking
    // straight up they add: 30 + 20 = 50.
    EXPECT_TRUE(Near(Quaternion::Euler(-90, 30, 20).eulerAngles(), Vector3(270, 50, 0), 1e-2f));
    // Just off the pole the pitch is still recovered precisely.
    EXPECT_TRUE(
        Near(Quaternion::Euler(89.9f, 30, 40).eulerAngles(), Vector3(89.9f, 30, 40), 1e-2f));
    // The expected pitch is 360 - 89.99 = 270.01. Yaw and roll must stay apart here; the pole's
    // answer would merge them into 30 + 40 = 70 and 0.
    EXPECT_TRUE(
        Near(Quaternion::Euler(-89.99f, 30, 40).eulerAngles(), Vector3(270.01f, 30, 40), 0.05f));
}

TEST(QuaternionTest, AngleAxisRotatesAndComposes) {
    // These three checks fix the sign of a positive turn: about up it takes Z to X, about right Y
    // to Z, and about forward X to Y.
    EXPECT_TRUE(
        Near(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(
        Near(Quaternion::AngleAxis(90, Vector3::right()) * Vector3::up(), Vector3::forward()));
    EXPECT_TRUE(
        Near(Quaternion::AngleAxis(90, Vector3::forward()) * Vector3::right(), Vector3::up()));
    // Turns about one axis add up: 30 + 60 = 90.
    EXPECT_TRUE(SameRotation(
        Quaternion::AngleAxis(30, Vector3::up()) * Quaternion::AngleAxis(60, Vector3::up()),
        Quaternion::AngleAxis(90, Vector3::up())));
    // Unnormalised axis is fine; zero axis gives the identity.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3(0, 5, 0)),
                             Quaternion::AngleAxis(45, Vector3::up())));
    // A zero vector has no direction to normalise, so the angle of 45 is ignored.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());

    // a * b applies b first.
    const Quaternion a = Quaternion::AngleAxis(90, Vector3::up());
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::right());
    EXPECT_TRUE(Near((a * b) * Vector3::up(), a * (b * Vector3::up())));
    // b takes up to forward, then a takes forward to right. In the other order a leaves up alone,
    // as it is a's own axis, and b takes it to forward.
    EXPECT_TRUE(Near((a * b) * Vector3::up(), Vector3::right()));
    EXPECT_TRUE(Near((b * a) * Vector3::up(), Vector3::forward()));
}

TEST(QuaternionTest, ToAngleAxisInvertsAngleAxis) {
    const Vector3 axis = Vector3(1, 2, -2).normalized();
    float angle = 0.0f;
    Vector3 outAxis;
    Quaternion::AngleAxis(70, axis).ToAngleAxis(angle, outAxis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    EXPECT_TRUE(Near(outAxis, axis));
    // Both outputs still hold the earlier 70 degrees and axis, so the checks below also prove that
    // they are overwritten. The identity has no axis of its own and reports right.
    Quaternion::identity().ToAngleAxis(angle, outAxis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(outAxis, Vector3::right());
}

TEST(QuaternionTest, LookRotation) {
    const Quaternion q = Quaternion::LookRotation(Vector3::right());
    EXPECT_TRUE(SameRotation(q, Quaternion::AngleAxis(90, Vector3::up())));
    EXPECT_TRUE(Near(q * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(Near(q * Vector3::right(), Vector3::back()));
    EXPECT_TRUE(Near(q * Vector3::up(), Vector3::up()));

    // Up leans as far towards the requested up as forward allows.
    const Vector3 forward = Vector3(0, 1, 1).normalized();
    const Quaternion tilted = Quaternion::LookRotation(forward, Vector3::up());
    EXPECT_TRUE(Near(tilted * Vector3::forward(), forward));
    // The requested up minus its part along forward is (0, 1, 0) - (0, 0.5, 0.5) = (0, 0.5, -0.5),
    // which normalises to this vector.
    EXPECT_TRUE(Near(tilted * Vector3::up(), Vector3(0, 1, -1).normalized()));
    EXPECT_TRUE(Near(tilted * Vector3::right(), Vector3::right()));

    // Forward is parallel to up here, so up cannot settle the roll, and only the forward direction
    // is checked.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    EXPECT_TRUE(
        Near(Quaternion::LookRotation(Vector3::back()) * Vector3::forward(), Vector3::back()));
}

TEST(QuaternionTest, FromToRotation) {
    // The cases cover unnormalised input, opposite vectors and parallel ones. Opposite vectors
    // have a zero cross product, so the turn needs some other perpendicular axis, and no
    // particular one is expected.
    const struct {
        Vector3 from, to;
    } cases[] = {{Vector3::forward(), Vector3::right()},
                 {Vector3(1, 2, 3), Vector3(-3, 0.5f, 2)},
                 {Vector3::forward(), Vector3::back()},
                 {Vector3::right(), Vector3::left()},
                 {Vector3::up(), Vector3(0, 2, 0)}};
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized())) << c.from << " " << c.to;
        // Many rotations carry one direction to the other, differing by a spin about the target.
        // Requiring the angle between the vectors admits only the shortest.
        EXPECT_NEAR(Quaternion::Angle(q, Quaternion::identity()), Vector3::Angle(c.from, c.to),
                    1e-2f);
    }
}

TEST(QuaternionTest, SlerpAndLerp) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::AngleAxis(90, Vector3::up());
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::AngleAxis(45, Vector3::up())));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.25f),
                             Quaternion::AngleAxis(22.5f, Vector3::up())));
    // Slerp limits t to 1, so 3.0 ends at the target, while the unclamped form below carries on to
    // 2 * 90 = 180 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 3.0f), to));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(from, to, 2.0f),
                             Quaternion::AngleAxis(180, Vector3::up())));
    // The short way round even when the target has the opposite sign.
    const Quaternion negated{-to.x, -to.y, -to.z, -to.w};
    // Negating all four components leaves the rotation unchanged but makes the dot product with
    // the start negative. Without a sign flip the path would cover 270 degrees the other way, and
    // its middle would be at -135 instead of 45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, negated, 0.5f),
                             Quaternion::AngleAxis(45, Vector3::up())));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, negated, 0.5f),
                             Quaternion::AngleAxis(45, Vector3::up())));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, to, -1.0f), from));
    const Quaternion l = Quaternion::Lerp(from, to, 0.3f);
    // Plain blending cuts across the sphere: at 0.3 the squared length would be about 0.88, so
    // this proves that the result is normalised.
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-5f);
}

TEST(QuaternionTest, InverseAngleRotateTowardsAndEquality) {
    const Quaternion q = Quaternion::Euler(20, 130, -40);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    const Vector3 v(1, 2, 3);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v, 1e-5f));

    const Quaternion to = Quaternion::AngleAxis(90, Vector3::up());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), to), 90.0f, 1e-3f);
    // The cosine of half this angle is about 1 - 4e-9, which rounds to 1.0f. An arccosine of the
    // dot product would therefore return 0 and miss the tolerance.
    EXPECT_NEAR(
        Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(0.01f, Vector3::up())),
        0.01f, 1e-4f);
    const Quaternion stepped = Quaternion::RotateTowards(Quaternion::identity(), to, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), stepped), 30.0f, 1e-3f);
    // The allowed step of 200 exceeds the remaining 90 degrees, so the turn stops at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), to, 200.0f), to));

    EXPECT_TRUE(Quaternion::identity() == Quaternion());
    EXPECT_FALSE(Quaternion::identity() == Quaternion::AngleAxis(1.0f, Vector3::up()));
    EXPECT_EQ(Quaternion::Normalize(Quaternion(0, 0, 0, 2)), Quaternion::identity());
    // With zero length there is nothing to divide by, and the identity is returned in place of NaN
    // components.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
}

}  // namespace
}  // namespace platform
