/*
 * Runs small movement, spin, pulse, sprite and texture components and compares the outcome with a
 * formula or a fixed timeline. The fixture supplies an engine and one object; a test adds a
 * component, sets its fields, steps time and reads back the transform or the component's own
 * state. Expected sine and noise values are worked out from the engine's clock through Time(), so
 * they belong to the last frame that ran. Where one object serves several cases, the component is
 * destroyed between them, since two at once would both move it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/world/Material.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/ParticleSystem.h"
#include "ui/Appearer.h"
#include "ui/Tweener.h"
#include "ui/motion/AnimEvent.h"
#include "ui/motion/AnimIdle.h"
#include "ui/motion/AnimatedTexture.h"
#include "ui/motion/LogoBall.h"
#include "ui/motion/LoopingTextureController.h"
#include "ui/motion/MoverLoop.h"
#include "ui/motion/Pendulum.h"
#include "ui/motion/PowerUpBack.h"
#include "ui/motion/Pulsate.h"
#include "ui/motion/RotateAsix.h"
#include "ui/motion/Rotator.h"
#include "ui/motion/Shine.h"
#include "ui/motion/SpriteAnimation.h"
#include "ui/motion/UVscroll.h"

using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

namespace {

class MotionTest : public ::testing::Test {
protected:
    // 1/64 is exact in binary, so frame times add up without rounding and moments such as 0.25 s
    // fall on whole frames.
    static constexpr double kDt = 1.0 / 64;
    platform::Engine engine;
    GameObject* go = GameObject::Create("thing");
    // Refers into go, so it must stay declared after it.
    platform::Transform& tr = go->transform();

    void RunFor(double s, double dt = kDt) { engine.Advance(s, dt); }
    float Time() { return static_cast<float>(engine.time().time); }
};

}  // namespace

TEST_F(MotionTest, RotatorTurnsMinusSpeedPerSecondAtAnyFrameRate) {
    // The same second is cut into 30, 60 and 144 frames. The angles agree only if the turn in a
    // frame is scaled by that frame's length.
    for (double dt : {1.0 / 30, 1.0 / 60, 1.0 / 144}) {
        tr.SetLocalRotation(Quaternion::identity());
        auto* r = go->AddComponent<Rotator>();
        r->asix = Rotator::Asix::Z;
        RunFor(1.0, dt);
        EXPECT_NEAR(Quaternion::Angle(tr.localRotation(), Quaternion::Euler(0, 0, -100)), 0.0f,
                    0.05f)
            << dt;
        platform::DestroyImmediate(r);
    }
}

TEST_F(MotionTest, AxisSpinnersTurnAboutTheirAxisAndNotForOtherValues) {
    struct Case {
        RotateAsix::Asix asix;
        bool invert;
        Vector3 euler;
    };
    // Half a second gives 50 degrees, which is 100 degrees per second. The value 3 names no axis
    // and must leave the rotation alone.
    const Case cases[] = {
        {RotateAsix::Asix::X, false, {50, 0, 0}},
        {RotateAsix::Asix::Y, true, {0, -50, 0}},
        {RotateAsix::Asix::Z, false, {0, 0, 50}},
        {static_cast<RotateAsix::Asix>(3), false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        tr.SetLocalRotation(Quaternion::identity());
        auto* r = go->AddComponent<RotateAsix>();
        r->asix = c.asix;
        r->isInvert = c.invert;
        RunFor(0.5);
        EXPECT_NEAR(Quaternion::Angle(tr.localRotation(), Quaternion::Euler(c.euler)), 0.0f, 0.05f);
        platform::DestroyImmediate(r);
    }
}

TEST_F(MotionTest, PendulumSwingsOnItsSine) {
    auto* p = go->AddComponent<Pendulum>();
    EXPECT_EQ(p->random, 0.0f) << "no random start by default";
    // At 0.75 s the swing is 75 x sin(0.75), about 51 degrees.
    RunFor(0.75);
    EXPECT_NEAR(
        Quaternion::Angle(tr.localRotation(), Quaternion::Euler(0, 0, 75.0f * std::sin(Time()))),
        0.0f, 1e-2f);

    GameObject* other = GameObject::Create("other");
    // The random offset is drawn when the object first becomes active, so randomStart has to be
    // set before that.
    other->SetActive(false);
    auto* q = other->AddComponent<Pendulum>();
    q->randomStart = true;
    other->SetActive(true);  // creation hooks run now
    EXPECT_GE(q->random, 0.0f);
    EXPECT_LE(q->random, 1.0f);
    engine.Step();
    // The random share is multiplied by speed and added to the time, so it shifts the phase and
    // leaves the limit as it is.
    const float expected = q->limit * std::sin(Time() + q->random * q->speed);
    EXPECT_NEAR(
        Quaternion::Angle(other->transform().localRotation(), Quaternion::Euler(0, 0, expected)),
        0.0f, 1e-2f);
}

TEST_F(MotionTest, PowerUpBackDecaysItsBeatIntoSpinAndScale) {
    tr.SetLocalScale({2, 2, 2});
    auto* p = go->AddComponent<PowerUpBack>();
    // A straight line from 0 to 0.5, so the scale effect at a given beat ratio is half that ratio.
    p->ScaleCurve = platform::AnimationCurve::Linear(0, 0, 1, 0.5f);
    engine.Step(kDt);
    EXPECT_EQ(p->DefaultScale, 2.0f);
    // At rest the ratio is 0, the curve gives 0 and the object keeps its own scale of 2.
    EXPECT_FLOAT_EQ(tr.localScale().x, 2.0f);
    p->RotateBeat();
    engine.Step(0.125);
    const float ratio = 1.0f - 0.25f;  // decays by the fraction dt x DecaySpeed
    EXPECT_FLOAT_EQ(p->BeatEffectRatio, ratio);
    // The ratio of 0.75 gives (0.375 + 1) x 2 = 2.75. The spin checked next is 4 x 0.75 x 0.125 =
    // 0.375 degrees.
    EXPECT_FLOAT_EQ(tr.localScale().x, (ratio * 0.5f + 1.0f) * 2.0f);
    EXPECT_NEAR(tr.localEulerAngles().z, 4.0f * ratio * 0.125f, 1e-4f);
}

TEST_F(MotionTest, LogoBallDriftsOnTwoNoiseTracks) {
    tr.SetLocalPosition({1, 2, 3});
    auto* b = go->AddComponent<LogoBall>();
    RunFor(0.5);
    const float x = Time() * b->speed + b->offset * platform::Mathf::PI;
    const float p = platform::Mathf::PerlinNoise(x, b->offset);
    const float q = platform::Mathf::PerlinNoise(x, b->offset * 10.0f);
    EXPECT_EQ(b->originalPosition, Vector3(1, 2, 3));
    // The tracks cross over: q, the second noise value, moves x, and p moves y. For noise between
    // 0 and 1 the shift runs from -15.6 to -9.4, so the ball drifts well to the negative side of
    // its original position.
    EXPECT_FLOAT_EQ(tr.localPosition().x, 1 + (q - 2.5f) * 6.25f);
    EXPECT_FLOAT_EQ(tr.localPosition().y, 2 + (p - 2.5f) * 6.25f);
    EXPECT_FLOAT_EQ(tr.localPosition().z, 3);
}

TEST_F(MotionTest, MoverLoopWithNoNegativesStaysOnOneSide) {
    tr.SetLocalPosition({0, 5, 0});
    auto* m = go->AddComponent<MoverLoop>();
    m->noNegatives = true;
    m->speed = 3;
    // Start values outside the reach of the movement, so the first frame replaces both.
    float lowest = 100, highest = -100;
    for (int i = 0; i < 256; ++i) {
        engine.Step(kDt);
        lowest = std::min(lowest, tr.localPosition().y);
        highest = std::max(highest, tr.localPosition().y);
    }
    EXPECT_GE(lowest, 5.0f);
    EXPECT_NEAR(highest, 6.0f, 1e-2f);
    // lowest carries over from the first half, where it stayed at 5 or above, so a value near 4
    // can only come from this half.
    m->noNegatives = false;
    for (int i = 0; i < 256; ++i) {
        engine.Step(kDt);
        lowest = std::min(lowest, tr.localPosition().y);
    }
    EXPECT_NEAR(lowest, 4.0f, 1e-2f);
}

TEST_F(MotionTest, MoverLoopRandomStartWaitsUpToASecond) {
    tr.SetLocalPosition({0, 5, 0});
    auto* m = go->AddComponent<MoverLoop>();
    m->randomEnable = true;
    m->speed = 2;
    engine.Step(kDt);
    // Read after one frame, by which time the wait has been drawn.
    const float wait = m->randomEnableTimeMax;
    EXPECT_GE(wait, 0.0f);
    EXPECT_LE(wait, 1.0f);
    // Ends while the next frame would still fall short of the wait or just reach it, as the object
    // may move from then on.
    while (m->randomEnableTime + kDt < wait) {
        engine.Step(kDt);
        EXPECT_EQ(tr.localPosition().y, 5.0f);
    }
    RunFor(0.1);
    EXPECT_NE(tr.localPosition().y, 5.0f);
}

TEST_F(MotionTest, PulsateWaitsForItsAppearerThenPulsesAroundOne) {
    GameObject::Create("tweener")->AddComponent<Brask::Tweener>();
    go->SetActive(false);
    // The Appearer and its times are in place before activation, because Pulsate reads them then:
    // 0.5 + 0.3 = 0.8 s of delay.
    auto* a = go->AddComponent<Brask::Appearer>();
    a->duration = 0.3f;
    a->appearAfter = 0.5f;
    auto* p = go->AddComponent<Pulsate>();
    p->speed = 10;
    go->SetActive(true);
    EXPECT_EQ(p->appearer.get(), a);
    EXPECT_FLOAT_EQ(p->currentDelay, 0.8f);
    // The pulse has to swing around full size, not around the zero scale that the Appearer sets on
    // enabling.
    EXPECT_EQ(p->originalScale, Vector3::one());
    RunFor(0.75);
    EXPECT_GT(p->currentDelay, 0.0f) << "the scale is the appearer's";
    // Now at 0.85 s, past the 0.8 s delay, so the scale belongs to the pulse.
    RunFor(0.1);
    float lowest = 10, highest = 0;
    // 128 frames are 2 s, or 20 radians at speed 10: more than three full waves, so both extremes
    // are reached.
    for (int i = 0; i < 128; ++i) {
        engine.Step(kDt);
        const float s = tr.localScale().x;
        // The phase follows engine time and not the time since the delay ended.
        EXPECT_FLOAT_EQ(s, 1.0f + 0.1f * std::sin(Time() * 10.0f));
        lowest = std::min(lowest, s);
        highest = std::max(highest, s);
    }
    EXPECT_NEAR(lowest, 0.9f, 2e-3f);
    EXPECT_NEAR(highest, 1.1f, 2e-3f);
}

TEST_F(MotionTest, PulsateWithoutAppearerPulsesAroundItsOwnScaleOneSided) {
    tr.SetLocalScale({2, 3, 4});
    auto* p = go->AddComponent<Pulsate>();
    p->oneSided = true;
    // Weights the pulse for each axis: x takes it once, y stays at 3 and z takes it twice.
    p->ratio = {1, 0, 2};
    p->speed = 5;
    RunFor(1);
    // The absolute value folds the lower half of the wave upwards, so the scale does not drop
    // below its start.
    const float s = 0.1f * std::fabs(std::sin(Time() * 5.0f));
    EXPECT_FLOAT_EQ(tr.localScale().x, 2 + s);
    EXPECT_FLOAT_EQ(tr.localScale().y, 3);
    EXPECT_FLOAT_EQ(tr.localScale().z, 4 + 2 * s);
}

TEST_F(MotionTest, SpriteAnimationTicksFromPictureOneAndWrapsOrStops) {
    std::vector<platform::Ref<platform::Sprite>> pictures;
    for (const char* n : {"a", "b", "c"})
        pictures.emplace_back(platform::Sprite::Create(n, platform::Rect(0, 0, 4, 4)));
    struct Case {
        bool loop;
        std::vector<int> shown;  // picture after each tick
    };
    for (const Case& c : {Case{true, {1, 2, 0, 1}}, Case{false, {1, 2, 2, 2}}}) {
        GameObject* ui = GameObject::Create("anim");
        auto* image = ui->AddComponent<platform::Image>();
        auto* anim = ui->AddComponent<SpriteAnimation>();
        anim->sprites = pictures;
        // Used as seconds per picture, so with steps of 0.0625 s a tick comes on each second step.
        anim->frameRate = 0.125f;
        anim->loop = c.loop;
        std::vector<int> shown;
        for (int i = 0; i < 8; ++i) {
            engine.Step(0.0625);
            // An even i falls halfway between ticks: the picture must still be the last one
            // recorded, or none before the first tick.
            if (i % 2 == 0) {
                EXPECT_EQ(image->sprite(), i == 0 ? nullptr : pictures[shown.back()].get());
                continue;
            }
            // Turns the picture back into its index. A picture that matches none adds nothing, and
            // the list comparison then fails.
            for (int k = 0; k < 3; ++k)
                if (image->sprite() == pictures[k].get()) shown.push_back(k);
        }
        EXPECT_EQ(shown, c.shown) << "loop " << c.loop;
    }
}

TEST_F(MotionTest, ShineRunsItsPassesAfterWaits) {
    struct Case {
        float speed;
        bool loop;
        int repeats;
        int passes;  // begun within 4 s; a pass is a wait of 0.25 s and 0.5 s of shine
    };
    // Speed 0 begins no pass, and neither do zero repeats without loop. Looping ignores the repeat
    // count, and its shines start at 0.25, 1.0, 1.75, 2.5 and 3.25 s, which makes five.
    const Case cases[] = {{0, false, 3, 0}, {2, false, 3, 3}, {2, false, 0, 0}, {2, true, 0, 5}};
    for (const Case& c : cases) {
        GameObject* o = GameObject::Create("shine");
        // Inactive until the fields are set, since the passes are started on activation.
        o->SetActive(false);
        auto* s = o->AddComponent<Shine>();
        s->shineSpeed = c.speed;
        s->loop = c.loop;
        s->shineRepeats = c.repeats;
        s->shineWaitTime = 0.25f;
        o->SetActive(true);
        int passes = 0;
        float last = 0.0f;
        double lastChange = -1;
        const double t0 = engine.time().time;
        for (int i = 0; i < 256; ++i) {
            engine.Step(kDt);
            const float v = s->shinePositon;
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 1.0f) << "a pass ends below 1";
            // A drop in the value marks a new pass. The first pass has nothing to drop from, so
            // its first rise above 0 is counted instead.
            if (v < last || (v > 0 && last == 0 && passes == 0)) ++passes;
            if (v != last) lastChange = engine.time().time - t0;
            last = v;
        }
        EXPECT_EQ(passes, c.passes) << c.speed << " " << c.loop << " " << c.repeats;
        if (!c.loop && c.passes == 3) {
            // Each pass: a wait of 0.25 s, then 0.5 s.
            EXPECT_NEAR(lastChange, 3 * 0.75, 2 * kDt);
        }
        platform::DestroyImmediate(o);
    }
    EXPECT_FLOAT_EQ(Shine::ShineCurve(0.5f), 0.5f);
    // This is the smootherstep curve, t^3 x (6t^2 - 15t + 10): for 0.25 it is 0.015625 x 6.625 =
    // 0.103515625.
    EXPECT_FLOAT_EQ(Shine::ShineCurve(0.25f), 0.103515625f);
}

TEST_F(MotionTest, ShineStopAndRestart) {
    auto* s = go->AddComponent<Shine>();
    s->shineSpeed = 1;
    s->loop = true;
    s->shineWaitTime = 0.25f;
    RunFor(0.5);
    EXPECT_TRUE(s->shineRoutine);
    s->StopShine();
    EXPECT_FALSE(s->shineRoutine);
    const float held = s->shinePositon;
    RunFor(0.5);
    EXPECT_EQ(s->shinePositon, held);
    s->StartShine(0.25f);
    // The start delay and the first wait together take 0.5 s, so at 0.45 s the restart has not
    // touched the value that StopShine left.
    RunFor(0.25 + 0.2);
    EXPECT_EQ(s->shinePositon, held) << "still in the start delay and the first wait";
}

TEST_F(MotionTest, AnimIdleFlipsEveryTwoSecondsUntilCancelled) {
    go->SetActive(false);
    auto* idle = go->AddComponent<AnimIdle>();
    // Disabled before activation, so that Action(true) is what sets it going.
    idle->SetEnabled(false);
    go->SetActive(true);
    engine.Step(kDt);
    EXPECT_EQ(tr.localPosition(), Vector3::zero()) << "idle until pressed";

    idle->Action(true);
    EXPECT_TRUE(idle->enabled());
    EXPECT_EQ(idle->posTarget, Vector3(0, -0.4f, 0));
    EXPECT_EQ(idle->rotTarget, -5);
    engine.Step(0.25);
    // A quarter of the way down; turning at -5 degrees per second.
    EXPECT_FLOAT_EQ(tr.localPosition().y, -0.1f);
    // Euler angles may read back as 358.75 instead of -1.25; DeltaAngle folds the full turn away.
    EXPECT_NEAR(platform::Mathf::DeltaAngle(0, tr.localEulerAngles().y), -1.25f, 1e-4f);

    struct Flip {
        double at;
        float y;
        int rot;
    };
    // Flip times count from the call to Action, which was one 0.25 s step ago.
    const double t0 = engine.time().time - 0.25;
    for (const Flip& f : {Flip{2, 0.4f, 5}, Flip{4, -0.4f, -5}, Flip{6, 0.4f, 5}}) {
        // Stops one frame before the flip, so the checks on either side of the next step fix it to
        // a single frame.
        engine.Advance(f.at - (engine.time().time - t0) - kDt, kDt);
        EXPECT_NE(idle->rotTarget, f.rot) << "not before " << f.at;
        engine.Step(kDt);
        EXPECT_EQ(idle->posTarget, Vector3(0, f.y, 0)) << f.at;
        EXPECT_EQ(idle->rotTarget, f.rot);
    }

    idle->Action(false);
    EXPECT_FALSE(idle->enabled());
    const Vector3 where = tr.localPosition();
    const Vector3 target = idle->posTarget;
    // Five seconds would hold at least two flips, so a repeat left running would change the
    // target.
    RunFor(5);
    EXPECT_EQ(tr.localPosition(), where) << "stops where it is";
    EXPECT_EQ(idle->posTarget, target) << "no further flip";
}

TEST_F(MotionTest, TextureScrollers) {
    auto* renderer = go->AddComponent<platform::MeshRenderer>();
    platform::Material* shared = platform::Material::Create("belt");
    // A start offset other than zero shows that scrolling adds to it: after 1 s, 0.1 + 0.5 = 0.6
    // and 0.2 - 1 = -0.8.
    shared->SetMainTextureOffset({0.1f, 0.2f});
    renderer->SetSharedMaterial(shared);
    auto* uv = go->AddComponent<UVscroll>();
    auto* tex = go->AddComponent<AnimatedTexture>();
    tex->SpeedX = 0.5f;
    tex->SpeedY = -1.0f;
    RunFor(1);
    EXPECT_EQ(uv->rend.get(), renderer);
    ASSERT_TRUE(tex->mat);
    EXPECT_NEAR(tex->mat->GetTextureOffset("_MainTex").x, 0.6f, 1e-5f);
    EXPECT_NEAR(tex->mat->GetTextureOffset("_MainTex").y, -0.8f, 1e-5f);
    EXPECT_EQ(shared->mainTextureOffset(), platform::Vector2(0.1f, 0.2f)) << "own instance only";

    GameObject* ui = GameObject::Create("raw");
    auto* raw = ui->AddComponent<platform::RawImage>();
    // A size other than 1 x 1 shows that scrolling moves the rectangle and keeps its width and
    // height.
    raw->SetUvRect({0, 0, 2, 3});
    auto* loop = ui->AddComponent<LoopingTextureController>();
    loop->_img = raw;
    loop->_x = 0.25f;
    loop->_y = 1;
    // Two seconds give 2 x 0.25 = 0.5 and 2 x 1 = 2; the offset is not wrapped at 1.
    RunFor(2);
    EXPECT_NEAR(raw->uvRect().x, 0.5f, 1e-5f);
    EXPECT_NEAR(raw->uvRect().y, 2.0f, 1e-5f);
    EXPECT_EQ(raw->uvRect().width, 2.0f);
    EXPECT_EQ(raw->uvRect().height, 3.0f);
}

TEST_F(MotionTest, AnimEventPlaysItsParticles) {
    auto* fx = go->AddComponent<platform::ParticleSystem>();
    // Automatic play is off and the system stopped, so isPlaying can turn true only through
    // PlayFx.
    fx->playOnAwake = false;
    fx->Stop();
    auto* hook = go->AddComponent<AnimEvent>();
    hook->PlayFx();
    EXPECT_FALSE(fx->isPlaying()) << "no system set";
    hook->fx = fx;
    hook->PlayFx();
    EXPECT_TRUE(fx->isPlaying());
}
