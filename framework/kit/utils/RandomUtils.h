#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/Random.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Brask::Utils {

// Random draws and list shuffles. Members draw from the engine's global generator unless said
// otherwise; generators made here without a seed take theirs from the process-wide seed source.
class RandomUtils {
public:
    // Uniform in [min, max], both ends included.
    static int RandomInt(int min, int max);
    static float RandomFloat(float min, float max);
    static platform::Quaternion RandomRotation();
    static platform::Color RandomColor();
    static platform::Color RandomColorHSV();
    // x and y of a point inside the unit sphere, times radius.
    static platform::Vector2 RandomUnitCircle(float radius);
    // A point on the unit sphere's surface, times radius.
    static platform::Vector3 RandomUnitSphere(float radius);

    // `_random` (the generator of the RandomSystem pair) becomes one seeded with seed.
    static void InitSeed(int seed);
    // From `_random`: uniform in [min, max].
    static int RandomSystem(int min, int max);
    // From `_random`: (max + 0.0001 - min) * NextDouble + min, in single precision.
    static float RandomSystem(float min, float max);

    static bool RandomBool();
    static int RandomSign();
    // A new generator per call: (maximum - minimum) * NextDouble + minimum.
    static float GetRandomNumber(float minimum, float maximum);
    // A draw from [min, max) (max excluded); no memory of earlier draws is kept.
    static int UniqueRandomInt(int min, int max);

    template <class T>
    static const T& GetRandom(const std::vector<T>& arr) {
        _random();
        return arr[static_cast<std::size_t>(
            platform::Random::Range(0, static_cast<int>(arr.size())))];
    }

    // Shuffles the stretch [startIndex, endIndex] in place, each step drawing its partner from
    // the whole stretch (not the unbiased shuffle). endIndex below startIndex or past the end
    // means the last index.
    template <class T>
    static void RandomRange(std::vector<T>& rangeToRandom, int startIndex = 0, int endIndex = -1) {
        _random();
        if (rangeToRandom.empty()) return;
        int last = static_cast<int>(rangeToRandom.size()) - 1;
        if (endIndex < startIndex || endIndex > last) endIndex = last;
        for (int i = startIndex; i < endIndex; ++i) {
            int r = platform::Random::Range(startIndex, endIndex + 1);
            std::swap(rangeToRandom[static_cast<std::size_t>(r)],
                      rangeToRandom[static_cast<std::size_t>(i)]);
        }
    }

    // Fisher-Yates from the end with a new generator per call: every order equally likely.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        _random();
        platform::SystemRandom random;
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = random.Next(n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

private:
    // Made without a seed at the first use of any member; replaced by InitSeed.
    static platform::SystemRandom& _random();
};

}  // namespace Brask::Utils
