/*
 * Checks how a sequence places tweens, intervals and callbacks on one timeline, and what becomes
 * of them under loops, kills, destroyed targets and nesting. A test adds its items before stepping
 * the engine, because a started sequence takes no more, then runs the clock and compares
 * positions, counters or the times that Stamp callbacks wrote into a map. Events are noticed on
 * frame boundaries, so the timing checks allow an error of one frame.
 */
#include <gtest/gtest.h>

#include <map>

#include "TweenFixture.h"
#include "platform/core/Log.h"

using namespace platform;
using tweentest::kFrame;

namespace {

class SequenceTest : public tweentest::TweenFixture {
protected:
    std::map<std::string, double> at;
    // Copies the name into the callback, which outlives the argument. A repeated event overwrites
    // its earlier time.
    std::function<void()> Stamp(std::string what) {
        return [this, what] { at[what] = now(); };
    }
    Transform& Make(const char* name) { return GameObject::Create(name)->transform(); }
};

}  // namespace

TEST_F(SequenceTest, AppendJoinAndIntervalPlaceItemsInTime) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    Transform& c = Make("c");
    Sequence s = tweens::NewSequence();
    s.Append(tweens::LocalMoveX(a, 1, 0.5f).OnStart(Stamp("a start")).OnComplete(Stamp("a end")))
        .Join(tweens::LocalMoveX(b, 1, 0.25f).OnComplete(Stamp("b end")))
        .AppendInterval(0.5f)
        .Append(tweens::LocalMoveX(c, 1, 0.5f).OnStart(Stamp("c start")).OnComplete(Stamp("c end")))
        .AppendCallback(Stamp("callback"))
        .OnComplete(Stamp("sequence end"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    RunTo(0.9);
    c.SetLocalPosition({-4, 0, 0});  // c takes its start value when the playhead reaches it
    RunTo(1.25);
    // Three quarters of the 5 units are covered at half time: -4 + 3.75 = -0.25. One frame moves
    // about 0.17 here, which the tolerance has to cover.
    EXPECT_NEAR(c.localPosition().x, -0.25f, 0.2f);  // OutQuad halfway from -4 to 1
    RunTo(2);
    const std::map<std::string, double> expected = {
        {"a start", 0}, {"a end", 0.5},    {"b end", 0.25},       {"c start", 1.0},
        {"c end", 1.5}, {"callback", 1.5}, {"sequence end", 1.5},
    };
    // Checked before the loop because at[what] would add a missing name with time 0.
    ASSERT_EQ(at.size(), expected.size());
    for (auto& [what, time] : expected) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(at[what], time, kFrame + 1e-6);
    }
    EXPECT_EQ(a.localPosition().x, 1.0f);
    EXPECT_EQ(b.localPosition().x, 1.0f);
    EXPECT_EQ(c.localPosition().x, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, InsertPrependAndItemDelays) {
    Sequence s = tweens::NewSequence();
    s.Append(tweens::LocalMoveX(Make("x"), 1, 0.5f).OnStart(Stamp("x")))
        .Prepend(tweens::LocalMoveX(Make("y"), 1, 0.25f).OnStart(Stamp("y")))
        .PrependInterval(0.25f)
        .Insert(0.1f, tweens::LocalMoveX(Make("z"), 1, 0.2f).OnStart(Stamp("z")))
        .InsertCallback(0.9f, Stamp("callback"))
        .PrependCallback(Stamp("first"))
        .Append(tweens::LocalMoveX(Make("w"), 1, 0.2f).SetDelay(0.3f).OnStart(Stamp("w")))
        .Join(tweens::LocalMoveX(Make("v"), 1, 0.2f).OnStart(Stamp("v")));
    // Prepending shifts what is already there: y and the interval push x to 0.5 and its end to 1.
    // z and the callback are inserted afterwards, so their times stay as given. w adds 0.3 s of
    // delay and 0.2 s of motion, 1.5 in all, and v joins at 1.3, where w starts moving, not at 1.
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    RunTo(2);
    const std::map<std::string, double> expected = {
        {"first", 0},      {"y", 0.25}, {"x", 0.5}, {"z", 0.1},
        {"callback", 0.9}, {"w", 1.3},  {"v", 1.3},
    };
    for (auto& [what, time] : expected) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(at[what], time, kFrame + 1e-6);
    }
}

TEST_F(SequenceTest, ItemsOnOneValueHandOver) {
    Sequence s = tweens::NewSequence();
    s.Append(tweens::LocalMoveX(tf, 5, 0.5f).SetEase(Ease::Linear))
        .Append(tweens::LocalMoveX(tf, 0, 0.5f).SetEase(Ease::Linear))
        .SetDelay(0.5f);
    // The delay holds the whole sequence back: x rises from 0.5 to 1 s and falls from 1 to 1.5 s.
    // It moves 10 units per second, so 10 * kFrame is one frame of travel.
    RunTo(0.5);
    EXPECT_NEAR(tf.localPosition().x, 0.0f, 1e-4);
    RunTo(0.75);
    EXPECT_NEAR(tf.localPosition().x, 2.5f, 10 * kFrame + 1e-4);
    RunTo(1.25);
    EXPECT_NEAR(tf.localPosition().x, 2.5f, 10 * kFrame + 1e-4);
    RunTo(1.6);
    EXPECT_EQ(tf.localPosition().x, 0.0f);
}

TEST_F(SequenceTest, Loops) {
    struct Case {
        LoopType type;
        float atOneAndAQuarter;
        int itemCompletions;
    };
    // At 1.25 s a restarted cycle is 0.25 s in, halfway to 5. A yoyo cycle plays backwards and
    // stands at 0.75 s, halfway between 5 and 10. Items complete on the forward pass alone, hence
    // 2 instead of 4.
    Case cases[] = {{LoopType::Restart, 2.5f, 4}, {LoopType::Yoyo, 7.5f, 2}};
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Transform& t = Make("looped");
        int completions = 0, callbacks = 0, steps = 0;
        const double t0 = now();
        Sequence s = tweens::NewSequence();
        s.Append(tweens::LocalMoveX(t, 5, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
             ++completions;
         }))
            .Append(tweens::LocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
                ++completions;
            }))
            .AppendCallback([&] { ++callbacks; })
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; });
        RunTo(t0 + 1.25);
        EXPECT_NEAR(t.localPosition().x, c.atOneAndAQuarter, 10 * kFrame + 1e-4);
        RunTo(t0 + 2.1);
        EXPECT_EQ(t.localPosition().x, c.type == LoopType::Yoyo ? 0.0f : 10.0f);
        EXPECT_EQ(completions, c.itemCompletions);
        EXPECT_EQ(callbacks, 2 - (c.type == LoopType::Yoyo ? 1 : 0));
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(SequenceTest, InfiniteSequenceReplaysItsCallbacks) {
    int calls = 0;
    Sequence s = tweens::NewSequence();
    s.AppendInterval(0.25f).AppendCallback([&] { ++calls; }).SetLoops(-1);
    RunTo(2.01);
    // Eight cycles of 0.25 s end by 2.01; the ninth would end at 2.25.
    EXPECT_EQ(calls, 8);
    EXPECT_TRUE(s.IsActive());
    s.Kill();
    RunTo(3);
    EXPECT_EQ(calls, 8);
}

TEST_F(SequenceTest, KillByTargetReachesTheSequenceOfAnItem) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    bool done = false;
    Sequence s = tweens::NewSequence();
    s.Append(tweens::LocalMoveX(a, 1, 0.5f)).Append(tweens::LocalMoveX(b, 1, 0.5f));
    s.OnComplete([&] { done = true; });
    RunTo(0.25);
    // b's tween isn't due until 0.5 s but already counts as tweening, and killing it takes the
    // whole sequence along, counted once.
    EXPECT_TRUE(tweens::IsTweening(&b));
    EXPECT_EQ(tweens::Kill(&b), 1);
    const float ax = a.localPosition().x;
    RunTo(2);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(done);
    EXPECT_EQ(a.localPosition().x, ax);
    EXPECT_EQ(b.localPosition().x, 0.0f);
}

TEST_F(SequenceTest, KillWithCompletionRunsWhatIsLeft) {
    Transform& a = Make("a");
    int calls = 0;
    Sequence s = tweens::NewSequence();
    s.Append(tweens::LocalMoveX(a, 1, 0.5f))
        .AppendCallback([&] { ++calls; })
        .Append(tweens::LocalMoveY(a, 2, 0.5f))
        .OnComplete([&] { ++calls; });
    RunTo(0.25);
    // Jumps to the end: the pending callback and OnComplete both run, and the y move that hadn't
    // begun is applied.
    s.Kill(true);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(a.localPosition(), (Vector3{1, 2, 0}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ItemOnADestroyedTargetStopsSilentlyAndTheRestPlays) {
    GameObject* doomed = GameObject::Create("doomed");
    Transform& a = Make("a");
    bool itemDone = false, done = false;
    Sequence s = tweens::NewSequence();
    s.Append(tweens::LocalMoveX(doomed->transform(), 1, 0.5f).OnComplete([&] { itemDone = true; }))
        .Join(tweens::LocalMoveX(a, 1, 1))
        .OnComplete([&] { done = true; });
    RunTo(0.2);
    // The doomed item drops out at 0.2 s without its OnComplete, while a's tween keeps the
    // sequence going until 1 s.
    Destroy(doomed);
    RunTo(1.1);
    EXPECT_FALSE(itemDone);
    EXPECT_TRUE(done);
    EXPECT_EQ(a.localPosition().x, 1.0f);
}

TEST_F(SequenceTest, NestedSequencesAndZeroLength) {
    Transform& a = Make("a");
    Sequence inner = tweens::NewSequence();
    inner.Append(tweens::LocalMoveX(a, 1, 0.25f)).Append(tweens::LocalMoveY(a, 1, 0.25f));
    inner.OnComplete(Stamp("inner"));
    Sequence outer = tweens::NewSequence();
    outer.AppendInterval(0.5f).Append(inner).OnComplete(Stamp("outer"));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);

    Sequence instant = tweens::NewSequence();
    instant.AppendCallback(Stamp("instant callback"))
        .Append(tweens::LocalMoveZ(a, 3, 0))
        .OnComplete(Stamp("instant"));
    // A sequence without length still runs its callbacks and applies its values, all in the first
    // step.
    engine.Step();
    EXPECT_EQ(a.localPosition().z, 3.0f);
    EXPECT_EQ(at.count("instant"), 1u);
    EXPECT_EQ(at.count("instant callback"), 1u);
    RunTo(1.1);
    // inner starts at 0.5 s within outer and takes 0.5 s, so both end at 1; running on its own it
    // would have ended at 0.5.
    EXPECT_NEAR(at["inner"], 1.0, kFrame + 1e-6);
    EXPECT_NEAR(at["outer"], 1.0, kFrame + 1e-6);
    EXPECT_EQ(a.localPosition(), (Vector3{1, 1, 3}));
}

TEST_F(SequenceTest, BuildingRules) {
    LogCapture logs;
    Tween running = tweens::LocalMoveX(tf, 1, 1);
    engine.Step();
    Sequence s = tweens::NewSequence();
    s.Append(running);  // already running on its own
    EXPECT_EQ(logs.Count("already running"), 1);
    EXPECT_TRUE(running.IsPlaying());
    Tween speed = tweens::LocalMoveY(tf, 1, 0.5f).SetSpeedBased();
    s.Append(speed);  // read as 0.5 s
    // 0.5 shows two rules at work: the refused tween adds nothing, and the speed-based one isn't
    // turned into 1 / 0.5 = 2 s.
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    engine.Step();
    s.AppendInterval(1);  // too late: the sequence has started
    EXPECT_EQ(logs.Count("before it starts"), 1);
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
}

TEST_F(SequenceTest, NestedCallbacksReplayOnEveryCycle) {
    int first = 0, last = 0;
    Sequence inner = tweens::NewSequence();
    inner.AppendCallback([&] { ++first; }).AppendInterval(0.2f).AppendCallback([&] { ++last; });
    Sequence outer = tweens::NewSequence();
    // A cycle lasts 0.1 + 0.2 = 0.3 s, and inner's last callback falls right on its end, so the
    // count of 3 also shows that the wrap to the next cycle doesn't skip it.
    outer.AppendInterval(0.1f).Append(inner).SetLoops(3);
    RunTo(1.0);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 3);
    EXPECT_FALSE(outer.IsActive());
}
