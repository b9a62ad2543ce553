/*
 * Measures what a frame costs the engine when scripts do no work of their own: one bare object,
 * many empty updates, or many sleeping coroutines. Each case steps once before its timed loop,
 * which keeps first-frame work out of the result.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Objects.h"

using namespace platform;

namespace {

struct Empty : Behaviour {
    void Update() override {}
};

// Has no Update, so its case measures the waiting coroutines alone.
struct Host : Behaviour {};

Routine Waiting() {
    // The long wait keeps a routine asleep in nearly every frame, and the loop keeps it from
    // ending.
    for (;;) co_await WaitForSeconds{1000};
}

void IdleFrame(benchmark::State& state) {
    Engine engine;
    GameObject::Create("camera");
    engine.Step();
    for (auto _ : state) engine.Step();
}
BENCHMARK(IdleFrame);

void TenThousandBehaviours(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 10'000; ++i) GameObject::Create("b")->AddComponent<Empty>();
    engine.Step();
    for (auto _ : state) engine.Step();
}
BENCHMARK(TenThousandBehaviours)->Unit(benchmark::kMicrosecond);

void ThousandWaitingRoutines(benchmark::State& state) {
    Engine engine;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    for (int i = 0; i < 1'000; ++i) host->StartCoroutine(Waiting());
    engine.Step();
    for (auto _ : state) engine.Step();
}
BENCHMARK(ThousandWaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
