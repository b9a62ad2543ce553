/*
 * Provides an atomic counter that hands out seeds, a global xorshift generator behind the static
 * Random methods, and the per-object SystemRandom. Random's draws advance one shared state through
 * NextUInt, so their number and order decide what later calls return. A SystemRandom made without
 * a seed takes one from SeedSource, then depends only on its own array and indexes.
 */
#include "platform/core/Random.h"

#include <atomic>
#include <climits>
#include <cmath>
#include <random>

#include "platform/math/Mathf.h"

namespace platform {
namespace {

std::atomic<uint64_t> seedState{[] {
    std::random_device rd;
    return (static_cast<uint64_t>(rd()) << 32) ^ rd();
}()};

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

Random::State& globalState() {
    // Outside a game the state starts from the device; every engine seeds it (InitState).
    static Random::State s = [] {
        Random::State st{};
        std::random_device rd;
        uint32_t seed = rd();
        st.s[0] = seed;
        for (int i = 1; i < 4; ++i) st.s[i] = st.s[i - 1] * 1812433253U + 1U;
        return st;
    }();
    return s;
}

}  // namespace

// Each call claims its own counter value: a failed exchange reloads cur and tries again. The mixed
// result is cut to 31 bits, so it is never negative.
int32_t SeedSource::Next() {
    uint64_t cur = seedState.load();
    uint64_t next, x;
    do {
        x = cur;
        next = x + 0x9E3779B97F4A7C15ULL;
    } while (!seedState.compare_exchange_weak(cur, next));
    uint64_t v = SplitMix(x);
    return static_cast<int32_t>(v & 0x7FFFFFFF);
}

void SeedSource::Reset(uint64_t seed) {
    seedState.store(seed);
}

void Random::InitState(int32_t seed) {
    State& st = globalState();
    st.s[0] = static_cast<uint32_t>(seed);
    // Adding 1 keeps the state from being all zero, which xorshift could never leave: seed 0 gives
    // 0, 1, 1812433254 and so on.
    for (int i = 1; i < 4; ++i) st.s[i] = st.s[i - 1] * 1812433253U + 1U;
}

Random::State Random::state() {
    return globalState();
}
void Random::SetState(State s) {
    globalState() = s;
}

uint32_t Random::NextUInt() {
    auto& s = globalState().s;
    uint32_t t = s[0] ^ (s[0] << 11);
    s[0] = s[1];
    s[1] = s[2];
    s[2] = s[3];
    s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
    return s[3];
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Equal bounds draw nothing, which also avoids a modulo by zero.
    if (minInclusive == maxExclusive) return minInclusive;
    if (maxExclusive < minInclusive) {
        // Reversed bounds draw from (max, min].
        uint32_t span = static_cast<uint32_t>(minInclusive - maxExclusive);
        // Range(5, 2) has span 3 and gives 5, 4 or 3.
        return minInclusive - static_cast<int>(NextUInt() % span);
    }
    uint32_t span = static_cast<uint32_t>(maxExclusive - minInclusive);
    return minInclusive + static_cast<int>(NextUInt() % span);
}

float Random::value() {
    // Keeps 23 bits and divides by the largest such value, so both 0 and 1 can occur.
    return static_cast<float>(NextUInt() & 0x7FFFFF) / 8388607.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    float t = value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

Vector3 Random::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float a = Range(0.0f, 2.0f * Mathf::PI);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector3 Random::insideUnitSphere() {
    // Volume grows with the cube of the radius, so a plain uniform radius would crowd the centre;
    // 0.125 becomes 0.5.
    float radius = std::cbrt(value());
    return onUnitSphere() * radius;
}

Vector2 Random::insideUnitCircle() {
    float a = Range(0.0f, 2.0f * Mathf::PI);
    float r = std::sqrt(value());
    return {r * std::cos(a), r * std::sin(a)};
}

Quaternion Random::rotationUniform() {
    float u1 = value(), u2 = value(), u3 = value();
    // The squares of a and b sum to 1, which makes q a unit quaternion: u1 = 0.36 gives 0.8 and
    // 0.6.
    float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    Quaternion q;
    q.x = a * std::sin(2 * Mathf::PI * u2);
    q.y = a * std::cos(2 * Mathf::PI * u2);
    q.z = b * std::sin(2 * Mathf::PI * u3);
    q.w = b * std::cos(2 * Mathf::PI * u3);
    return q;
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                       float valueMin, float valueMax, float alphaMin, float alphaMax) {
    float h = Mathf::Lerp(hueMin, hueMax, value());
    float s = Mathf::Lerp(saturationMin, saturationMax, value());
    float v = Mathf::Lerp(valueMin, valueMax, value());
    Color c = Color::HSVToRGB(h, s, v);
    c.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return c;
}

namespace {
// Two's-complement wrap-around, as unchecked 32-bit arithmetic.
int WrapSub(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
}  // namespace

// Knuth's subtractive generator, as the common runtime's seeded generator.
SystemRandom::SystemRandom() : SystemRandom(SeedSource::Next()) {}

SystemRandom::SystemRandom(int32_t seed) {
    // abs(INT_MIN) would overflow. Otherwise a seed and its negative give the same sequence.
    int subtraction = (seed == INT_MIN) ? INT_MAX : std::abs(seed);
    int mj = 161803398 - subtraction;
    seedArray_[55] = mj;
    int mk = 1;
    for (int i = 1; i < 55; i++) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each slot from 1 to 54 once.
        int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk += INT_MAX;
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; k++) {
        for (int i = 1; i < 56; i++) {
            seedArray_[i] = WrapSub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
            if (seedArray_[i] < 0) seedArray_[i] += INT_MAX;
        }
    }
    inext_ = 0;
    inextp_ = 21;
}

// Replaces one slot with its difference from the slot 21 places ahead, both indexes wrapping from
// 55 to 1. The result stays below INT_MAX, which keeps Sample below 1.
int SystemRandom::InternalSample() {
    int locINext = inext_;
    int locINextp = inextp_;
    if (++locINext >= 56) locINext = 1;
    if (++locINextp >= 56) locINextp = 1;
    int retVal = WrapSub(seedArray_[locINext], seedArray_[locINextp]);
    if (retVal == INT_MAX) retVal--;
    if (retVal < 0) retVal += INT_MAX;
    seedArray_[locINext] = retVal;
    inext_ = locINext;
    inextp_ = locINextp;
    return retVal;
}

double SystemRandom::Sample() {
    return InternalSample() * (1.0 / INT_MAX);
}

// The second sample's parity picks the sign of the first; shifting and scaling then map it into
// [0, 1) with about twice as many steps as Sample.
double SystemRandom::LargeSample() {
    int result = InternalSample();
    bool negative = InternalSample() % 2 == 0;
    if (negative) result = -result;
    double d = result;
    d += (INT_MAX - 1);
    d /= 2.0 * INT_MAX - 1;
    return d;
}

int SystemRandom::Next() {
    return InternalSample();
}

int SystemRandom::Next(int maxExclusive) {
    if (maxExclusive <= 0) return 0;
    return static_cast<int>(Sample() * maxExclusive);
}

int SystemRandom::Next(int minInclusive, int maxExclusive) {
    if (minInclusive >= maxExclusive) return minInclusive;
    int64_t range = static_cast<int64_t>(maxExclusive) - minInclusive;
    if (range <= INT_MAX) return static_cast<int>(Sample() * range) + minInclusive;
    // A range above INT_MAX has more values than one sample can produce, so this takes two.
    return static_cast<int>(static_cast<int64_t>(LargeSample() * range) + minInclusive);
}

double SystemRandom::NextDouble() {
    return Sample();
}

}  // namespace platform
