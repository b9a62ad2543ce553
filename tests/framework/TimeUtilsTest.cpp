/*
 * Checks delayed calls that are tied to a component, and conversions between seconds, clock
 * readings and display texts. The scheduling tests share a fixture that moves the engine in small
 * steps, so a call fires on a step boundary and times are compared with a tolerance. Most of the
 * other tests are tables or plain calls without an engine; the one for the clock sets a start time
 * and a local offset. TimeUtils keeps the seconds per year in static state, which outlives a
 * single test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/kit/utils/TimeUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"

using Brask::Utils::TimeUtils;
using platform::DateTime;
using platform::DateTimeKind;

namespace {

struct Bar : platform::Behaviour {};

class ScheduleTest : public ::testing::Test {
protected:
    platform::Engine engine;
    Bar* bar = platform::GameObject::Create("bar")->AddComponent<Bar>();

    // Steps of 10 ms of real time until `seconds` have passed or the flag is set; the time
    // it took.
    double RunUntil(const bool& flag, double seconds) {
        // Time counts from this call, so a second call reports just the additional wait. The flag
        // comes in by reference, because a scheduled task sets it while the loop runs.
        double start = engine.time().realtime;
        while (!flag && engine.time().realtime - start < seconds) engine.Step(0.01);
        return engine.time().realtime - start;
    }
};

}  // namespace

TEST_F(ScheduleTest, ScaledWaitFollowsTheTimeScaleAndUnscaledDoesNot) {
    // At half speed a scaled wait of 1.5 s takes 3 s of real time.
    platform::Time::SetTimeScale(0.5f);
    bool scaled = false, unscaled = false;
    TimeUtils::Schedule(*bar, 1.5f, [&] { scaled = true; });
    // The final true puts this wait on unscaled time, so it ends after 1.5 s in spite of the time
    // scale.
    TimeUtils::Schedule(
        bar, 1.5f, [&] { unscaled = true; }, true);
    EXPECT_EQ(TimeUtils::behaviour.get(), bar);
    // The tolerance covers one 10 ms step plus rounding, since a wait can end only on a step.
    EXPECT_NEAR(RunUntil(unscaled, 5), 1.5, 0.011);
    EXPECT_FALSE(scaled);
    // The first run already used about 1.5 s, so that is added to compare the total with 3.0.
    EXPECT_NEAR(RunUntil(scaled, 5) + 1.5, 3.0, 0.011);
}

TEST_F(ScheduleTest, CallsAreIndependentAndEachRunsOnce) {
    std::vector<int> order;
    // Scheduled from the longest delay to the shortest, so the order 0, 1, 2 can come only from
    // the delays and not from the order of the calls.
    TimeUtils::Schedule(*bar, 0.3f, [&] { order.push_back(2); });
    TimeUtils::Schedule(*bar, 0.1f, [&] { order.push_back(1); });
    TimeUtils::Schedule(*bar, 0.0f, [&] { order.push_back(0); });
    EXPECT_TRUE(order.empty()) << "Schedule returns at once";
    engine.Step(0.01);
    EXPECT_EQ(order, std::vector<int>{0}) << "a zero delay runs in the next frame";
    engine.Advance(1.0, 0.01);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(ScheduleTest, TheTaskNeverRunsWhenItsComponentGoesFirst) {
    bool ran = false;
    TimeUtils::Schedule(*bar, 1.0f, [&] { ran = true; });
    engine.Advance(0.5, 0.01);
    // Half of the 1 s delay has passed. Removing the component drops the task, and the further
    // second runs well past the moment it was due.
    platform::Destroy(bar);
    engine.Advance(1.0, 0.01);
    EXPECT_FALSE(ran);

    auto* other = platform::GameObject::Create("other")->AddComponent<Bar>();
    TimeUtils::Schedule(*other, 0.2f, [&] { ran = true; });
    // The component still exists here; switching off its object is enough to end the pending wait.
    other->gameObject().SetActive(false);
    engine.Advance(0.5, 0.01);
    EXPECT_FALSE(ran) << "deactivating the object stops the wait";

    platform::LogCapture log;
    // Even a zero delay needs a coroutine on an active object. The request is dropped with one log
    // entry.
    TimeUtils::Schedule(*other, 0.0f, [&] { ran = true; });
    engine.Advance(0.1, 0.01);
    EXPECT_FALSE(ran) << "an inactive object cannot start it";
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(TimeUtils, DurationTexts) {
    struct Case {
        float seconds;
        const char* hours;
        const char* minutes;
    };
    // 90061 is 86400 + 3600 + 60 + 1, so the long form gains a day part, while the short form
    // leaves out days and hours and shows 01:01. Input is rounded to milliseconds before it is
    // split: 59.9994 becomes 59.999 and stays at 59 s, but 59.9996 becomes 60.000 and turns into a
    // minute.
    const Case cases[] = {
        {3725, "1h 2m 5s", "02:05"}, {90061, "1d 1h 1m 1s", "01:01"}, {59, "0h 0m 59s", "59"},
        {7, "0h 0m 7s", "07"},       {3600, "1h 0m 0s", "00"},        {125, "0h 2m 5s", "02:05"},
        {120, "0h 2m 0s", "02:"},    {59.9994f, "0h 0m 59s", "59"},   {59.9996f, "0h 1m 0s", "01:"},
        {0, "0h 0m 0s", "00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeUtils::SecondsToHours(c.seconds), c.hours) << c.seconds;
        EXPECT_EQ(TimeUtils::SecondsToMinutes(c.seconds), c.minutes) << c.seconds;
    }
}

TEST(TimeUtils, StopwatchAndClockTexts) {
    struct Stopwatch {
        float elapsed;
        const char* text;
    };
    // Hundredths are cut, not rounded, so 59.999 stays at 00:59.99 and does not become a minute.
    // Minutes do not roll over into hours: 6000 s reads 100:00.00.
    for (Stopwatch c : {Stopwatch{83.456f, "01:23.45"}, Stopwatch{0, "00:00.00"},
                        Stopwatch{6000, "100:00.00"}, Stopwatch{59.999f, "00:59.99"}})
        EXPECT_EQ(TimeUtils::FormatSeconds(c.elapsed), c.text) << c.elapsed;
    struct Clock {
        int duration;
        const char* text;
    };
    // Hours may grow past two digits (360000 / 3600 = 100), and a negative duration shows as zero.
    for (Clock c : {Clock{3725, "01:02:05"}, Clock{360000, "100:00:00"}, Clock{0, "00:00:00"},
                    Clock{59, "00:00:59"}, Clock{-1, "00:00:00"}, Clock{-3725, "00:00:00"},
                    Clock{36000, "10:00:00"}})
        EXPECT_EQ(TimeUtils::ConvertIntToTimeHH_MM_SS(c.duration), c.text) << c.duration;
}

TEST(TimeUtils, ClockReadingsComeFromTheDeviceClock) {
    platform::EngineConfig config;
    config.clockStartUtc = DateTime::FromParts(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    // Seven hours are 25200 s. The GetCurrentTime family reads local time and includes them, while
    // SystemTimeInMilliseconds stays on UTC.
    config.localOffsetMinutes = 7 * 60;
    platform::Engine engine(config);
    double utcMs = TimeUtils::SystemTimeInMilliseconds();
    EXPECT_DOUBLE_EQ(utcMs, 1767225600000.0);
    EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentTime(), 1767225600.0 + 25200.0);
    EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentTimeInMills(), (1767225600.0 + 25200.0) * 1000.0);
    EXPECT_DOUBLE_EQ(TimeUtils::GetCurrentTimeInDays(), (1767225600.0 + 25200.0) / 86400.0);
    // 190 s ago. The result is the seconds part of 3 min 10 s, which is 10, and not the total.
    DateTime before = platform::Clock::Now().AddSeconds(-(3 * 60 + 10));
    EXPECT_EQ(TimeUtils::GetSecondElalsed(before), 10);
    engine.Step(0.5);
    // The device clock moves with the engine: a step of 0.5 s adds 500 ms.
    EXPECT_NEAR(TimeUtils::SystemTimeInMilliseconds() - utcMs, 500.0, 1e-6);
}

TEST(TimeUtils, YearConversionsUseTheSetSecondsPerYear) {
    EXPECT_EQ(TimeUtils::HoursToSeconds(1.5f), 5400.0f);
    // At 1200 s per year a month lasts 100 s, so 600 s are half a year or 6 months.
    TimeUtils::SetSecPerYear(1200);
    EXPECT_EQ(TimeUtils::YearsToSec(2), 2400.0f);
    EXPECT_EQ(TimeUtils::SecToYears(600), 0.5f);
    EXPECT_EQ(TimeUtils::SecToMos(600), 6.0f);
    // The setting is static; without this call the 1200 would carry over into tests that run
    // later.
    TimeUtils::SetSecPerYear(0);
}
