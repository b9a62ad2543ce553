/*
 * Checks the random generators, the simulated clock and the date type. A SystemRandom carries its
 * own sequence, seeded explicitly or from the shared SeedSource, while Random is one static stream
 * that InitState restarts. Clock is static as well, so the clock tests construct an Engine before
 * reading it. Expected dates are compared as text or as single calendar fields.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

using namespace platform;

namespace {
std::vector<int> Draw(SystemRandom& r) {
    std::vector<int> v;
    // Eight draws below 1000 make an accidental match between two different sequences about one in
    // 10^24.
    for (int i = 0; i < 8; ++i) v.push_back(r.Next(1000));
    return v;
}
}  // namespace

TEST(Random, GeneratorsMadeTogetherAreIndependent) {
    SystemRandom a, b;
    EXPECT_NE(Draw(a), Draw(b));
}

TEST(Random, FixedSeedGivesFixedSequence) {
    SystemRandom a(42), b(42);
    EXPECT_EQ(Draw(a), Draw(b));
    SeedSource::Reset(7);
    SystemRandom c;
    // Without this second reset, d would take a later seed than c, as a and b do in the first
    // test.
    SeedSource::Reset(7);
    SystemRandom d;
    EXPECT_EQ(Draw(c), Draw(d));
    Random::InitState(5);
    int first = Random::Range(0, 1000);
    Random::InitState(5);
    EXPECT_EQ(Random::Range(0, 1000), first);
}

TEST(Random, RangesRespectBounds) {
    Random::InitState(1);
    std::set<int> seen;
    // With three possible values, 2000 draws make it practically certain that each one turns up.
    // The integer range excludes its upper bound, whereas the float range may return it.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(seen.size(), 3u);
    // An empty integer range returns its lower bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
    SystemRandom r(3);
    for (int i = 0; i < 1000; ++i) {
        int v = r.Next(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5);
        double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-4f);
    EXPECT_LE(Random::insideUnitSphere().magnitude(), 1.0001f);
}

TEST(Clock, StartsAtConfiguredInstantAndAdvancesWithSimulatedTime) {
    EngineConfig cfg;
    // Half a minute before midnight UTC, so the 45 seconds added below cross into the next day.
    // The 60-minute offset already puts local time on the 27th.
    cfg.clockStartUtc = DateTime::FromParts(2026, 12, 26, 23, 59, 30, 0, DateTimeKind::Utc);
    cfg.localOffsetMinutes = 60;
    Engine engine(cfg);
    EXPECT_EQ(Clock::UtcNow().ToIsoString(), "2026-12-26T23:59:30");
    EXPECT_EQ(Clock::Now().ToIsoString(), "2026-12-27T00:59:30");
    engine.Advance(45);
    EXPECT_EQ(Clock::UtcNow().ToIsoString(), "2026-12-27T00:00:15");
    // 00:00:15 plus 3600 seconds is 01:00:15, hence hour 1.
    engine.PassTime(3600);
    EXPECT_EQ(Clock::UtcNow().Hour(), 1);
}

TEST(Clock, BinaryFormOfLocalTimeNamesTheSameInstantAfterZoneChange) {
    Engine engine;
    Clock::SetLocalOffsetMinutes(120);
    DateTime local = Clock::Now();
    int64_t stored = local.ToBinary();
    Clock::SetLocalOffsetMinutes(-300);
    DateTime back = DateTime::FromBinary(stored);
    EXPECT_EQ(back.kind, DateTimeKind::Local);
    // The subtraction compares wall-clock readings: moving from +120 to -300 minutes is 420
    // minutes, or 7 hours. A binary form that kept only the wall-clock reading would give 0 here.
    EXPECT_EQ((local - back).TotalHours(), 7.0);
    DateTime utc = Clock::UtcNow();
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()).ticks, utc.ticks);
}

TEST(DateTime, CalendarAndFormatting) {
    struct Case {
        int y, m, d, h, mi, s;
        const char* format;
        const char* expected;
    };
    Case cases[] = {
        {2024, 2, 29, 13, 5, 9, "dd/MM/yyyy", "29/02/2024"},
        {2026, 12, 26, 0, 0, 0, "yyyy-MM-ddTHH:mm:ss", "2026-12-26T00:00:00"},
        {2001, 1, 1, 23, 59, 59, "d/M/yy h:mm tt", "1/1/01 11:59 PM"},
    };
    for (auto& c : cases) {
        DateTime t = DateTime::FromParts(c.y, c.m, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.ToString(c.format), c.expected);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
    }
    EXPECT_EQ(DateTime::FromParts(2026, 12, 26).GetDayOfWeek(), DayOfWeek::Saturday);
    // 31 January plus one month is clamped to the last day of February, the 28th in 2026.
    EXPECT_EQ(DateTime::FromParts(2026, 1, 31).AddMonths(1).Day(), 28);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0).Year(), 1970);
    DateTime parsed;
    EXPECT_TRUE(DateTime::TryParseIso("2026-12-26T10:00:00", parsed));
    EXPECT_EQ(parsed.Hour(), 10);
    EXPECT_FALSE(DateTime::TryParseIso("2026-13-26T10:00", parsed));
    EXPECT_FALSE(DateTime::TryParseIso("tomorrow", parsed));
    // Seconds are rounded to whole milliseconds: 59.9996 becomes 60.000, a full minute, and
    // 59.9994 becomes 59.999.
    EXPECT_EQ(TimeSpan::FromSeconds(59.9996).Minutes(), 1);
    EXPECT_EQ(TimeSpan::FromSeconds(59.9994).Seconds(), 59);
}

TEST(Random, SeededGeneratorMatchesTheCommonRuntimeSequence) {
    // The literals pin the algorithm itself. A different generator could still be repeatable for a
    // given seed and would fail only here.
    SystemRandom r(0);
    EXPECT_EQ(r.Next(), 1559595546);
    EXPECT_EQ(r.Next(), 1755192844);
}
