/*
 * Supplies random numbers, colours, points and rotations from two sources: the engine's global
 * generator and a stored generator that can be seeded. The stored one lives in a slot that is
 * filled on first use, either with the running engine or, without one, for the process. This code
 * also defines the generator behind EnumUtils, which has a slot of its own. Seeding here therefore
 * changes neither the enum picks nor the draws from the global generator.
 */
#include "framework/kit/utils/RandomUtils.h"

#include <memory>

#include "framework/kit/utils/EnumUtils.h"
#include "platform/core/Engine.h"

namespace Brask::Utils {

namespace {

// A generator kept with the running game, so that a second game started in the same process
// draws the same numbers as a fresh process would; outside a game, one for the process.
template <class Owner>
std::unique_ptr<platform::SystemRandom>& RandomSlot() {
    // A local type in a template is distinct for each Owner, and this is what keeps the slots of
    // RandomUtils and EnumUtils apart. Moving Slot out of the function would make them share one
    // generator.
    struct Slot {
        std::unique_ptr<platform::SystemRandom> random;
    };
    if (platform::Engine* engine = platform::Engine::TryCurrent())
        return engine->Extension<Slot>().random;
    static Slot outside;
    return outside.random;
}

template <class Owner>
platform::SystemRandom& MadeOnFirstUse() {
    auto& slot = RandomSlot<Owner>();
    if (!slot) slot = std::make_unique<platform::SystemRandom>();
    return *slot;
}

}  // namespace

platform::SystemRandom& RandomUtils::_random() {
    return MadeOnFirstUse<RandomUtils>();
}

platform::SystemRandom& EnumUtils::Generator() {
    return MadeOnFirstUse<EnumUtils>();
}

int RandomUtils::RandomInt(int min, int max) {
    // The result is unused; the call makes sure that the stored generator exists. Making it takes
    // a seed from the process-wide source, so dropping the call could change which seeds later
    // unseeded generators get.
    _random();
    // The integer Range leaves out its upper end, hence the + 1: RandomInt(1, 6) draws from
    // Range(1, 7). max must stay below the largest int.
    return platform::Random::Range(min, max + 1);
}
float RandomUtils::RandomFloat(float min, float max) {
    _random();
    return platform::Random::Range(min, max + 0.0001f);
}
platform::Quaternion RandomUtils::RandomRotation() {
    _random();
    return platform::Random::rotationUniform();
}
platform::Color RandomUtils::RandomColor() {
    _random();
    // Separate statements fix the order of the draws, red first, so equal generator states give
    // equal colours.
    float r = platform::Random::value();
    float g = platform::Random::value();
    float b = platform::Random::value();
    return {r, g, b, 1.0f};
}
platform::Color RandomUtils::RandomColorHSV() {
    _random();
    return platform::Random::ColorHSV();
}
platform::Vector2 RandomUtils::RandomUnitCircle(float radius) {
    _random();
    // Flattening a point of the sphere onto x and y makes results denser near the centre than an
    // even spread over the disc.
    platform::Vector3 p = platform::Random::insideUnitSphere();
    return {p.x * radius, p.y * radius};
}
platform::Vector3 RandomUtils::RandomUnitSphere(float radius) {
    _random();
    return platform::Random::onUnitSphere() * radius;
}

void RandomUtils::InitSeed(int seed) {
    // Writes the slot directly, so no unseeded generator is made first. Seeding again with the
    // same number restarts the RandomSystem sequence.
    RandomSlot<RandomUtils>() = std::make_unique<platform::SystemRandom>(seed);
}
int RandomUtils::RandomSystem(int min, int max) {
    return _random().Next(min, max + 1);
}
float RandomUtils::RandomSystem(float min, float max) {
    return (max + 0.0001f - min) * static_cast<float>(_random().NextDouble()) + min;
}

bool RandomUtils::RandomBool() {
    _random();
    return platform::Random::value() > 0.5f;
}
int RandomUtils::RandomSign() {
    _random();
    return platform::Random::value() > 0.5f ? 1 : -1;
}
float RandomUtils::GetRandomNumber(float minimum, float maximum) {
    _random();
    // This generator is separate from the stored one, so InitSeed does not make these results
    // repeatable.
    platform::SystemRandom random;
    return static_cast<float>((static_cast<double>(maximum) - minimum) * random.NextDouble() +
                              minimum);
}
int RandomUtils::UniqueRandomInt(int min, int max) {
    _random();
    return platform::Random::Range(min, max);
}

}  // namespace Brask::Utils
