/*
 * Drives tweens through a stepped engine and checks the values they write, the moment they write
 * them and the order of their callbacks. A test creates tweens on the fixture's transform or on
 * fresh objects, advances the clock with RunTo or engine.Step, then reads the transform back.
 * Callbacks made by Note append to the shared log, so one vector comparison checks both order and
 * count. Nothing moves between steps, except where a call such as Complete, Restart or Kill acts
 * on a tween directly. Many callbacks capture locals by reference, so a tween has to end or be
 * stopped before those locals go out of scope.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

using namespace platform;
using tweentest::kFrame;

namespace {

class TweenTest : public tweentest::TweenFixture {};

}  // namespace

TEST_F(TweenTest, MovesReachTheirTargetsExactly) {
    struct Case {
        const char* name;
        std::function<Tween()> make;
        std::function<Vector3()> read;
        Vector3 expected;
    };
    // The cases form a chain: each one starts where the one before left the transform. Move ends
    // at (4.1, -5, 6), so MoveY to 9.3 must give (4.1, 9.3, 6), and LocalMoveX then expects that
    // same y and z. Reordering or removing a case changes the expected values of those after it.
    tf.SetLocalPosition({1, 2, 3});
    tf.SetLocalScale({1, 1, 1});
    Case cases[] = {
        {"Move",
         [&] {
             return tweens::Move(tf, {4.1f, -5, 6}, 0.5f);
         },
         [&] { return tf.position(); },
         {4.1f, -5, 6}},
        {"MoveY keeps x and z",
         [&] { return tweens::MoveY(tf, 9.3f, 0.5f); },
         [&] { return tf.position(); },
         {4.1f, 9.3f, 6}},
        {"LocalMoveX",
         [&] { return tweens::LocalMoveX(tf, -1.7f, 0.5f); },
         [&] { return tf.localPosition(); },
         {-1.7f, 9.3f, 6}},
        {"LocalMoveZ",
         [&] { return tweens::LocalMoveZ(tf, 0.3f, 0.5f); },
         [&] { return tf.localPosition(); },
         {-1.7f, 9.3f, 0.3f}},
        {"Scale uniform",
         [&] { return tweens::Scale(tf, 1.2f, 0.5f); },
         [&] { return tf.localScale(); },
         {1.2f, 1.2f, 1.2f}},
        {"ScaleX",
         [&] { return tweens::ScaleX(tf, 3.3f, 0.5f); },
         [&] { return tf.localScale(); },
         {3.3f, 1.2f, 1.2f}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool done = false;
        // OutBack passes the target and comes back, so a last step that merely evaluated the curve
        // could miss by a rounding error. The exact comparisons below hold only if arrival writes
        // the target itself.
        c.make().SetEase(Ease::OutBack).OnComplete([&] { done = true; });
        // The extra half frame absorbs rounding in the summed frame times, so the arriving frame
        // is included without running a whole frame more.
        RunTo(now() + 0.5 + kFrame / 2);
        ASSERT_TRUE(done);
        const Vector3 v = c.read();
        EXPECT_EQ(v.x, c.expected.x);
        EXPECT_EQ(v.y, c.expected.y);
        EXPECT_EQ(v.z, c.expected.z);
    }
}

TEST_F(TweenTest, OutBackOvershootsMidwayAndEndsOnTarget) {
    // With the usual overshoot constant 1.70158 the curve is 1 + 2.70158u³ + 1.70158u², where u =
    // t - 1. At t = 0.75 that gives about 1.064, so x is near 10.64. The peak is about 1.1 at t =
    // 0.58, so x reaches nearly 11. The limits 10.5 and 10.9 sit just below these values.
    tweens::LocalMoveX(tf, 10, 1).SetEase(Ease::OutBack);
    float peak = 0;
    while (now() < 1.2) {
        engine.Step();
        peak = std::max(peak, tf.localPosition().x);
        // Half a frame either way picks out the step nearest 0.75, since the clock need not land
        // on it exactly.
        if (std::abs(now() - 0.75) < kFrame / 2) {
            EXPECT_GT(tf.localPosition().x, 10.5f);
        }
    }
    EXPECT_GT(peak, 10.9f);
    EXPECT_EQ(tf.localPosition().x, 10.0f);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
    bool started = false;
    tweens::LocalMoveX(tf, 10, 1).SetDelay(1).SetEase(Ease::Linear).OnStart([&] {
        started = true;
    });
    RunTo(0.5);
    EXPECT_EQ(tf.localPosition().x, 0.0f);  // waiting: nothing written
    // Moving the object during the delay tells the two possible start values apart. Read at the
    // end of the delay, the tween runs from 5 to 10 and is at 7.5 halfway. Read at creation, it
    // would run from 0 to 10 and be at 5.
    tf.SetLocalPosition({5, 0, 0});
    // Stops one and a half frames before the delay ends, so rounding can't let the start slip into
    // this run.
    RunTo(1.0 - 1.5 * kFrame);
    EXPECT_FALSE(started);
    RunTo(1.5);
    EXPECT_TRUE(started);
    // The tween covers 5 units in one second, so 5 * kFrame allows one frame of travel.
    EXPECT_NEAR(tf.localPosition().x, 7.5f, 5 * kFrame + 1e-4);
    RunTo(2.1);
    EXPECT_EQ(tf.localPosition().x, 10.0f);
}

TEST_F(TweenTest, ZeroDurationTweensApplyFirstInCreationOrder) {
    // The pattern of a toast: snap to 0, snap to the spawn height, then slide.
    tf.SetLocalPosition({0, 40, 0});
    struct Host : Behaviour {
        std::function<void()> once;
        void Update() override {
            // The exchange empties the member before the call, so later updates find nothing to
            // run. The function being called lives in a temporary until the call returns.
            if (once) std::exchange(once, nullptr)();
        }
    };
    auto* host = go->AddComponent<Host>();
    // Creating the tweens inside Update, not in the test body, puts their creation and their start
    // in the same frame.
    host->once = [&] {
        tweens::LocalMoveY(tf, 0, 0).OnComplete(Note("zero 1"));
        tweens::LocalMoveY(tf, -300, 0).OnComplete(Note("zero 2"));
        tweens::LocalMoveY(tf, 150, 0.5f)
            .SetEase(Ease::Linear)
            .OnStart([&] {
                // The cast to int keeps decimals out of the logged text, so it can be compared as
                // "-300".
                log.push_back("move starts at " + std::to_string(int(tf.localPosition().y)));
            })
            .OnComplete(Note("move"));
    };
    engine.Step();  // created in this frame's update: they start in its tween phase
    const double created = now();
    EXPECT_EQ(tf.localPosition().y, -300.0f);
    // The third tween must read its start value after both zero-length tweens have written.
    // Started any earlier, it would log 40 or 0 and slide from the wrong height.
    EXPECT_EQ(log, (std::vector<std::string>{"zero 1", "zero 2", "move starts at -300"}));
    RunTo(created + 0.25);
    // The slide covers 450 units in half a second, so halfway it is at -300 + 225 = -75. The
    // tolerance 450 * kFrame * 2 is one frame of travel at 900 units per second.
    EXPECT_NEAR(tf.localPosition().y, -75.0f, 450 * kFrame * 2 + 1e-3);
    RunTo(created + 0.5 + 1e-6);
    EXPECT_EQ(tf.localPosition().y, 150.0f);
    EXPECT_EQ(log.back(), "move");
}

TEST_F(TweenTest, CallbacksRunInOrder) {
    tweens::LocalMoveX(tf, 1, 0.2f)
        .SetLoops(2)
        .OnStart(Note("start"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    int updates = 0;
    tweens::LocalMoveY(tf, 1, 0.1f).OnUpdate([&] { ++updates; });
    RunTo(1);
    // Two loops give two steps but a single start and completion. The last step comes before the
    // completion, and the kill follows because a finished tween is removed by default.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "step", "complete", "kill"}));
    EXPECT_EQ(updates, 6);  // one per frame update, the frame of arrival included
    EXPECT_EQ(tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, UnloopedStepCallbackRunsOnceBeforeCompletion) {
    tweens::LocalMoveY(tf, 2, 0.3f).OnStepComplete(Note("step")).OnComplete(Note("done"));
    RunTo(1);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "done"}));
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        float midSecondCycle;  // at 1.5 cycles
        float end;
    };
    // A cycle lasts 0.5 s, so 1.5 cycles is 0.75 s. Restart is halfway up again at 5, while Yoyo
    // is halfway back, also at 5. Yoyo ends at 0 after an even number of cycles and at 10 after an
    // odd one. Incremental moves its range up by 10 each cycle, giving 10 + 5 = 15 midway and 30
    // at the end.
    Case cases[] = {
        {LoopType::Restart, 2, 5, 10},
        {LoopType::Yoyo, 2, 5, 0},
        {LoopType::Yoyo, 3, 5, 10},
        {LoopType::Incremental, 3, 15, 30},
    };
    for (auto& c : cases) {
        // Adding the loop count keeps the two Yoyo cases apart in a failure message, as the type
        // alone would be the same for both.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        // A fresh object starts at 0, which the expected values rely on. The clock isn't reset
        // between cases, so times are measured from t0.
        GameObject* obj = GameObject::Create("looped");
        int steps = 0;
        const double t0 = now();
        tweens::LocalMoveX(obj->transform(), 10, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; });
        RunTo(t0 + 0.75);
        EXPECT_NEAR(obj->transform().localPosition().x, c.midSecondCycle, 10 * 2 * kFrame + 1e-3);
        RunTo(t0 + 0.5 * c.loops + kFrame);
        EXPECT_EQ(obj->transform().localPosition().x, c.end);
        EXPECT_EQ(steps, c.loops);
    }
}

TEST_F(TweenTest, InfiniteRestartLoopRunsUntilKilled) {
    int steps = 0;
    bool completed = false;
    Tween t = tweens::LocalMoveX(tf, 1, 0.25f)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Restart)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { completed = true; });
    // Forty cycles of 0.25 s take 10 s. The extra 0.01 s makes sure the fortieth has ended while
    // the forty-first is far from done.
    RunTo(10.01);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(steps, 40);
    EXPECT_EQ(t.CompletedLoops(), 40);
    EXPECT_FALSE(completed);
    const float x = tf.localPosition().x;
    EXPECT_GE(x, 0.0f);
    EXPECT_LE(x, 1.0f);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    RunTo(11);
    EXPECT_EQ(steps, 40);
    // Kill leaves the object where it was, neither finishing the cycle nor going back to the
    // start.
    EXPECT_EQ(tf.localPosition().x, x);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillByTarget) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        tf.SetLocalPosition({0, 0, 0});
        bool done = false;
        // Two tweens share tf as their target, hence the count of 2 below. The one on the other
        // object must survive and reach 10.
        tweens::LocalMoveX(tf, 10, 1).OnComplete([&] { done = true; });
        tweens::Scale(tf, 2, 1);
        GameObject* other = GameObject::Create("other");
        tweens::LocalMoveX(other->transform(), 10, 1);
        engine.Step();
        engine.Step();
        const float x = tf.localPosition().x;
        EXPECT_EQ(tweens::Kill(&tf, complete), 2);
        EXPECT_EQ(done, complete);
        // Completing on kill jumps to the end value and fires OnComplete before Kill returns. A
        // plain kill keeps the position reached so far and stays silent.
        EXPECT_EQ(tf.localPosition().x, complete ? 10.0f : x);
        // Two seconds outlast the one-second tweens, so one that had survived the kill would show
        // up as a changed position or a late completion.
        RunTo(now() + 2);
        EXPECT_EQ(done, complete);
        EXPECT_EQ(tf.localPosition().x, complete ? 10.0f : x);
        EXPECT_EQ(other->transform().localPosition().x, 10.0f);
        EXPECT_FALSE(tweens::IsTweening(&tf, true));
    }
}

TEST_F(TweenTest, KillByIdAndByObjectId) {
    struct Card : Behaviour {};
    auto* card = go->AddComponent<Card>();
    bool a = false, b = false, c = false;
    tweens::LocalMoveX(tf, 1, 1).SetId("slide").OnComplete([&] { a = true; });
    tweens::LocalMoveY(tf, 1, 1).SetId(TweenId::Of(*card)).OnComplete([&] { b = true; });
    tweens::LocalMoveZ(tf, 1, 1).SetId(7).OnComplete([&] { c = true; });
    engine.Step();
    // Three tweens on one transform carry different ids: a string, an object and a number. Each
    // call must pick out its own tween even though the target is shared.
    EXPECT_EQ(tweens::Kill(TweenId("slide")), 1);
    EXPECT_EQ(tweens::Kill(card), 1);  // the component is the tween's id, not its target
    EXPECT_EQ(tweens::Kill(TweenId(8)), 0);
    // Complete by id runs the callback during the call, so c is checked before the engine steps
    // again.
    EXPECT_EQ(tweens::Complete(TweenId(7)), 1);
    EXPECT_TRUE(c);
    RunTo(2);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
    GameObject* doomed = GameObject::Create("doomed");
    Transform& t = doomed->transform();
    int updates = 0;
    bool anyEnd = false;
    Tween running = tweens::LocalMoveX(t, 10, 1).OnUpdate([&] { ++updates; });
    running.OnComplete([&] { anyEnd = true; }).OnKill([&] { anyEnd = true; });
    // At 0.2 s this tween is still in its delay, so the test covers both a running tween and one
    // that hasn't started. OnStart sets the flag too, so a start after the destruction would be
    // caught.
    Tween waiting = tweens::Scale(t, 3, 1).SetDelay(0.5f).OnStart([&] { anyEnd = true; });
    waiting.OnComplete([&] { anyEnd = true; }).OnKill([&] { anyEnd = true; });
    bool survivor = false;
    tweens::LocalMoveX(tf, 1, 1).OnComplete([&] { survivor = true; });
    RunTo(0.2);
    Destroy(doomed);
    engine.Step();  // gone at the end of this frame
    // The count is taken after the frame in which the object goes, because the tween may still
    // update during that frame. From here on it must not change.
    const int before = updates;
    engine.Step();
    EXPECT_FALSE(running.IsActive());
    EXPECT_FALSE(waiting.IsActive());
    RunTo(2);
    EXPECT_EQ(updates, before);
    // Losing the target raises neither OnComplete nor OnKill. Code that has to react to the end of
    // a tween can't rely on them when its object is destroyed.
    EXPECT_FALSE(anyEnd);
    EXPECT_TRUE(survivor);
    EXPECT_EQ(tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CompletePauseRestart) {
    Tween t = tweens::LocalMoveX(tf, 10, 1).SetEase(Ease::Linear).SetAutoKill(false);
    t.OnComplete(Note("complete"));
    RunTo(0.25);
    t.Pause();
    const float x = tf.localPosition().x;
    RunTo(1);
    EXPECT_EQ(tf.localPosition().x, x);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    // The tween ran for 0.25 s, stood still until 1 s, and now runs another 0.5 s. That is 0.75 s
    // of play, so x is 7.5 however long the pause was.
    RunTo(1.5);
    EXPECT_NEAR(tf.localPosition().x, 7.5f, 10 * 2 * kFrame);
    t.Complete();
    EXPECT_EQ(tf.localPosition().x, 10.0f);
    EXPECT_TRUE(t.IsActive());  // kept: auto-kill is off
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
    // Restart rewinds to the recorded start value at once, without waiting for a step, and the
    // callbacks stay attached, so "complete" is logged a second time.
    t.Restart();
    EXPECT_EQ(tf.localPosition().x, 0.0f);
    RunTo(now() + 1 + kFrame);
    EXPECT_EQ(tf.localPosition().x, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "complete"}));
    t.Kill();
    t.Restart();  // a dead handle does nothing
    EXPECT_FALSE(t.IsActive());
    // A default-constructed handle refers to no tween, and calls on it do nothing, as with a dead
    // one.
    Tween empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, RelativeSpeedBasedAndUnscaled) {
    tf.SetLocalPosition({2, 0, 0});
    double relativeDone = -1, speedDone = -1, unscaledDone = -1;
    // Relative makes 3 an offset from the start value: 2 + 3 = 5.
    tweens::LocalMoveX(tf, 3, 0.5f).SetRelative().OnComplete([&] { relativeDone = now(); });
    GameObject* fast = GameObject::Create("fast");
    tweens::LocalMove(fast->transform(), {6, 8, 0}, 5).SetSpeedBased().OnComplete([&] {
        speedDone = now();
    });
    GameObject* real = GameObject::Create("real");
    tweens::LocalMoveX(real->transform(), 1, 1).SetIgnoreTimeScale().OnComplete([&] {
        unscaledDone = now();
    });
    GameObject* scaled = GameObject::Create("scaled");
    tweens::LocalMoveX(scaled->transform(), 1, 1);
    // Set before the first step, so the scaled tweens make no progress until the scale returns to
    // 1 at 3 s. The clock read by now() keeps running, which is why relativeDone is expected at 3
    // + 0.5 = 3.5.
    Time::SetTimeScale(0);
    RunTo(3);
    EXPECT_EQ(tf.localPosition().x, 2.0f);  // scaled time stood still
    EXPECT_EQ(scaled->transform().localPosition().x, 0.0f);
    EXPECT_NEAR(unscaledDone, 1.0, kFrame + 1e-6);
    Time::SetTimeScale(1);
    RunTo(6);
    EXPECT_EQ(tf.localPosition().x, 5.0f);
    EXPECT_NEAR(relativeDone, 3.5, kFrame + 1e-6);
    EXPECT_NEAR(speedDone, 3 + 2.0, kFrame + 1e-6);  // 10 units at 5 per second
    EXPECT_EQ(fast->transform().localPosition(), (Vector3{6, 8, 0}));
}

TEST_F(TweenTest, DelayedCallRunsOnRealTimeByDefault) {
    double realCall = -1, scaledCall = -1;
    tweens::DelayedCall(0.5f, [&] { realCall = now(); });
    // Passing false ties the call to scaled time. At half speed, 0.5 s of scaled time takes 1 s on
    // the clock.
    tweens::DelayedCall(
        0.5f, [&] { scaledCall = now(); }, false);
    Time::SetTimeScale(0.5f);
    RunTo(1.5);
    EXPECT_NEAR(realCall, 0.5, kFrame + 1e-6);
    EXPECT_NEAR(scaledCall, 1.0, kFrame + 1e-6);
}

TEST_F(TweenTest, DefaultEaseComesFromTheSettings) {
    GameObject* a = GameObject::Create("a");
    tweens::LocalMoveX(a->transform(), 1, 1);  // library default: OutQuad
    // The first tween hasn't been stepped yet but still keeps OutQuad, so the default is fixed at
    // creation, not at the start. Halfway, OutQuad gives 1 - 0.5² = 0.75 and Linear gives 0.5.
    tweens::Settings().defaultEase = Ease::Linear;
    GameObject* b = GameObject::Create("b");
    tweens::LocalMoveX(b->transform(), 1, 1);
    RunTo(0.5);
    EXPECT_NEAR(a->transform().localPosition().x, 0.75f, 0.02f);
    EXPECT_NEAR(b->transform().localPosition().x, 0.5f, 0.02f);
}

TEST_F(TweenTest, ValueTweensWriteEveryStep) {
    std::vector<int> ints;
    tweens::Value<int>(3, 0, 0.5f, [&](int v) { ints.push_back(v); }).SetEase(Ease::Linear);
    float f = 0;
    Tween ft = tweens::To<float>([&] { return f; }, [&](float v) { f = v; }, 2.5f, 0.5f);
    Color c = Color::white();
    tweens::To<Color>([&] { return c; }, [&](Color v) { c = v; }, Color::clear(), 0.5f);
    Vector2 v2{1, 1};
    tweens::To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{3, -1}, 0.5f)
        .SetEase(Ease::Linear);
    RunTo(0.25);
    EXPECT_NEAR(v2.x, 2.0f, 0.1f);
    RunTo(0.6);
    EXPECT_EQ(ints.front(), 3);
    EXPECT_EQ(ints.back(), 0);
    // Sorted when read backwards means the values never rise on the way from 3 to 0.
    EXPECT_TRUE(std::is_sorted(ints.rbegin(), ints.rend()));
    // Neighbouring frames often round to the same integer. With the repeats removed, the list
    // shows that no value was skipped.
    ints.erase(std::unique(ints.begin(), ints.end()), ints.end());
    EXPECT_EQ(ints, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(f, 2.5f);
    EXPECT_EQ(c, Color::clear());
    EXPECT_EQ(v2, (Vector2{3, -1}));
    EXPECT_FALSE(ft.IsActive());
}

TEST_F(TweenTest, TweensMadeInCallbacksStartNextFrameFromTheEndValue) {
    // A flip's lift and drop: the drop is made when the lift ends.
    tf.SetLocalPosition({0, 0, 0});
    double dropDone = -1;
    tweens::LocalMove(tf, {0, 2, 3}, 0.15f).SetEase(Ease::OutExpo).OnComplete([&] {
        tweens::LocalMove(tf, {0, 0, 0}, 0.25f).SetEase(Ease::InExpo).OnComplete([&] {
            dropDone = now();
        });
    });
    RunTo(0.15);
    EXPECT_EQ(tf.localPosition(), (Vector3{0, 2, 3}));
    engine.Step();
    // The drop starts from the height where the lift ended. Had it taken another start value, y
    // would not still be near 2 after its first step.
    EXPECT_GT(tf.localPosition().y, 1.9f);  // InExpo barely moves at first
    RunTo(0.5);
    // The two durations add up to 0.4 s. The second tween starts a frame after the first ends, so
    // two frames of slack are allowed.
    EXPECT_NEAR(dropDone, 0.4, 2 * kFrame);
    EXPECT_EQ(tf.localPosition(), Vector3::zero());
}

TEST_F(TweenTest, CustomTargetKindThroughGetterAndSetter) {
    struct Gauge : Behaviour {
        float level = 0;
    };
    auto* gauge = GameObject::Create("gauge")->AddComponent<Gauge>();
    int writes = 0;
    // The getter and setter receive the target as an argument and don't capture it. The tween
    // knows which object it belongs to and can stop calling them once that object is gone.
    Tween t = tweens::ToTarget<float>(
        *gauge, [](Gauge& g) { return g.level; },
        [&](Gauge& g, float v) {
            g.level = v;
            ++writes;
        },
        1.0f, 1.0f);
    RunTo(0.5);
    EXPECT_GT(gauge->level, 0.0f);
    EXPECT_TRUE(tweens::IsTweening(gauge));
    const int before = writes;
    DestroyImmediate(&gauge->gameObject());
    RunTo(1.5);
    EXPECT_EQ(writes, before);  // never written once the gauge is gone
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CallbacksMayRestartOrKillTheirOwnTween) {
    int rounds = 0;
    Tween looped = tweens::LocalMoveX(tf, 1, 0.25f);
    looped.OnComplete([&] {
        // Restarting from inside OnComplete has to keep the tween alive, although it would
        // otherwise be removed on completion. Rounds one and two restart it and the third lets it
        // end, after 3 * 0.25 = 0.75 s.
        if (++rounds < 3) looped.Restart();
    });
    int steps = 0;
    Tween stopper = tweens::LocalMoveY(tf, 1, 0.1f).SetLoops(-1);
    stopper.OnStepComplete([&] {
        // The loop has no end of its own, so this kill from inside its callback is the only thing
        // that stops it. A third step would mean the tween had carried on after its own kill.
        if (++steps == 2) stopper.Kill();
    });
    RunTo(2);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(looped.IsActive());
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(stopper.IsActive());
    EXPECT_EQ(tweens::ActiveCount(), 0);
}
