/*
 * Runs rotation, jump, shake and punch tweens on transforms and compares the pose at chosen times
 * with values worked out by hand. A test starts a tween, moves the engine clock forward in fixed
 * steps and reads the transform back; linear easing makes progress equal to elapsed time over
 * duration. The clock keeps running within a test, so later tweens are checked at later absolute
 * times. The position shakes are sampled in separate engines with a chosen seed.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/math/Mathf.h"

using namespace platform;

namespace {

// Steps of 0.05 s land on the sampled times.
class MotionTest : public tweentest::TweenFixture {
protected:
    // seconds is absolute engine time, and nothing happens if it has already passed. The 1e-9
    // absorbs the rounding of summed steps, which could otherwise cause one step too many.
    void StepTo(double seconds) {
        while (now() + 1e-9 < seconds) engine.Step(0.05);
    }
    float Yaw() const { return tf.localEulerAngles().y; }
    // Measures around the circle, so 359.99 against 0 is 0.01 off and a target of 1800 matches a
    // yaw of 0.
    static float AngleOff(float angle, float expected) {
        return std::abs(Mathf::DeltaAngle(angle, expected));
    }
};

}  // namespace

TEST_F(MotionTest, RotationModes) {
    struct Case {
        const char* name;
        RotateMode mode;
        float fromYaw, toYaw;
        float atTenth, atQuarter;
    };
    // The last two columns are the yaw after 0.1 s and 0.25 s of a linear one-second turn. From
    // 350 to 10 the long way is -340 degrees, giving 350 - 34 = 316 and 350 - 85 = 265. Winding to
    // 1800 gives 450 after a quarter, which reads as 90.
    Case cases[] = {
        {"fast takes the short way", RotateMode::Fast, 350, 10, 352, 355},
        {"fast never winds", RotateMode::Fast, 0, 1800, 0, 0},
        {"beyond 360 winds five times", RotateMode::FastBeyond360, 0, 1800, 180, 90},
        {"beyond 360 goes the long way", RotateMode::FastBeyond360, 350, 10, 316, 265},
        {"shortest arc", RotateMode::Shortest, 0, 90, 9, 22.5f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        tf.SetLocalEulerAngles({0, c.fromYaw, 0});
        const double t0 = now();
        tweens::LocalRotate(tf, {0, c.toYaw, 0}, 1, c.mode).SetEase(Ease::Linear);
        StepTo(t0 + 0.1);
        EXPECT_LT(AngleOff(Yaw(), c.atTenth), 0.05f);
        StepTo(t0 + 0.25);
        EXPECT_LT(AngleOff(Yaw(), c.atQuarter), 0.05f);
        // One step past the end, so the tween is over before the next case sets the rotation
        // again.
        StepTo(t0 + 1.05);
        EXPECT_LT(AngleOff(Yaw(), c.toYaw), 0.01f);
    }
}

TEST_F(MotionTest, IncrementalSpinAddsATurnEachCycle) {
    // Five half turns in 1.25 s: the face spins 900 degrees.
    float travelled = 0, last = Yaw();
    tweens::LocalRotate(tf, {0, 180, 0}, 0.25f)
        .SetEase(Ease::Linear)
        .SetLoops(5, LoopType::Incremental)
        .OnUpdate([&] {
            // Euler angles wrap, so the turn is summed from small differences. A step covers 36
            // degrees, well under the 180 at which DeltaAngle would take the other way round.
            travelled += Mathf::DeltaAngle(last, Yaw());
            last = Yaw();
        });
    while (now() < 1.3) engine.Step(0.05);
    EXPECT_NEAR(travelled, 900.0f, 0.1f);
    EXPECT_LT(AngleOff(Yaw(), 180), 0.01f);
}

TEST_F(MotionTest, QuaternionRotateByAndLookAt) {
    const Quaternion goal = Quaternion::Euler(30, 90, 0);
    tweens::LocalRotateQuaternion(tf, goal, 1).SetEase(Ease::Linear);
    StepTo(0.5);
    EXPECT_LT(Quaternion::Angle(tf.localRotation(), Quaternion::Slerp({}, goal, 0.5f)), 0.05f);
    StepTo(1.05);
    EXPECT_EQ(tf.localRotation(), goal);

    GameObject* spinner = GameObject::Create("spinner");
    Transform& s = spinner->transform();
    float travelled = 0, last = 0;
    tweens::LocalRotateBy(s, {0, 0, 720}, 1).SetEase(Ease::Linear).OnUpdate([&] {
        const float z = s.localEulerAngles().z;
        // Two full turns end where they began, so the final angle alone couldn't tell 720 degrees
        // from none; the sum can.
        travelled += Mathf::DeltaAngle(last, z);
        last = z;
    });
    StepTo(2.1);
    EXPECT_NEAR(travelled, 720.0f, 0.1f);

    GameObject* eye = GameObject::Create("eye");
    eye->transform().SetPosition({1, 0, 1});
    tweens::LookAt(eye->transform(), {5, 0, 1}, 0.5f);
    StepTo(2.7);
    EXPECT_LT(Vector3::Angle(eye->transform().forward(), Vector3::right()), 0.01f);
}

TEST_F(MotionTest, WorldRotationUnderARotatedParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetEulerAngles({0, 90, 0});
    tf.SetParent(&parent->transform(), false);
    tweens::Rotate(tf, {0, 180, 0}, 0.5f);
    StepTo(0.6);
    EXPECT_LT(Quaternion::Angle(tf.rotation(), Quaternion::Euler(0, 180, 0)), 0.01f);
    // The parent supplies 90 of the 180 degrees, which leaves 90 for the local yaw.
    EXPECT_LT(AngleOff(Yaw(), 90), 0.01f);
}

TEST_F(MotionTest, JumpsHopAndLandExactly) {
    struct Case {
        int count;
        float power;
        float yAtQuarter, yAtHalf;
    };
    // The expected heights follow 4 * power * p * (1 - p), with p the progress through the current
    // hop. Three hops of power 1 are at p = 0.75 of the first after a quarter of the time: 4 *
    // 0.75 * 0.25 = 0.75. Two hops touch the ground at half time.
    Case cases[] = {{1, 2, 1.5f, 2}, {2, 2, 2, 0}, {3, 1, 0.75f, 1}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.count);
        tf.SetLocalPosition({0, 0, 0});
        const double t0 = now();
        tweens::LocalJump(tf, {10, 0, 4}, c.power, c.count, 1).SetEase(Ease::Linear);
        StepTo(t0 + 0.25);
        EXPECT_NEAR(tf.localPosition().y, c.yAtQuarter, 1e-4f);
        EXPECT_NEAR(tf.localPosition().x, 2.5f, 1e-4f);
        StepTo(t0 + 0.5);
        EXPECT_NEAR(tf.localPosition().y, c.yAtHalf, 1e-4f);
        StepTo(t0 + 1.05);
        EXPECT_EQ(tf.localPosition(), (Vector3{10, 0, 4}));
    }
    GameObject* card = GameObject::Create("card");
    card->transform().SetPosition({1, 1, 1});
    tweens::Jump(card->transform(), {3, 1, -2}, 100, 1, 1.25f).SetEase(Ease::InQuart);
    StepTo(now() + 1.3);
    EXPECT_EQ(card->transform().position(), (Vector3{3, 1, -2}));
}

namespace {

// Builds an engine of its own per call, so two calls with the same arguments can be compared
// offset by offset. Seventy frames at 60 fps run past the one-second shake, so the last offsets
// show the rest position.
std::vector<Vector3> SampleShake(uint64_t seed, ShakeOptions options, Vector3 strength) {
    Engine engine{tweentest::Seeded(seed)};
    Transform& t = GameObject::Create("pivot")->transform();
    t.SetPosition({1, 1, 1});
    tweens::ShakePosition(t, 1, strength, options).SetEase(Ease::Linear);
    std::vector<Vector3> offsets;
    for (int i = 0; i < 70; ++i) {
        engine.Step();
        offsets.push_back(t.position() - Vector3{1, 1, 1});
    }
    return offsets;
}

// Covers from up to but not including to, which must not exceed v.size(); an empty range gives 0.
float Largest(const std::vector<Vector3>& v, size_t from, size_t to) {
    float m = 0;
    for (size_t i = from; i < to; ++i) m = std::max(m, v[i].magnitude());
    return m;
}

}  // namespace

TEST_F(MotionTest, ShakesAreBoundedFadeAndFollowTheSeed) {
    const ShakeOptions options;  // vibrato 10, randomness 90, fading out
    const auto a = SampleShake(7, options, {2, 2, 2});
    const auto b = SampleShake(7, options, {2, 2, 2});
    const auto other = SampleShake(8, options, {2, 2, 2});
    EXPECT_EQ(a, b);
    EXPECT_NE(a, other);
    for (const Vector3& o : a) {
        EXPECT_LE(std::abs(o.x), 2.0f + 1e-4f);
        EXPECT_LE(std::abs(o.y), 2.0f + 1e-4f);
        EXPECT_LE(std::abs(o.z), 2.0f + 1e-4f);
    }
    EXPECT_GT(Largest(a, 0, 12), 1.0f);
    EXPECT_LT(Largest(a, 48, 60), Largest(a, 0, 12) / 2);  // fades out
    EXPECT_EQ(a.back(), Vector3::zero());                  // rests where it started

    ShakeOptions steady = options;
    steady.fadeOut = false;
    steady.mode = ShakeRandomness::Harmonic;
    const auto h = SampleShake(7, steady, {0, 3, 0});
    EXPECT_GT(Largest(h, 48, 60), 2.0f);
    for (const Vector3& o : h) {
        EXPECT_EQ(o.x, 0.0f);
        EXPECT_EQ(o.z, 0.0f);
    }
}

TEST_F(MotionTest, RotationAndScaleShakesEndAtRest) {
    tf.SetLocalEulerAngles({10, 20, 30});
    tf.SetLocalScale({2, 2, 2});
    const Quaternion rest = tf.localRotation();
    tweens::ShakeRotation(tf, 0.5f, {0, 15, 0}, {10, 90, true, ShakeRandomness::Harmonic});
    tweens::ShakeScale(tf, 0.3f, 1);
    // The checks for rest would also pass if nothing had moved, so motion is recorded on the way.
    bool moved = false;
    while (now() < 0.6) {
        engine.Step(1.0 / 60);
        if (Quaternion::Angle(tf.localRotation(), rest) > 1) moved = true;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(tf.localRotation(), rest);
    EXPECT_EQ(tf.localScale(), (Vector3{2, 2, 2}));
}

TEST_F(MotionTest, Punches) {
    // No vibration: out to the punch and back.
    tf.SetLocalPosition({1, 0, 0});
    tweens::PunchLocalPosition(tf, {0, 3, 0}, 0.5f, {0, 1}).SetEase(Ease::Linear);
    StepTo(0.25);
    EXPECT_NEAR(tf.localPosition().y, 3.0f, 1e-4f);
    StepTo(0.55);
    EXPECT_EQ(tf.localPosition(), (Vector3{1, 0, 0}));

    for (float elasticity : {1.0f, 0.0f}) {
        SCOPED_TRACE(elasticity);
        GameObject* o = GameObject::Create("punched");
        float lowest = 0, highest = 0;
        tweens::PunchScale(o->transform(), {0.5f, 0.5f, 0.5f}, 1, {10, elasticity})
            .SetEase(Ease::Linear)
            .OnUpdate([&] {
                lowest = std::min(lowest, o->transform().localScale().x - 1);
                highest = std::max(highest, o->transform().localScale().x - 1);
            });
        // The callback holds references to this iteration's locals, so the tween has to finish
        // inside the loop body; 1.05 s covers its one second.
        const double t0 = now();
        while (now() < t0 + 1.05) engine.Step(0.01);
        EXPECT_NEAR(highest, 0.5f, 0.03f);
        if (elasticity > 0) {
            EXPECT_LT(lowest, -0.3f);  // swings back past the start
        } else {
            EXPECT_GE(lowest, -1e-6f);
        }
        EXPECT_EQ(o->transform().localScale(), Vector3::one());
    }
}
