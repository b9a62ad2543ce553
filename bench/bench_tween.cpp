/*
 * Measures what an engine frame costs while ten thousand objects carry different kinds of tweens.
 * Each case makes its engine first, then the objects and, except in the baseline, their tweens.
 * The cases with standing tweens loop them without end, so the load stays the same however many
 * iterations run, and they take one untimed step before the measured ones. The last case creates
 * its tweens inside the timed loop instead.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

constexpr int kCount = 10'000;

// The pointers returned do not own the objects, so a caller may drop the vector, as the baseline
// does. A null parent makes them roots.
std::vector<Transform*> MakeObjects(Transform* parent = nullptr) {
    std::vector<Transform*> out;
    out.reserve(kCount);
    for (int i = 0; i < kCount; ++i) out.push_back(&GameObject::Create("o", parent)->transform());
    return out;
}

// Frame cost with the objects but no tweens, for comparison.
void FrameWithoutTweens(benchmark::State& state) {
    Engine engine;
    MakeObjects();
    engine.Step();
    for (auto _ : state) engine.Step();
}
BENCHMARK(FrameWithoutTweens)->Unit(benchmark::kMicrosecond);

void TenThousandLocalMoves(benchmark::State& state) {
    Engine engine;
    for (Transform* t : MakeObjects())
        tweens::LocalMove(*t, {1, 2, 3}, 1).SetLoops(-1, LoopType::Yoyo);
    engine.Step();
    for (auto _ : state) engine.Step();
    state.counters["tweens"] = tweens::ActiveCount();
}
BENCHMARK(TenThousandLocalMoves)->Unit(benchmark::kMicrosecond);

// Moves, scales, rotations, jumps, shakes and value tweens with several eases.
void TenThousandMixedTweens(benchmark::State& state) {
    Engine engine;
    const auto objects = MakeObjects();
    // Sized once and never resized, because the value tweens keep pointers to its elements.
    std::vector<float> values(kCount);
    const Ease eases[] = {Ease::OutQuad,    Ease::InOutSine, Ease::OutBack,
                          Ease::OutElastic, Ease::OutBounce, Ease::InExpo};
    for (int i = 0; i < kCount; ++i) {
        Transform& t = *objects[i];
        Tween tw;
        switch (i % 6) {
            case 0:
                tw = tweens::LocalMove(t, {1, 2, 3}, 1);
                break;
            case 1:
                tw = tweens::Scale(t, 2, 1);
                break;
            case 2:
                tw = tweens::LocalRotate(t, {0, 180, 0}, 1);
                break;
            case 3:
                tw = tweens::LocalJump(t, {4, 0, 0}, 2, 2, 1);
                break;
            case 4:
                tw = tweens::ShakeLocalPosition(t, 1, 0.5f);
                break;
            default: {
                float* v = &values[i];
                tw = tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1, 1);
            }
        }
        // The same remainder picks the tween and its ease, so each kind has one fixed ease: jumps,
        // case 3, get OutElastic.
        tw.SetEase(eases[i % 6]).SetLoops(-1, LoopType::Yoyo);
    }
    engine.Step();
    for (auto _ : state) engine.Step();
    state.counters["tweens"] = tweens::ActiveCount();
}
BENCHMARK(TenThousandMixedTweens)->Unit(benchmark::kMicrosecond);

// World-space moves of children of a rotated parent: each write goes through the parent.
void TenThousandWorldMovesUnderAParent(benchmark::State& state) {
    Engine engine;
    GameObject* root = GameObject::Create("root");
    // With the parent turned, a world position differs from the local one, so the conversion does
    // real work.
    root->transform().SetEulerAngles({0, 45, 0});
    for (Transform* t : MakeObjects(&root->transform()))
        tweens::Move(*t, {1, 2, 3}, 1).SetLoops(-1, LoopType::Yoyo);
    engine.Step();
    for (auto _ : state) engine.Step();
}
BENCHMARK(TenThousandWorldMovesUnderAParent)->Unit(benchmark::kMicrosecond);

// Creating, playing out and dropping a thousand short tweens every frame.
void ThousandShortTweensPerFrame(benchmark::State& state) {
    Engine engine;
    const auto objects = MakeObjects();
    size_t next = 0;
    for (auto _ : state) {
        // The index wraps after 10 frames (10,000 objects, 1,000 a frame). At 60 frames a second a
        // 0.05 s tween lasts about three frames, so it is over before its object gets another.
        for (int i = 0; i < 1000; ++i) {
            tweens::LocalMoveX(*objects[next], 1, 0.05f);
            next = (next + 1) % objects.size();
        }
        engine.Step();
    }
}
BENCHMARK(ThousandShortTweensPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
