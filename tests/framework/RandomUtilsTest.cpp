/*
 * Checks the random helpers by their distribution, their bounds and their repeatability. The
 * fixture starts an engine from a fixed seed, so the statistical tests draw from a known start.
 * Three ways of restarting are covered: resetting the seed source for shuffles, InitSeed for the
 * system generator, and a new engine for everything at once. Tests of repeatability make the same
 * draws twice in the same order and compare the whole sequences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <vector>

#include "framework/kit/utils/EnumUtils.h"
#include "framework/kit/utils/RandomUtils.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

using Brask::Utils::RandomUtils;

namespace {

class RandomUtilsTest : public ::testing::Test {
protected:
    // The config is built in a lambda because the seed has to be set before the engine is
    // constructed, and this is a member initializer.
    platform::Engine engine{[] {
        platform::EngineConfig c;
        c.seed = 1234;
        return c;
    }()};
};

}  // namespace

TEST_F(RandomUtilsTest, ShuffleLeavesShortListsAloneAndGivesEveryOrderAlike) {
    std::vector<int> empty;
    RandomUtils::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{5};
    RandomUtils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});

    std::map<std::vector<int>, int> counts;
    // Three items have six orders, so each is expected 1000 times. The spread is about 29, which
    // puts the limits of 850 and 1150 roughly five deviations away.
    const int runs = 6000;
    for (int i = 0; i < runs; ++i) {
        std::vector<int> v{1, 2, 3};
        RandomUtils::Shuffle(v);
        ++counts[v];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (auto& [order, n] : counts) {
        EXPECT_GT(n, 850);
        EXPECT_LT(n, 1150);
    }
}

TEST_F(RandomUtilsTest, ShufflesRightAfterEachOtherAreIndependent) {
    // Each shuffle seeds a new generator from the seed source: equal lists made in the same
    // instant do not get the same order every time.
    int same = 0;
    for (int i = 0; i < 50; ++i) {
        std::vector<int> a(10), b(10);
        std::iota(a.begin(), a.end(), 0);
        std::iota(b.begin(), b.end(), 0);
        RandomUtils::Shuffle(a);
        RandomUtils::Shuffle(b);
        // Ten items have 3,628,800 orders, so even one match in 50 pairs is very unlikely by
        // chance, while generators seeded alike would match every time.
        if (a == b) ++same;
        std::sort(b.begin(), b.end());
        EXPECT_EQ(b, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "a permutation";
    }
    EXPECT_LT(same, 3);
}

TEST_F(RandomUtilsTest, ShuffleIsRepeatableFromAFixedSeedSource) {
    // The kit's own generator takes a seed at its first use; make that happen before the runs.
    std::vector<int> warmUp{1, 2};
    RandomUtils::Shuffle(warmUp);
    auto run = [] {
        platform::SeedSource::Reset(99);
        std::vector<int> v(8);
        std::iota(v.begin(), v.end(), 0);
        RandomUtils::Shuffle(v);
        return v;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(RandomUtilsTest, RandomRangeStaysInsideItsStretch) {
    std::vector<int> v{0, 1, 2, 3, 4};
    // A stretch of a single index has nothing to swap.
    RandomUtils::RandomRange(v, 2, 2);
    EXPECT_EQ(v, (std::vector<int>{0, 1, 2, 3, 4}));
    std::set<int> seenAtEnd;
    for (int i = 0; i < 300; ++i) {
        std::vector<int> w{0, 1, 2, 3, 4, 5, 6};
        // Both indexes belong to the stretch: positions 2, 3 and 4 may trade places, and the two
        // items on either side must stay.
        RandomUtils::RandomRange(w, 2, 4);
        EXPECT_EQ(w[0], 0);
        EXPECT_EQ(w[1], 1);
        EXPECT_EQ(w[5], 5);
        EXPECT_EQ(w[6], 6);
        std::vector<int> mid(w.begin() + 2, w.begin() + 5);
        std::sort(mid.begin(), mid.end());
        EXPECT_EQ(mid, (std::vector<int>{2, 3, 4}));
        seenAtEnd.insert(w[4]);
    }
    EXPECT_EQ(seenAtEnd.size(), 3u) << "the end item can be swapped in";

    std::set<int> moved;
    for (int i = 0; i < 300; ++i) {
        std::vector<int> w{0, 1, 2, 3, 4};
        RandomUtils::RandomRange(w, 0, 99);  // 99 means the last index
        // More than one value at the last position shows that the end, once cut down to index 4,
        // is still part of the stretch.
        moved.insert(w[4]);
    }
    EXPECT_GT(moved.size(), 1u);
    std::vector<int> empty;
    // Nothing to compare here: an empty list has no last index, and the call just has to return.
    RandomUtils::RandomRange(empty);
}

TEST_F(RandomUtilsTest, RangesIncludeBothEnds) {
    EXPECT_EQ(RandomUtils::RandomInt(3, 3), 3);
    EXPECT_EQ(RandomUtils::RandomSystem(3, 3), 3);
    std::set<int> engineDraws, systemDraws;
    // With 600 draws, the chance of missing a given face is (5/6)^600, about 1 in 10^47, so a
    // missing 1 or 6 means that an end is left out.
    for (int i = 0; i < 600; ++i) {
        engineDraws.insert(RandomUtils::RandomInt(1, 6));
        systemDraws.insert(RandomUtils::RandomSystem(1, 6));
    }
    EXPECT_EQ(engineDraws, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(systemDraws, (std::set<int>{1, 2, 3, 4, 5, 6}));
    for (int i = 0; i < 200; ++i) {
        float f = RandomUtils::RandomFloat(1, 2);
        EXPECT_GE(f, 1.0f);
        // The small excess allows for float rounding at the upper end.
        EXPECT_LE(f, 2.0001f);
        float s = RandomUtils::RandomSystem(1.0f, 2.0f);
        EXPECT_GE(s, 1.0f);
        EXPECT_LE(s, 2.0001f);
        float g = RandomUtils::GetRandomNumber(-1, 1);
        EXPECT_GE(g, -1.0f);
        // GetRandomNumber and UniqueRandomInt leave out their upper end, unlike the ranges above.
        EXPECT_LT(g, 1.0f);
        int u = RandomUtils::UniqueRandomInt(0, 3);
        EXPECT_GE(u, 0);
        EXPECT_LT(u, 3);
        int sign = RandomUtils::RandomSign();
        EXPECT_TRUE(sign == 1 || sign == -1);
        EXPECT_LE(RandomUtils::RandomUnitCircle(2).magnitude(), 2.0001f);
        // The circle gives points within the radius, the sphere gives points at the full radius,
        // up to rounding.
        EXPECT_NEAR(RandomUtils::RandomUnitSphere(3).magnitude(), 3.0f, 1e-4f);
        EXPECT_EQ(RandomUtils::RandomColor().a, 1.0f);
    }
    std::vector<char> letters{'a', 'b'};
    char c = RandomUtils::GetRandom(letters);
    EXPECT_TRUE(c == 'a' || c == 'b');
}

TEST_F(RandomUtilsTest, InitSeedRepeatsTheSystemSequence) {
    auto draw = [] {
        // Seeding inside the lambda restarts the sequence for each call. The last draw uses the
        // float overload, so both kinds must follow the seed.
        RandomUtils::InitSeed(42);
        std::vector<int> v;
        for (int i = 0; i < 5; ++i) v.push_back(RandomUtils::RandomSystem(0, 1000));
        v.push_back(static_cast<int>(RandomUtils::RandomSystem(0.0f, 1000.0f)));
        return v;
    };
    EXPECT_EQ(draw(), draw());
}

// A game started after another in the same process (as every in-process test run after the
// first is) must number its objects and draw its numbers exactly as a fresh process does.
TEST(GamesInOneProcess, EachGameNumbersAndDrawsAsTheFirst) {
    auto play = [] {
        platform::EngineConfig c;
        c.seed = 77;
        // Local to the lambda, so one game has ended before the next call starts another.
        platform::Engine engine(c);
        struct Thing : platform::Object {};
        Thing first;
        // A braced list evaluates its items from left to right, so both games draw in the same
        // order. The object number, the seed source and the engine's generator must all start over
        // for the lists to agree.
        std::vector<int64_t> seen{
            first.GetInstanceID(),
            Brask::Utils::EnumUtils::RandomAt(std::vector<int>{1, 2, 3, 4, 5}),
            RandomUtils::RandomSystem(0, 1000000), platform::SystemRandom().Next(),
            platform::Random::Range(0, 1000)};
        for (int i = 0; i < 20; ++i) seen.push_back(RandomUtils::RandomInt(0, 1000000));
        return seen;
    };
    const auto firstGame = play();
    platform::Random::Range(0, 10);  // numbers drawn between games change nothing
    EXPECT_EQ(play(), firstGame);
    EXPECT_EQ(play(), firstGame);
}
