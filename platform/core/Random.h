#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// The process-wide source of seeds for generators made without one, so generators made
// in the same instant are independent. Fixed by --seed and by tests.
class SeedSource {
public:
    static int32_t Next();
    static void Reset(uint64_t seed);
};

// The engine's global generator (xorshift128). Integer ranges exclude the top, real
// ranges include both ends.
class Random {
public:
    static void InitState(int32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    static Quaternion rotationUniform();
    static Color ColorHSV(float hueMin = 0, float hueMax = 1, float saturationMin = 0,
                          float saturationMax = 1, float valueMin = 0, float valueMax = 1,
                          float alphaMin = 1, float alphaMax = 1);

    struct State {
        std::array<uint32_t, 4> s;
    };
    static State state();
    static void SetState(State s);

private:
    static uint32_t NextUInt();
};

// A seedable generator object (subtractive lagged generator): Next(n) in [0, n),
// Next(min, max) in [min, max), NextDouble in [0, 1).
class SystemRandom {
public:
    SystemRandom();  // seeded from SeedSource
    explicit SystemRandom(int32_t seed);

    int Next();
    int Next(int maxExclusive);
    int Next(int minInclusive, int maxExclusive);
    double NextDouble();

private:
    int InternalSample();
    double Sample();
    double LargeSample();

    std::array<int, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace platform
