/*
 * Tests coroutines, tasks and delayed calls in simulated time. The fixture owns an engine and one
 * host component; work is started on the host and moves on when the engine is stepped or advanced.
 * Results come back through flags, counters and traces on the test's stack, which the routines
 * hold by reference. The last test builds its own engine to check how exceptions thrown in a
 * routine surface.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {

struct Host : Behaviour {};

class RoutineTest : public ::testing::Test {
protected:
    // Must stay above host: members are initialised in declaration order, and the engine is to
    // exist before the object is created.
    Engine engine;
    Host* host = GameObject::Create("host")->AddComponent<Host>();

    // Steps at 60 fps until `done` or the limit; returns the real time it took.
    double RunUntil(const bool& done, double limit = 10) {
        // Real time is measured so that a time scale of 0 cannot keep the loop from reaching its
        // limit. `done` is a reference, so the loop sees the routine set it.
        double start = engine.time().realtime;
        while (!done && engine.time().realtime - start < limit) engine.Step();
        return engine.time().realtime - start;
    }
};

// The coroutine frame copies s but only refers to done, so the flag has to outlive the routine.
Routine WaitScaled(double s, bool& done) {
    co_await WaitForSeconds{s};
    done = true;
}
Routine WaitReal(double s, bool& done) {
    co_await WaitForSecondsRealtime{s};
    done = true;
}

}  // namespace

TEST_F(RoutineTest, ScaledAndRealtimeWaits) {
    // A wait ends on a frame boundary, so the measured time may be off by up to one frame.
    constexpr double frame = 1.0 / 60.0;
    struct Case {
        const char* name;
        bool realtime;
        float timeScale;
        double expected;
    };
    // A scaled wait of 1.5 at scale 0.5 takes 1.5 / 0.5 = 3.0 real seconds. Real-time waits ignore
    // the scale and finish even when it is 0.
    Case cases[] = {
        {"scaled at 1", false, 1.0f, 1.5},
        {"scaled at 0.5", false, 0.5f, 3.0},
        {"real at 0.5", true, 0.5f, 1.5},
        {"real at 0", true, 0.0f, 1.5},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        bool done = false;
        host->StartCoroutine(c.realtime ? WaitReal(1.5, done) : WaitScaled(1.5, done));
        double took = RunUntil(done);
        EXPECT_TRUE(done);
        EXPECT_NEAR(took, c.expected, frame + 1e-6);
    }
}

TEST_F(RoutineTest, ZeroOrNegativeWaitResumesNextFrame) {
    for (double s : {0.0, -1.0}) {
        bool done = false;
        host->StartCoroutine(WaitScaled(s, done));
        // Even a zero wait suspends, so the flag is still false when StartCoroutine returns and
        // changes in the next step.
        EXPECT_FALSE(done);
        engine.Step();
        EXPECT_TRUE(done) << s;
    }
}

TEST_F(RoutineTest, DeactivatingOwnerStopsRoutineForGood) {
    bool done = false;
    host->StartCoroutine(WaitScaled(0.5, done));
    engine.Advance(0.2);
    host->gameObject().SetActive(false);
    // Reactivating at once does not revive the routine. The 2 seconds that follow are far more
    // than the 0.3 it had left.
    host->gameObject().SetActive(true);
    engine.Advance(2);
    EXPECT_FALSE(done);
}

TEST_F(RoutineTest, StartingOnInactiveOwnerLogsAndDoesNothing) {
    LogCapture log;
    host->gameObject().SetActive(false);
    bool done = false;
    auto c = host->StartCoroutine(WaitScaled(0, done));
    // A refused start returns a handle that tests false. The routine is not queued either, as the
    // reactivation below shows.
    EXPECT_FALSE(c);
    host->gameObject().SetActive(true);
    engine.Advance(0.5);
    EXPECT_FALSE(done);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, LogType::Error);
    EXPECT_NE(log.Entries()[0].message.find("'host' is inactive"), std::string::npos);
}

TEST_F(RoutineTest, NestedRoutineAndFrameWaits) {
    std::vector<std::string> trace;
    // Captures live in the closure object, not in the coroutine frame, so both lambdas are kept as
    // locals that outlast the Advance call.
    auto inner = [&]() -> Routine {
        trace.push_back("inner start " + std::to_string(engine.time().frameCount));
        co_await NextFrame{};
        trace.push_back("inner end " + std::to_string(engine.time().frameCount));
    };
    auto outer = [&]() -> Routine {
        trace.push_back("outer start " + std::to_string(engine.time().frameCount));
        // The inner routine starts in the same frame, 0, and the outer one resumes in the frame
        // where the inner one ends, 1.
        co_await inner();
        trace.push_back("outer after inner " + std::to_string(engine.time().frameCount));
        co_await WaitForEndOfFrame{};
        trace.push_back("end of frame " + std::to_string(engine.time().frameCount));
        co_await WaitUntil{[&] { return engine.time().frameCount >= 5; }};
        trace.push_back("until " + std::to_string(engine.time().frameCount));
    };
    host->StartCoroutine(outer());
    // At 60 fps this is about 12 frames, enough to get past the frame 5 that WaitUntil waits for.
    engine.Advance(0.2);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"outer start 0", "inner start 0", "inner end 1",
                                        "outer after inner 1", "end of frame 1", "until 5"}));
}

TEST_F(RoutineTest, StopOneAndStopAll) {
    bool a = false, b = false, c = false;
    auto ca = host->StartCoroutine(WaitScaled(0.1, a));
    host->StartCoroutine(WaitScaled(0.1, b));
    // Stopping by handle ends only that routine; b, started on the same host with the same wait,
    // still completes.
    host->StopCoroutine(ca);
    engine.Advance(0.3);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    host->StartCoroutine(WaitScaled(0.1, c));
    host->StopAllCoroutines();
    engine.Advance(0.3);
    EXPECT_FALSE(c);
}

TEST_F(RoutineTest, TaskSurvivesDeactivationButNotDestruction) {
    bool kept = false, cancelled = false;
    // The flag is a parameter and the lambda captures nothing, so the task does not depend on the
    // closure staying alive.
    auto task = [](bool& flag) -> Task {
        // In milliseconds: 200 falls within the 0.3 seconds advanced below.
        co_await Delay{200};
        flag = true;
    };
    host->RunTask(task(kept));
    // Unlike a routine from StartCoroutine, the task keeps running while its owner is inactive.
    host->gameObject().SetActive(false);
    engine.Advance(0.3);
    EXPECT_TRUE(kept);

    host->gameObject().SetActive(true);
    host->RunTask(task(cancelled));
    // Destroyed while the delay is still pending, so the task must never reach the line that sets
    // its flag.
    Destroy(&host->gameObject());
    engine.Advance(0.5);
    EXPECT_FALSE(cancelled);
}

TEST_F(RoutineTest, InvokeCancelAndRepeat) {
    int once = 0, repeated = 0, cancelled = 0;
    host->Invoke(
        "once", [&] { ++once; }, 0.5f);
    host->InvokeRepeating(
        "tick", [&] { ++repeated; }, 0.0f, 0.25f);
    host->Invoke(
        "never", [&] { ++cancelled; }, 0.5f);
    EXPECT_TRUE(host->IsInvoking("never"));
    host->CancelInvoke("never");
    EXPECT_FALSE(host->IsInvoking("never"));
    // The extra 0.01 keeps the tick due at 1.0 inside the window despite rounding in the
    // accumulated time.
    engine.Advance(1.01);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(repeated, 5);  // 0, 0.25, 0.5, 0.75, 1.0
    // Without a name, every pending call on the host is cancelled, including the repeating one.
    host->CancelInvoke();
    engine.Advance(1.0);
    EXPECT_EQ(repeated, 5);
}

TEST_F(RoutineTest, TimeAdvancesWithSteps) {
    Time::SetTimeScale(2.0f);
    // A real step of 0.1 at scale 2 gives 0.2 of scaled time; the unscaled readings stay at 0.1.
    engine.Step(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.2f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 1);
}

namespace {

platform::Routine ThrowsFatal() {
    // Suspending first makes the throw happen inside Step rather than inside StartCoroutine.
    co_await platform::NextFrame{};
    throw platform::FatalError("table.json: row 3: broken");
}

platform::Routine ThrowsOther() {
    co_await platform::NextFrame{};
    throw std::runtime_error("ordinary");
}

}  // namespace

// A fatal error raised in a routine leaves Step once the frame is done; another error there
// is logged and the run goes on.
TEST(RoutineErrors, AFatalErrorLeavesTheFrameAndOthersAreLogged) {
    platform::Engine engine;
    Host* b = GameObject::Create("holder")->AddComponent<Host>();
    b->StartCoroutine(ThrowsOther());
    platform::LogCapture log;
    engine.Step();
    // The second step shows that the failed routine is not resumed: the message is still logged
    // exactly once.
    engine.Step();
    EXPECT_EQ(log.Count("ordinary"), 1);

    b->StartCoroutine(ThrowsFatal());
    bool reached = false;
    try {
        for (int i = 0; i < 3; ++i) engine.Step();
    } catch (const platform::FatalError& e) {
        reached = true;
        EXPECT_STREQ(e.what(), "table.json: row 3: broken");
    }
    EXPECT_TRUE(reached);
    // A fatal error reaches the caller as an exception and is not logged as well.
    EXPECT_EQ(log.Count("broken"), 0);
    engine.Step();  // the next frame runs
}
