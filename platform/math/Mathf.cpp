/*
 * Implements float helpers for noise, damping, wrapping, rounding and angles, next to thin
 * wrappers over the maths library. Repeat underlies PingPong and the angle functions, so its
 * handling of negatives and of its upper limit carries into them. The integer roundings end in
 * SaturateToInt, and PerlinNoise reads a permutation table built at compile time.
 */
#include "platform/math/Mathf.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// Fixed permutation of 0..255, shuffled with a constant-seeded LCG so the
// noise field is the same on every run and platform.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
    std::array<std::uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
    std::uint32_t state = 0x2545F491u;
    // Fisher-Yates shuffle: swaps keep p a permutation. The low eight bits of state are dropped
    // because they repeat with short periods in a generator modulo 2^32.
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        const int j = static_cast<int>((state >> 8) % static_cast<std::uint32_t>(i + 1));
        const std::uint8_t t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
    std::array<std::uint8_t, 512> doubled{};
    // PerlinNoise indexes up to 255 + 255 + 1 = 511, so the second copy spares it another wrap.
    for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
    return doubled;
}

constexpr std::array<std::uint8_t, 512> kPerm = MakePermutation();

// Runs from 0 to 1 with zero first and second derivatives at both ends, so neighbouring cells join
// smoothly.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Eight gradients: the axes and the diagonals.
float Grad(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

// Lattice coordinate wrapped into the permutation table; safe for any float.
int LatticeIndex(float floored) {
    float m = std::fmod(floored, 256.0f);
    if (std::isnan(m)) return 0;
    // fmod keeps the sign; -1 becomes 255, continuing the lattice below zero.
    if (m < 0.0f) m += 256.0f;
    return static_cast<int>(m) & 255;
}

// Casting an out-of-range float to int is undefined, so the limits are tested first. The bound is
// 2^31 because INT_MAX has no exact float.
int SaturateToInt(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483648.0f) return INT_MAX;
    if (f <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(f);
}

}  // namespace

float Mathf::Repeat(float t, float length) {
    // floor makes negatives wrap upward: t = -1 with length = 5 gives 4. Rounding can land on
    // length itself, which the clamp allows.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling exp, and stays between 0 and 1 for positive x.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits the distance used, and so the speed; target then becomes a nearer point while
    // originalTo keeps the real one.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

float Mathf::PerlinNoise(float x, float y) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int xi = LatticeIndex(fx);
    const int yi = LatticeIndex(fy);
    x -= fx;
    y -= fy;
    const float u = Fade(x);
    const float v = Fade(y);
    // Hashes the column first, then the row: a belongs to the left column, b to the right, and
    // adding 1 selects the next row.
    const int a = kPerm[xi] + yi;
    const int b = kPerm[xi + 1] + yi;
    const float n00 = Grad(kPerm[a], x, y);
    const float n10 = Grad(kPerm[b], x - 1.0f, y);
    const float n01 = Grad(kPerm[a + 1], x, y - 1.0f);
    const float n11 = Grad(kPerm[b + 1], x - 1.0f, y - 1.0f);
    const float n = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
    // An infinite coordinate makes x - fx NaN; the midpoint is returned for it.
    if (std::isnan(n)) return 0.5f;
    return Clamp01(n * 0.5f + 0.5f);
}

float Mathf::Sqrt(float f) {
    return std::sqrt(f);
}
float Mathf::Pow(float f, float p) {
    return std::pow(f, p);
}
float Mathf::Exp(float power) {
    return std::exp(power);
}
float Mathf::Log(float f) {
    return std::log(f);
}
float Mathf::Log(float f, float base) {
    return std::log(f) / std::log(base);
}
float Mathf::Log10(float f) {
    return std::log10(f);
}
float Mathf::Sin(float radians) {
    return std::sin(radians);
}
float Mathf::Cos(float radians) {
    return std::cos(radians);
}
float Mathf::Tan(float radians) {
    return std::tan(radians);
}
float Mathf::Asin(float f) {
    return std::asin(f);
}
float Mathf::Acos(float f) {
    return std::acos(f);
}
float Mathf::Atan(float f) {
    return std::atan(f);
}
float Mathf::Atan2(float y, float x) {
    return std::atan2(y, x);
}
float Mathf::Floor(float f) {
    return std::floor(f);
}
float Mathf::Ceil(float f) {
    return std::ceil(f);
}

float Mathf::Round(float f) {
    const float lower = std::floor(f);
    const float diff = f - lower;
    if (diff < 0.5f) return lower;
    if (diff > 0.5f) return lower + 1.0f;
    // Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::FloorToInt(float f) {
    return SaturateToInt(std::floor(f));
}
int Mathf::CeilToInt(float f) {
    return SaturateToInt(std::ceil(f));
}
int Mathf::RoundToInt(float f) {
    return SaturateToInt(Round(f));
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Takes the shorter way round: 10 to 350 gives 340, then -20. A half turn stays +180.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Heads for current + delta, not target, to cross the wrap: from 350 towards 10 it aims at
    // 370.
    return MoveTowards(current, current + delta, maxDelta);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    const int upper = NextPowerOfTwo(value);
    const int lower = upper >> 1;
    if (upper < value) return upper;
    // A tie goes up: 6, midway between 4 and 8, gives 8.
    return (value - lower) < (upper - value) ? lower : upper;
}

}  // namespace platform
